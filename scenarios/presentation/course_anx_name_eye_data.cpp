// The names exercise: its steps, the names of each question with the right one, the ratings.
#include "scenarios/presentation/course_anx_name_eye.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_anx_name_eye;

// The number closing a row is the right name counted from 1, so the 3 in the fourth row picks
// Amaan. Row order matters: the steps give show_names the same index they use for avatars_quiz.
constexpr lesson::QuizRow names[] = {
    {"", {"Carl", "Jason", "Joseph"}, 1},     {"", {"Anthony", "Thomas", "George"}, 2},
    {"", {"Linda", "Maria", "Sarah"}, 1},     {"", {"Donald", "Mark", "Amaan"}, 3},
    {"", {"Brian", "Michael", "Kevin"}, 1},   {"", {"Patricia", "Sarah", "Susan"}, 2},
    {"", {"Mary", "Sophie", "Laura"}, 2},
};
// Ties the row count to L::questions at build time. The 7 in names_quiz and the indexes in the
// step table are typed by hand and must be changed along with it.
static_assert(std::size(names) == L::questions);

const lesson::QuizData names_quiz = {
    .rows = names,
    .a = 4,
    .b = 7,
    .ratings = {"Distracted", "Good Memory", "Expert Memory"},
    .score_suffix = " / 7",
    .colours = {.right = {0.33f, 1, 0.35f, 1}, .wrong = {1, 0, 0, 1}},
};

lesson::Action first_question() {
    return {.effect = [](lesson::Lesson& l) { static_cast<L&>(l).quiz_number = 0; }};
}
// With first_question(), keeps quiz_number level with the person on show: step 2 sets 0, steps 3
// and 4 make it 1 and 2, step 8 makes it 3, steps 9 to 11 reach 6.
lesson::Action next_question() {
    return {.effect = [](lesson::Lesson& l) { ++static_cast<L&>(l).quiz_number; }};
}
// From the person of question q - 1 to that of question q.
lesson::Step turn_to(int q) {
    // q must be at least 1: with 0, i - 1 would wrap to a huge index. Question 0 therefore has its
    // own entry in step 2, and question 3 has one in step 8 because step 5 has already hidden
    // person 2.
    const auto i = static_cast<std::size_t>(q);
    return {hide(&L::avatars_quiz, i - 1), show(&L::avatars_quiz, i), call(&L::show_names, q), next_question()};
}

// Two rounds, persons 0 to 2 and then 3 to 6, each closed by start_answer_lock. Step 5 leaves
// quiz_number at 2, while step 12 moves it to 7, one past the last row.
const lesson::StepTable steps = {
    /* 0 */ {show(&L::intro_scene), hide(&L::quiz_canvas), hide(&L::avatar_group1), hide(&L::avatar_group2)},
    /* 1 */ {hide(&L::intro_scene), show(&L::nav_buttons_main), show(&L::avatar_group1)},
    /* 2 */ {hide(&L::env_conf_room), hide(&L::nav_buttons_main), hide(&L::avatar_group1), show(&L::quiz_canvas),
             show(&L::avatars_quiz, 0), call(&L::show_names, 0), first_question()},
    /* 3 */ turn_to(1),
    /* 4 */ turn_to(2),
    /* 5 */ {hide(&L::avatars_quiz, 2), call(&L::start_answer_lock)},
    /* 6 */ {show(&L::env_conf_room), hide(&L::quiz_canvas), show(&L::convo_section2)},
    /* 7 */ {hide(&L::convo_section2), show(&L::nav_buttons_main), show(&L::avatar_group1), show(&L::avatar_group2)},
    /* 8 */ {hide(&L::env_conf_room), hide(&L::nav_buttons_main), hide(&L::avatar_group1), hide(&L::avatar_group2),
             show(&L::quiz_canvas), show(&L::avatars_quiz, 3), call(&L::show_names, 3), next_question()},
    /* 9 */ turn_to(4),
    /* 10 */ turn_to(5),
    /* 11 */ turn_to(6),
    /* 12 */ {hide(&L::avatars_quiz, 6), next_question(), call(&L::start_answer_lock)},
    /* 13 */ {show(&L::finish_scene)},
};

}  // namespace

const lesson::StepTable& course_anx_name_eye::step_table() { return steps; }
const lesson::QuizData& course_anx_name_eye::quiz_data() { return names_quiz; }

}  // namespace presentation
