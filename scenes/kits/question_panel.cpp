/*
 * Gives a question lesson its shared question sets, the panel for choosing among them, the Next
 * button and the closing panel. The two panels and the button start hidden and are wired into the
 * lesson's fields, through which it can reach them later.
 */
#include "scenes/kits/question_panel.h"

#include <string>

#include "app/bundles/load_asset_bundle.h"
#include "platform/ui.h"
#include "scenes/kits/videos.h"

namespace kits {

using presentation::QuestionLesson;

void question_panel(engine::SceneBuilder& s, QuestionLesson& lesson, const char* closing_text) {
    const app::shared_arrays& shared = app::load_asset_bundle::arrays(s.runtime());
    lesson.questions.sets = {shared.med_q_type_audio0, shared.med_q_type_audio1, shared.med_q_type_audio2,
                             shared.med_q_type_audio3, shared.med_q_type_audio4};

    engine::Object& canvas = hidden(s.object("questions_canvas"));
    canvas.add<engine::Canvas>();
    canvas.add<engine::Text>().set_text(
        "Choose the questions you will be asked: one of the five question sets, or your own recorded questions.");
    s.wire(lesson, lesson.questions_canvas, "questions_canvas", canvas);
    // The number in the name and the argument of choose_set both come from k, so choose_set3
    // passes 3. The bound, set_count, has to agree with the five sets listed above.
    for (int k = 0; k < static_cast<int>(lesson::QuestionSetPlayer::set_count); ++k)
        button(s, "choose_set" + std::to_string(k), &canvas).bind(lesson, &QuestionLesson::choose_set, k);
    button(s, "custom_q", &canvas).bind(lesson, &QuestionLesson::custom_q);
    auto& message = s.object("custom_q_panel_text", &canvas).add<engine::Text>();
    s.wire(lesson, lesson.custom_q_panel_text, "custom_q_panel_text", message);

    // Has no parent, so it can be shown while questions_canvas is hidden.
    engine::Button& next = button(s, "next_question_btn");
    next.bind(lesson, &QuestionLesson::next_q);
    s.wire(lesson, lesson.next_question_btn, "next_question_btn", hidden(next.object()));

    engine::Object& end = hidden(s.object("scene_end"));
    end.add<engine::Canvas>();
    end.add<engine::Text>().set_text(closing_text);
    s.wire(lesson, lesson.scene_end, "scene_end", end);
}

}  // namespace kits
