/*
 * Sets up the family briefing: one object carries the lesson script and also serves as holder for
 * the record panel, while a separate canvas with the family's questions is wired to the lesson and
 * left visible.
 */
#include "scenes/kits/family_briefing.h"

#include "platform/ui.h"
#include "scenarios/presentation/course_cca_family.h"
#include "scenes/kits/record_panel.h"

namespace kits {

void family_briefing(engine::SceneBuilder& s) {
    engine::Object& holder = s.object("course_cca_family");
    auto& lesson = holder.add<presentation::course_cca_family>();
    record_panel(s, holder);
    engine::Object& questions = s.object("ask_questions_canvas");
    questions.add<engine::Canvas>();
    questions.add<engine::Text>().set_text(
        "Questions the family may ask: What happened? Who is responsible? What are you doing to help us?");
    s.wire(lesson, lesson.ask_questions_canvas, "ask_questions_canvas", questions);
}

}  // namespace kits
