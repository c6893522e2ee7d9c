/*
 * Builds the shared quiz furniture: a hidden panel of questions and answer buttons, the result
 * texts and spheres, and an optional chime. The panel function calls the score function, which
 * also serves a lesson with answer buttons of its own.
 */
#include "scenes/kits/memory_quiz_panel.h"

#include <array>
#include <string>

#include "platform/audio.h"
#include "platform/ui.h"
#include "scenes/kits/videos.h"

namespace kits {

void memory_quiz_panel(engine::SceneBuilder& s, lesson::MemoryQuizLesson& lesson, engine::Object& results,
                       engine::Color sphere_colour, const char* panel_name, bool chime) {
    using M = lesson::MemoryQuizLesson;
    engine::Object& questions = hidden(s.object(panel_name));
    questions.add<engine::Canvas>();
    s.wire(lesson, lesson.q_a_canvas, panel_name, questions);
    for (const char* name : lesson::quiz_text_names) s.object(name, &questions).add<engine::Text>();
    // Position pairs each method with its button name, so answer1 goes to answer1_button;
    // reordering one list alone would swap answers.
    constexpr std::array answers = {&M::answer1, &M::answer2, &M::answer3};
    for (std::size_t i = 0; i < answers.size(); ++i)
        button(s, lesson::answer_button_names[i], &questions).bind(lesson, answers[i]);
    quiz_score(s, lesson, results, sphere_colour);
    // Without a chime, correct_ans stays unwired here; anything a silent quiz needs must be built
    // above this line.
    if (!chime) return;
    auto& source = s.object("correct_ans").add<engine::AudioSource>();
    source.set_clip(engine::AudioClip::create("correct_ans", 4000, 1, 8000));
    s.wire(lesson, lesson.correct_ans, "correct_ans", source);
}

void quiz_score(engine::SceneBuilder& s, lesson::QuizLesson& lesson, engine::Object& results, engine::Color sphere_colour) {
    s.wire(lesson, lesson.result_text, "result_text", s.object("result_text", &results).add<engine::Text>());
    s.wire(lesson, lesson.result_num, "result_num", s.object("result_num", &results).add<engine::Text>());
    // The lesson's own array sets how many spheres are made: six slots give correct_sphere0 to
    // correct_sphere5.
    for (std::size_t i = 0; i < lesson.correct_sphere.size(); ++i) {
        engine::Object& sphere = s.object("correct_sphere" + std::to_string(i));
        sphere.add<engine::Renderer>().material->color = sphere_colour;
        s.wire(lesson, lesson.correct_sphere, "correct_sphere", i, sphere);
    }
}

}  // namespace kits
