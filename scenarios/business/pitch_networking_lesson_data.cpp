// The pitch lessons' steps (with what the expo does besides) and their quiz grids.
#include "scenarios/business/pitch_networking_lesson.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = pitch_networking_lesson;
using E = course_sales_expo;
using N = course_networking2;

// A row holds a question, its three answers and the right answer's number, counted from 1: the
// first row's 3 picks Max. Row order is question order, since steps 20 to 26 ask for questions 0
// to 6 by index.
const lesson::QuizRow networking2_rows[] = {
    {"What was his name?", {"Alex", "Dom", "Max"}, 3},
    {"Where did Max work?", {"BMW", "Toyota", "Ford"}, 2},
    {"What issue was Max talking about?", {"Lack of funding", "Firing employees", "Upped vehicle production"}, 3},
    {"How many new employees were hired?", {"200", "300", "100"}, 1},
    {"What was his job role", {"Head of Engineering", "Head of Manufacturing", "Head of Marketing"}, 2},
    {"Who invited Max to the event?", {"Kate", "Hazel", "Hannah"}, 1},
    {"Where was Max heading afterwards?", {"Meet a supplier", "Back to the office", "Did not say"}, 2},
};

// Seven rows again, because both lessons run the same seven question steps; here the first row's 2
// picks Dennis.
const lesson::QuizRow expo_rows[] = {
    {"What was his name?", {"Alex", "Dennis", "Max"}, 2},
    {"Where did Dennis work?", {"KPMG", "PWC", "Deloitte"}, 3},
    {"He is doing a lot of work on...", {"Crisis management", "Brand awareness", "Supplier relations"}, 1},
    {"How large is the team?", {"Over 100 people", "Over 200 people", "Over 300 people"}, 3},
    {"What is Dennis at Deloitte", {"Partner at Deloitte", "Head of Marketing", "Did not say"}, 1},
    {"Who invited Dennis to the event?", {"Tim", "Hazel", "Greg"}, 1},
    {"Where was Max heading afterwards?", {"Meet a supplier", "Back to the office", "Did not say"}, 2},
};

// While question 0 is on show the counter is 21.
constexpr lesson::MemoryQuizData quiz_of(std::span<const lesson::QuizRow> rows) {
    // The counter is already one past the step just performed: step 20 shows question 0 at counter
    // 21, and step 26 shows question 6 at counter 27, so the question is the counter minus 21.
    // Adding or removing a step before the quiz must shift first_question_counter too, and a
    // change in the number of rows must reach the score suffix and the question steps.
    return {.quiz = {.rows = rows,
                     .a = 4,
                     .b = 7,
                     .ratings = {"Distracted", "Good Mingling", "Networking Guru"},
                     .score_suffix = " / 7",
                     .colours = {.right = {0.33f, 1, 0.35f, 1}, .wrong = {1, 0, 0, 1}}},
            .first_question_counter = 21};
}

const lesson::MemoryQuizData networking2_quiz = quiz_of(networking2_rows);
const lesson::MemoryQuizData expo_quiz = quiz_of(expo_rows);

// Packs several actions into one that asks the running lesson, at the time of the step, whether it
// is the expo. With event(...) in the expo, besides compares true with false and runs nothing. The
// cast is unchecked, so these actions belong only in a pitch lesson's table. Members of E must
// stay inside expo(...) and members of N inside event(...), since the other lesson has no such
// members.
lesson::Action only(bool expo, std::vector<lesson::Action> actions) {
    return {.effect = [expo, actions = std::move(actions)](lesson::Lesson& l) { static_cast<L&>(l).besides(expo, actions); }};
}
lesson::Action expo(std::vector<lesson::Action> actions) { return only(true, std::move(actions)); }
lesson::Action event(std::vector<lesson::Action> actions) { return only(false, std::move(actions)); }

// The index in the table is the step number. A step lists only what changes, so it depends on what
// earlier steps left on show: step 18 just adds a line because step 17 already brought in the
// second group. Two steps follow without a press: the fade begun in step 16 performs 17 at its
// darkest, and step 27 performs 28 after its pause. Renumbering therefore also affects those
// callbacks and the quiz's first counter.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::canvas_intro), show(&L::canvas_networking_dec), show(&L::nav_buttons), narrate(1, 1)},
    /* 1 */ {hide(&L::canvas_networking_dec), show(&L::canvas_networking_q_ask), narrate(2, 1)},
    /* 2 */ {hide(&L::canvas_networking_q_ask), show(&L::canvas_elevator_pitch), hide(&L::nav_buttons), narrate(3, 1)},
    /* 3 */
    {hide(&L::canvas_elevator_pitch), show(&L::finish_elevator_pitch), show(&L::avatar_group1), stop_narration(),
     expo({call(&E::enable_main_expo_asset), play(&E::env_sound)})},
    /* 4 */
    {hide(&L::finish_elevator_pitch), show(&L::canvas_elevator_analysis), show(&L::speaking_stats),
     hide(&L::avatar_group1)},
    /* 5 */
    {hide(&L::canvas_elevator_analysis), hide(&L::speaking_stats), show(&L::canvas_elevator_pitch2), narrate(4, 1),
     expo({call(&E::start_walking)})},
    /* 6 */ {show(&L::finish_elevator_pitch), hide(&L::canvas_elevator_pitch2), show(&L::avatar_group1), stop_narration()},
    /* 7 */
    {hide(&L::finish_elevator_pitch), show(&L::canvas_elevator_analysis), hide(&L::avatar_group1),
     show(&L::speaking_stats)},
    /* 8 */ {hide(&L::speaking_stats), hide(&L::canvas_elevator_analysis), show(&L::canvas_storytelling), narrate(5, 1)},
    /* 9 */ {show(&L::finish_elevator_pitch), hide(&L::canvas_storytelling), show(&L::avatar_group1), stop_narration()},
    /* 10 */
    {hide(&L::avatar_group1), hide(&L::next_question), hide(&L::finish_elevator_pitch), show(&L::speaking_stats),
     show(&L::stats_filler_words), show(&L::stats_pace)},
    /* 11 */
    {show(&L::canvas_ending_convo), hide(&L::speaking_stats), show(&L::nav_buttons), narrate(6, 1),
     expo({hide(&E::chairs_table_main)})},
    /* 12 */
    {hide(&L::canvas_ending_convo), show(&L::avatar_group1), show(&L::next_question), hide(&L::nav_buttons),
     stop_narration(), expo({show(&E::chairs_table_main)})},
    /* 13 */ {hide(&L::avatar_group1), show(&L::canvas_ending_convo2), hide(&L::next_question)},
    /* 14 */ {show(&L::avatar_group1), hide(&L::canvas_ending_convo2), show(&L::next_question), stop_narration()},
    /* 15 */ {hide(&L::avatar_group1), show(&L::canvas_combined), hide(&L::next_question), narrate(7, 1)},
    /* 16 */ {hide(&L::canvas_combined), call(&L::fade_out_fn_networking), stop_narration()},
    /* 17 */
    {hide(&L::exit1), show(&L::exit2), hide(&L::avatar_group1), show(&L::avatar_group2), show(&L::next_question),
     line<L>(1, 3), event({hide(&N::env1), show(&N::env2)})},
    /* 18 */ {line<L>(2, 1)},
    /* 19 */ {line<L>(3, 1), narrate(8, 12)},
    /* 20 */
    {show(&L::q_a_canvas), hide(&L::avatar_group2), hide(&L::next_question), stop_narration(), call(&L::stop_lines),
     question(0)},
    /* 21 */ {question(1)},
    /* 22 */ {question(2)},
    /* 23 */ {question(3)},
    /* 24 */ {question(4)},
    /* 25 */ {question(5)},
    /* 26 */ {question(6)},
    /* 27 */ {call(&L::wait_for_quiz_results)},
    /* 28 */
    {hide(&L::q_a_canvas), show(&L::finish_quiz), results(),
     after(3, {hide(&L::finish_quiz), show(&L::finish_complete_scene)})},
};

}  // namespace

// Both lessons share this one table. It is built during static initialisation, so a lesson must
// not be constructed from another file's static initialiser, where the table may not exist yet.
const lesson::StepTable& pitch_networking_lesson::step_table() { return steps; }

// The anchor is also the first environment, so loading waits for the very object that
// find_environment then looks up as env1.
course_networking2::course_networking2()
    : pitch_networking_lesson({"env_network_two_1", "man1_MAIN", "people_network_two_1", "people_network_two_2"},
                              networking2_quiz) {}

// The anchor is the hall itself: loading waits for it, then find_environment hides it until step 3
// shows it.
course_sales_expo::course_sales_expo()
    : pitch_networking_lesson({"expo_obj_main", "man1_sal_MAIN", "people_sal_net2_1", "people_sal_net2_2"}, expo_quiz) {}

}  // namespace business
