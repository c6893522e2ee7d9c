/*
 * Builds what a quiz lesson shows: a question canvas whose three answer buttons pass their index,
 * a results canvas with a Next button, and n spheres. Both canvases start hidden; the spheres are
 * not hidden here.
 */
#include "scenes/kits/quiz_panel.h"

#include <string>

#include "platform/ui.h"
#include "scenes/kits/videos.h"

namespace kits {

void quiz_panel(engine::SceneBuilder& s, lesson::QuizLesson& lesson, int n) {
    engine::Object& questions = hidden(s.object("q_a_canvas"));
    questions.add<engine::Canvas>();
    s.wire(lesson, lesson.q_a_canvas, "q_a_canvas", questions);
    for (const char* name : lesson::quiz_text_names) s.object(name, &questions).add<engine::Text>();
    for (int i = 0; i < 3; ++i)
        button(s, lesson::answer_button_names[static_cast<std::size_t>(i)], &questions)
            .bind(lesson, &lesson::QuizLesson::quiz_answer, i);

    engine::Object& results = hidden(s.object("quiz_results_canvas"));
    results.add<engine::Canvas>();
    s.wire(lesson, lesson.quiz_results_canvas, "quiz_results_canvas", results);
    s.wire(lesson, lesson.result_text, "result_text", s.object("result_text", &results).add<engine::Text>());
    s.wire(lesson, lesson.result_num, "result_num", s.object("result_num", &results).add<engine::Text>());
    // The name comes from the lesson, but the operation is bound through the base class, so the
    // same line serves lessons whose Next operations have different names.
    button(s, std::string(lesson.next_operation()), &results)
        .bind(static_cast<lesson::Lesson&>(lesson), &lesson::Lesson::press_next);

    // Sized first because the loop takes its count from here: n = 7 gives correct_sphere0 to
    // correct_sphere6, and 0 gives none.
    lesson.correct_sphere.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < lesson.correct_sphere.size(); ++i) {
        engine::Object& sphere = s.object("correct_sphere" + std::to_string(i));
        sphere.add<engine::Renderer>();
        s.wire(lesson, lesson.correct_sphere, "correct_sphere", i, sphere);
    }
}

}  // namespace kits
