/*
 * Assembles two scripted speaking lessons, a five-question conversation and a names quiz. Each
 * builder adds the lesson component first, hands constant panel and button tables to shared
 * helpers, then adds by hand what the tables leave out, such as the quiz answers. In the names
 * lesson the order matters, because later steps hang objects under panels that the table step must
 * already have produced.
 */
#include "scenes/kits/anxiety_lessons.h"

#include <string>

#include "platform/audio.h"
#include "platform/lipsync.h"
#include "platform/ui.h"
#include "scenarios/presentation/course_anx_convo.h"
#include "scenarios/presentation/course_anx_name_eye.h"
#include "scenes/kits/lesson_parts.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using C = presentation::course_anx_convo;
using N = presentation::course_anx_name_eye;

constexpr const char* question_prefix = "anxiety/convo/question";
// The spheres before their question is answered.
constexpr engine::Color unanswered{0.8f, 0.8f, 0.8f, 1};

constexpr LessonPanel<C> convo_panels[] = {
    {&C::intro_scene, "intro_scene",
     "A one-to-one conversation: you will be asked five questions. Answer each aloud, then press Next."},
    {&C::canvas_finish, "canvas_finish", "Well done: you have answered all five questions."},
};

constexpr LessonNav<C> convo_navs[] = {{&C::intro_scene, "next_question", &C::next_question}};

constexpr LessonPanel<N> name_panels[] = {
    {&N::intro_scene, "intro_scene",
     "Remembering names: meet the people in the conference room, then pick each person's name."},
    {&N::convo_section2, "convo_section2", "Now meet a second group. Remember their names as well."},
    {&N::nav_buttons_main, "nav_buttons_main"},
    {&N::env_conf_room, "env_conf_room", nullptr, true},
    {&N::avatar_group1, "avatar_group1", nullptr, true},
    {&N::avatar_group2, "avatar_group2", nullptr, true},
    {&N::quiz_canvas, "quiz_canvas", "What is this person's name?"},
    {&N::quiz_results, "quiz_results"},
    {&N::finish_scene, "finish_scene", "Well done: you have finished the names exercise."},
};

// The child name next_sentence recurs under three panels, so it identifies a button only together
// with its parent. All three rows lead to the same method.
constexpr LessonNav<N> name_navs[] = {
    {&N::intro_scene, "next_sentence", &N::next_sentence},
    {&N::convo_section2, "next_sentence", &N::next_sentence},
    {&N::nav_buttons_main, "next_sentence", &N::next_sentence},
};

}  // namespace

void anxiety_conversation_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_anx_convo").add<C>();
    // The avatar is not wired to a field here. Its name comes from the lesson's own constant, so
    // the object and the lesson can't drift apart.
    engine::Object& avatar = s.object(std::string(C::avatar_name));
    avatar.add<engine::AudioSource>();
    avatar.add<engine::LipSyncPlayer>();
    lesson_panels<C>(s, lesson, convo_panels);
    lesson_navs<C>(s, lesson, convo_navs);
    // This button stands outside the intro panel but calls the same next_question as that panel's
    // row in convo_navs.
    engine::Object& next = hidden(s.object("btn_next_q"));
    next.add<engine::Button>().bind(lesson, &C::next_question);
    s.wire(lesson, lesson.btn_next_q, "btn_next_q", next);
    resource_lines(s, lesson.avatar_questions, question_prefix);
}

void anxiety_names_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_anx_name_eye").add<N>();
    lesson_panels<N>(s, lesson, name_panels);
    lesson_navs<N>(s, lesson, name_navs);
    // Dereferenced without a check, so lesson_panels must have filled quiz_canvas first. The same
    // holds for quiz_results below.
    engine::Object& quiz = *lesson.quiz_canvas.get();
    const std::array answers = {&N::ans1, &N::ans2, &N::ans3};
    // Text names count from 1, while button names, array slots and the bound argument count from
    // 0. The last pass, i = 2, makes ans3 and answer_btn_2, and a press calls answer_btn(2).
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string text_name = "ans" + std::to_string(i + 1);
        s.wire(lesson, lesson.*answers[i], text_name, s.object(text_name, &quiz).add<engine::Text>());
        engine::Object& answer = s.object("answer_btn_" + std::to_string(i), &quiz);
        s.wire(lesson, lesson.ans_buttons, "ans_buttons", i, answer.add<engine::Image>());
        answer.add<engine::Button>().bind(lesson, &N::answer_btn, static_cast<int>(i));
    }
    engine::Object& results = *lesson.quiz_results.get();
    s.wire(lesson, lesson.result_text, "result_text", s.object("result_text", &results).add<engine::Text>());
    s.wire(lesson, lesson.result_num, "result_num", s.object("result_num", &results).add<engine::Text>());
    // Avatar, sphere and question share one index. The avatars start hidden, while the spheres are
    // left as created, in the unanswered grey.
    for (std::size_t i = 0; i < N::questions; ++i) {
        const std::string n = std::to_string(i);
        s.wire(lesson, lesson.avatars_quiz, "avatars_quiz", i, hidden(s.object("avatars_quiz" + n)));
        engine::Object& sphere = s.object("correct_sphere" + n);
        sphere.add<engine::Renderer>().material->color = unanswered;
        s.wire(lesson, lesson.correct_sphere, "correct_sphere", i, sphere);
    }
}

}  // namespace kits
