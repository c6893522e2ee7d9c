// Saying no at work: its steps, its videos and the quiz of the kinds of no.
#include "scenarios/business/course_mws_saying_no.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = course_mws_saying_no;

// Description k shows at step 2k and video k + 1 starts at the step after it: description 3 at
// step 6, video 4 at step 7. Question n comes at step 13 + n, so the six questions fill steps 13
// to 18 and the results follow at 19. A step added or removed before the quiz shifts these
// numbers, and first_question_counter in memory_quiz must move by the same amount or the answers
// are matched to the wrong rows.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::intro_desc), show(&L::scene_desc, 0), show(&L::main_nav_buttons)},
    /* 1 */ {hide(&L::scene_desc, 0), hide(&L::main_nav_buttons), call(&L::load_vid1), call(&L::play_video_360)},
    /* 2 */ {show(&L::scene_desc, 1), show(&L::main_nav_buttons)},
    /* 3 */ {hide(&L::scene_desc, 1), hide(&L::main_nav_buttons), call(&L::load_vid2), call(&L::play_video_360)},
    /* 4 */ {show(&L::scene_desc, 2), show(&L::main_nav_buttons)},
    /* 5 */ {hide(&L::scene_desc, 2), hide(&L::main_nav_buttons), call(&L::load_vid3), call(&L::play_video_360)},
    /* 6 */ {show(&L::scene_desc, 3), show(&L::main_nav_buttons)},
    /* 7 */ {hide(&L::scene_desc, 3), hide(&L::main_nav_buttons), call(&L::load_vid4), call(&L::play_video_360)},
    /* 8 */ {show(&L::scene_desc, 4), show(&L::main_nav_buttons)},
    /* 9 */ {hide(&L::scene_desc, 4), hide(&L::main_nav_buttons), call(&L::load_vid5), call(&L::play_video_360)},
    /* 10 */ {show(&L::scene_desc, 5), show(&L::main_nav_buttons)},
    /* 11 */ {hide(&L::scene_desc, 5), hide(&L::main_nav_buttons), call(&L::load_vid6), call(&L::play_video_360)},
    /* 12 */ {hide(&L::main_nav_buttons), show(&L::quiz_info)},
    /* 13 */ {show(&L::q_a_canvas), hide(&L::quiz_info), question(0)},
    /* 14 */ {question(1)},
    /* 15 */ {question(2)},
    /* 16 */ {question(3)},
    /* 17 */ {question(4)},
    /* 18 */ {question(5)},
    /* 19 */ {hide(&L::q_a_canvas), show(&L::finish_scene), results()},
};

// load_vid1() to load_vid6() ask for these by number from 1, so the order here must stay that of
// the description panels.
constexpr WorkplaceVideo saying_no_videos[] = {
    {"/app_media/mws/mws-saying-no-1.mp4", 25}, {"/app_media/mws/mws-saying-no-2.mp4", 25},
    {"/app_media/mws/mws-saying-no-3.mp4", 25}, {"/app_media/mws/mws-saying-no-4.mp4", 25},
    {"/app_media/mws/mws-saying-no-5.mp4", 25}, {"/app_media/mws/mws-saying-no-6.mp4", 43},
};

// The number closing a row is the right option, counted from 1: in the first row 2 means the
// raincheck 'no', in the fourth the same kind is 3, because the options change places from row to
// row. Rows are in question order, so question(3) shows the fourth. A new row also needs its own
// question step and a new total in score_suffix, which is fixed text.
constexpr lesson::QuizRow kinds_of_no[] = {
    {"I should have more time next week, can you ask me again then",
     {"The reflecting 'no'", "The raincheck 'no'", "The broken record 'no'"}, 2},
    {"Thanks for offering me a position in the new project team but I can't take it",
     {"The reflecting 'no'", "The direct 'no'", "The enquiring 'no'"}, 1},
    {"I can't do that", {"The reasoned 'no'", "The direct 'no'", "The broken record 'no'"}, 2},
    {"I don't have time today but I could make some time towards the end of next week",
     {"The reasoned 'no'", "The enquiring 'no'", "The raincheck 'no'"}, 3},
    {"My schedule is full this week, maybe there's someone else in the team that could help?",
     {"The broken record 'no'", "The enquiring 'no'", "The reasoned 'no'"}, 2},
    {"I can't attend the conference because I have lots of work to do before my deadline this Friday",
     {"The reflecting 'no'", "The direct 'no'", "The reasoned 'no'"}, 3},
};

// The question on show is row counter - 14: question 0 comes with step 13.
const lesson::MemoryQuizData memory_quiz = {
    .quiz = {.rows = kinds_of_no,
             .a = 4,
             .b = 6,
             .ratings = {"Repeat the exercise", "Try one more time", "Scenario Complete"},
             .score_suffix = " / 6",
             .colours = {.right = {0, 0.651f, 0.158f, 1}, .wrong = {0.8f, 0, 0, 1}}},
    .first_question_counter = 14,
};

}  // namespace

// The table is a namespace-level constant, so the reference stays valid after the call.
const lesson::StepTable& course_mws_saying_no::step_table() { return steps; }
const lesson::MemoryQuizData& course_mws_saying_no::quiz_data() { return memory_quiz; }
// The span only views the array, which has static storage and so outlives the lessons.
std::span<const WorkplaceVideo> course_mws_saying_no::videos() { return saying_no_videos; }

}  // namespace business
