// The networking lessons' steps, the four conversations and their quiz grids and rating texts.
#include "scenarios/business/networking_lesson.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = networking_lesson;

}  // namespace

// Defined outside the unnamed namespace because the header declares it `extern`. The closing
// number counts the right answer from 1, so the 2 in the first row means "Joseph".
const std::array<lesson::QuizRow, 7> male1_rows = {{
    {"What was his name?", {"Dom", "Joseph", "Jason"}, 2},
    {"Where is he based?", {"United Kingdom", "Germany", "China"}, 1},
    {"What company does he work for?", {"Porsche", "BMW", "Mercedes-Benz"}, 3},
    {"What VR headset do they use in dealerships?", {"Google Cardboard", "Gear VR", "Oculus Rift"}, 1},
    {"Which of these does he not usually travel to?", {"China", "Spain", "Japan"}, 3},
    {"How old was he?", {"46", "52", "Did not say"}, 3},
    {"What is his current role?", {"Director of VR/AR projects", "Head of SUV Engineering", "Global Brand Marketing"}, 2},
}};

namespace {

// Unlike the array above, this type does not fix the number of rows, yet steps 9 to 15 ask
// questions 0 to 6, so seven are needed.
const lesson::QuizRow male2_rows[] = {
    {"What was his name?", {"Dennis", "Adam", "Thomas"}, 3},
    {"The last talk here saw here was on...", {"Technology", "Finance", "Civil Engineering"}, 2},
    {"What company does he work for now?", {"Goldman Sachs", "McKinsey & Co.", "His own company"}, 3},
    {"Where did he specify he had travelled to?", {"New York", "Hong Kong", "Sao Paulo"}, 2},
    {"Where did he work for a year?", {"Berlin", "Madrid", "Paris"}, 1},
    {"How many hours did he say he worked there a day?", {"No more than 16", "At least 16", "Did not say"}, 2},
    {"What are his future plans?", {"Move to Malta for retirement", "Return to Goldman Sachs", "Did not say"}, 3},
};

// Asked at location 2, where the counter has been set back and the same question steps run with
// these rows.
const lesson::QuizRow woman1_rows[] = {
    {"What was her name?", {"Claire", "Sophie", "Katie"}, 1},
    {"Which course did she do through Udemy?", {"Online Marketing", "Business Management", "Online Finance"}, 1},
    {"How much did she pay for this course?", {"$10", "$15", "$20"}, 2},
    {"Where was her undergraduate degree?", {"University of Illinois", "University of Michigan", "Did not say"}, 1},
    {"Where was her masters?", {"Norvale College London", "London School of Economics", "Did not say"}, 3},
    {"What sport did she play at university?", {"Lacrosse", "Hockey", "Tennis"}, 2},
    {"Where was her internship?", {"Chicago", "Washington", "Seattle"}, 1},
};

const lesson::QuizRow woman2_rows[] = {
    {"What was her name?", {"Anne", "Aimee", "Catherine"}, 2},
    {"Which advertising agency does she work at?", {"McCann", "Accenture", "Edelman"}, 1},
    {"Which account is she working on?", {"L'oreal", "Dove", "Magnum"}, 1},
    {"She is looking for a career change", {"True", "False", "Did not say"}, 1},
    {"She would like to move to...", {"Singapore", "New York", "London"}, 3},
    {"What did she offer you?", {"Photoshoot tickets", "Free shampoo samples", "Connect you with her manager"}, 2},
    {"This was her first networking event", {"True", "False", "Did not say"}, 3},
};

// The rows follow `Talk`, whose value is the index: `woman2` is 3, giving location 3 and the lines
// `networking/woman2/aud1` to `aud5`. `take_conversation` takes the quiz from the lesson's quiz
// array, not from the grid named here, so both places must name the same one.
const Conversation conversation_table[] = {
    {1, "networking/male1/aud", male1_rows},
    {1, "networking/male2/aud", male2_rows},
    {2, "networking/woman1/aud", woman1_rows},
    {3, "networking/woman2/aud", woman2_rows},
};

// While question 0 is on show the counter is 10; the answers run steps 10 to 16.
constexpr int first_question_counter = 10;

// Builds the quiz data of one conversation; only the rows and the sphere colours vary. The rows
// come in as a span, which owns nothing, so their arrays must outlive the use of the quiz.
constexpr lesson::MemoryQuizData quiz_of(std::span<const lesson::QuizRow> rows, lesson::SphereColours colours) {
    return {.quiz = {.rows = rows,
                     .a = 4,
                     .b = 7,
                     .ratings = {"Distracted", "Good Mingling", "Networking Guru"},
                     .score_suffix = " / 7",
                     .colours = colours},
            .first_question_counter = first_question_counter};
}

constexpr lesson::SphereColours event_colours{.right = {0, 0.651f, 0.158f, 1}, .wrong = {0.8f, 0, 0, 1}};
// Only the colours set the sales lesson's quizzes apart from the event lesson's; rows and ratings
// are the same.
constexpr lesson::SphereColours sales_colours{.right = {0.33f, 1, 0.35f, 1}, .wrong = {1, 0, 0, 1}};

// In the order of `Talk`, as `take_conversation` indexes it. The lesson keeps only a span of the
// array, so the array must outlive it.
const std::array<lesson::MemoryQuizData, 4> event_quizzes = {
    quiz_of(male1_rows, event_colours), quiz_of(male2_rows, event_colours), quiz_of(woman1_rows, event_colours),
    quiz_of(woman2_rows, event_colours)};
const std::array<lesson::MemoryQuizData, 4> sales_quizzes = {
    quiz_of(male1_rows, sales_colours), quiz_of(male2_rows, sales_colours), quiz_of(woman1_rows, sales_colours),
    quiz_of(woman2_rows, sales_colours)};

// Steps 0 to 2 are the introduction; later locations start again at step 3, where
// `start_conversation` sets the counter. Step n from 9 to 15 asks question n - 9, and the counter
// then stands one further, hence `first_question_counter` = 10 for question 0. A row added before
// step 3 or step 9 shifts these numbers too. `people_set` is named as a member, so a step acts on
// whichever group is current.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::q_a_canvas), show(&L::intro_scene), narrate(0, 1)},
    /* 1 */ {show(&L::canvas_network_q_to_ask), hide(&L::intro_scene), show(&L::nav_buttons_main), narrate(1, 1)},
    /* 2 */ {show(&L::canvas_network_tips), hide(&L::canvas_network_q_to_ask), narrate(2, 1)},
    /* 3 */
    {stop_narration(), hide(&L::canvas_network_tips), show(&L::people_set), show(&L::eye_contact_cube),
     show(&L::next_question), hide(&L::nav_buttons_main), line<L>(1, 2)},
    /* 4 */ {line<L>(2, 1)},
    /* 5 */ {line<L>(3, 1)},
    /* 6 */ {line<L>(4, 1)},
    /* 7 */ {line<L>(5, 1)},
    /* 8 */
    {call(&L::stop_lines), hide(&L::people_set), hide(&L::eye_contact_cube), hide(&L::next_question),
     show(&L::eye_contact_plane)},
    /* 9 */ {hide(&L::eye_contact_plane), show(&L::q_a_canvas), question(0)},
    /* 10 */ {question(1)},
    /* 11 */ {question(2)},
    /* 12 */ {question(3)},
    /* 13 */ {question(4)},
    /* 14 */ {question(5)},
    /* 15 */ {question(6)},
    /* 16 */ {hide(&L::q_a_canvas), show(&L::finish_scene), results()},
    /* 17 */ {hide(&L::finish_scene), call(&L::leave_location)},
};

}  // namespace

// The fixed size makes a fifth or a missing row a compile error.
std::span<const Conversation, 4> conversations() { return std::span<const Conversation, 4>(conversation_table); }

// Static, since the constructor passes the table to the base class before the lesson itself is
// built.
const lesson::StepTable& networking_lesson::step_table() { return steps; }

// The name is the object `load_assets` waits for before it looks anything up.
course_networking::course_networking() : networking_lesson("museum", event_quizzes) {}
course_sales_networking::course_sales_networking() : networking_lesson("env_network1", sales_quizzes) {}

}  // namespace business
