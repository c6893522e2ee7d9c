/*
 * Builds the four train-the-trainer lessons. The introduction and explanation lessons need only
 * two texts each and go through two_page_intro. The question and test lessons are driven by
 * tables: one lists the panels by lesson field, object name and text, and a second lists the
 * buttons that lead on from them. Both tables are applied to a freshly added lesson component. A
 * new panel therefore needs a row in the first table, and one in the second if the user leaves it
 * by a button.
 */
#include "scenes/kits/trainer_lessons.h"

#include "scenarios/presentation/course_ttt_questions.h"
#include "scenarios/presentation/course_ttt_training.h"
#include "scenes/kits/lesson_parts.h"
#include "scenes/kits/two_page_intro.h"

namespace kits {
namespace {

using Q = presentation::course_ttt_questions;
using T = presentation::course_ttt_training;

// Field and name describe the same panel and have to be changed together. ttt_placeholder is the
// one row with a null text and with the last flag set; it is also the one panel that the header
// does not list as hidden.
constexpr LessonPanel<Q> question_panels[] = {
    {&Q::canvas_start, "canvas_start",
     "Handling questions: trainees will ask you questions. First see what makes a good and a poor response."},
    {&Q::canvas_responses1, "canvas_responses1", "A good response: listen to the whole question, then answer it briefly."},
    {&Q::canvas_responses2, "canvas_responses2", "A poor response: interrupting, or answering a question nobody asked."},
    {&Q::canvas_responses3, "canvas_responses3", "Repeat the question, so that every trainee hears it, then answer."},
    {&Q::canvas_questions1, "canvas_questions1", "When you do not know the answer, say so, and say when you will find out."},
    {&Q::canvas_questions2, "canvas_questions2", "Check with the trainee that your answer helped."},
    {&Q::canvas_questions3, "canvas_questions3", "Keep a difficult trainee on the topic of the training."},
    {&Q::canvas_end, "canvas_end", "Listen to the trainee's question and answer it aloud, then press Next."},
    {&Q::canvas_finish_scene, "canvas_finish_scene", "Well done: you have answered the trainees' questions."},
    {&Q::ttt_tip1, "ttt_tip1", "Tip: pause before you answer."},
    {&Q::ttt_tip2, "ttt_tip2", "Tip: thank the trainee for the question."},
    {&Q::ttt_placeholder, "ttt_placeholder", nullptr, true},
};

// Eight of the twelve panels have a button; canvas_finish_scene, the two tips and the placeholder
// have none. The rows share one button name and one method and pass nothing that tells the panels
// apart, so the current step has to come from the lesson's own state.
constexpr LessonNav<Q> question_navs[] = {
    {&Q::canvas_start, "next_sentence", &Q::next_sentence},
    {&Q::canvas_responses1, "next_sentence", &Q::next_sentence},
    {&Q::canvas_responses2, "next_sentence", &Q::next_sentence},
    {&Q::canvas_responses3, "next_sentence", &Q::next_sentence},
    {&Q::canvas_questions1, "next_sentence", &Q::next_sentence},
    {&Q::canvas_questions2, "next_sentence", &Q::next_sentence},
    {&Q::canvas_questions3, "next_sentence", &Q::next_sentence},
    {&Q::canvas_end, "next_sentence", &Q::next_sentence},
};

constexpr LessonPanel<T> test_panels[] = {
    {&T::canvas_start, "canvas_start", "The trainer's test: introduce yourself, then explain a topic."},
    {&T::canvas_intro_yourself, "canvas_intro_yourself", "Introduce yourself to the group, then press Next."},
    {&T::canvas_explain_topic, "canvas_explain_topic", "Explain a topic of your training, then press Next."},
    {&T::end_speech, "end_speech", "Well spoken. Press Next to go on."},
    {&T::end_scene, "end_scene", "Well done: you have completed the trainer's test."},
};

// end_scene has no row: it is the closing page, and nothing leads on from it.
constexpr LessonNav<T> test_navs[] = {
    {&T::canvas_start, "next_sentence", &T::next_sentence},
    {&T::canvas_intro_yourself, "next_sentence", &T::next_sentence},
    {&T::canvas_explain_topic, "next_sentence", &T::next_sentence},
    {&T::end_speech, "next_sentence", &T::next_sentence},
};

}  // namespace

void trainer_intro_lesson(engine::SceneBuilder& s) {
    two_page_intro<presentation::course_ttt_intro>(
        s, "course_ttt_intro",
        {"Introduce yourself: a trainer's first minute tells the group who you are and why you are here.",
         "Now introduce yourself to the group: your name, your background and what they will learn today."});
}

void trainer_explain_lesson(engine::SceneBuilder& s) {
    two_page_intro<presentation::course_ttt_explain>(
        s, "course_ttt_explain",
        {"Explain a topic: say what it is, why it matters, and give one example.",
         "Now explain a topic of your training to the group."});
}

void trainer_questions_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_ttt_questions").add<Q>();
    // The nav rows name their panel by the same lesson field as the panel rows, so the panels are
    // built first.
    lesson_panels<Q>(s, lesson, question_panels);
    lesson_navs<Q>(s, lesson, question_navs);
    // The two sets of lines are kept apart by their path prefix, man1 or man2.
    resource_lines(s, lesson.man1_lines, "ttt/man1/line");
    resource_lines(s, lesson.man2_lines, "ttt/man2/line");
}

void trainer_test_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_ttt_training").add<T>();
    lesson_panels<T>(s, lesson, test_panels);
    lesson_navs<T>(s, lesson, test_navs);
}

}  // namespace kits
