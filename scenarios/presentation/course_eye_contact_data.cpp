// The eye-contact lesson's steps, quiz grid and rating texts.
#include "scenarios/presentation/course_eye_contact.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_eye_contact;

// The game whose goal the lesson watches from now on.
lesson::Action watch_game(int game) {
    // The number is captured by value, so the action can run long after this call has returned.
    // The cast holds because this step table is handed to the base class only by
    // course_eye_contact's own constructor; a table shared with another lesson would break it.
    return {.effect = [game](lesson::Lesson& l) { static_cast<L&>(l).temp_var2 = game; }};
}

// The number that closes a row counts its answers from 1: the 2 in the first row means "Roughly 3
// seconds per person". The rows are asked by position, question(0) to question(4) in steps 15 to
// 19, so a new row also needs a step of its own.
const lesson::QuizRow listening_exercise2_quiz[] = {
    {"When talking to a large audience, try to maintain eye contact for:",
     {"Under 1 second per person", "Roughly 3 seconds per person", "At least 10 seconds per person"},
     2},
    {"You should focus more eye contact on the person you are addressing", {"True", "False", "Did not say"}, 1},
    {"In a 1-on-1 situation, you should maintain constant eye contact with them", {"True", "False", "Did not say"}, 2},
    {"The benefits of eye contact do NOT include:",
     {"Making you appear more confident and credible", "Adding humour to your presentation",
      "Helping to connect with the audience"},
     2},
    {"On average, how much eye contact do adults make during a conversation:",
     {"Between 10% and 40%", "Between 30% and 60%", "Between 70% and 90%"},
     2},
};

// The ratings run from the weakest result to the best. The "/5" is plain text and does not follow
// the rows, so it has to be changed by hand when a question is added or removed.
const lesson::QuizData eye_contact_quiz = {
    .rows = listening_exercise2_quiz,
    .a = 3,
    .b = 5,
    .ratings = {"Your knowledge about eye contact needs to be improved. Repeat this exercise and try to focus more on "
                "what is being said.",
                "Good understanding of eye contact, however you missed some key information. Repeat the exercise and "
                "see if you can improve your score.",
                "Great knowledge of eye contact. Remember these tips while presenting in a real-life setting."},
    .score_suffix = "/5",
};

// A step's number is its position, so inserting a row renumbers those after it. Each step changes
// only what differs from the step before and relies on that one having run. Steps 5, 10 and 13
// start watching a game and the step after each sets the watch to 0; without that, a score still
// above its goal would call next() again in the following frame. Step 7 repeats the room change
// that step 6 delays by 4 seconds, so env_conf is shown even when the lesson moves on before the
// delay is over.
const lesson::StepTable steps = {
    /* 0 */ {show(&L::text_info1), narrate(0, 1)},
    /* 1 */ {hide(&L::text_info1), show(&L::text_info2), narrate(1)},
    /* 2 */ {hide(&L::text_info2), show(&L::quotes), narrate(2)},
    /* 3 */
    {fade({hide(&L::env_bedroom), show(&L::env_conf_grey), hide(&L::quotes), show(&L::canvas_eye_contact_tips)}),
     narrate(3, 2), after_guarded(52, {call(&L::continue_chapter)})},
    /* 4 */ {show(&L::text_game_desc1), hide(&L::canvas_eye_contact_tips)},
    /* 5 */ {watch_game(1), show(&L::heatmap_game1), hide(&L::text_game_desc1), hide(&L::canvas_eye_contact_tips)},
    /* 6 */
    {watch_game(0), hide(&L::heatmap_game1), show(&L::finish_heatmap_game), hide(&L::heatmap_score_text), narrate(4),
     after_guarded(4, {hide(&L::env_conf_grey), show(&L::env_conf), hide(&L::finish_heatmap_game), show(&L::heatmap_desc)})},
    /* 7 */
    {hide(&L::env_conf_grey), show(&L::env_conf), hide(&L::finish_heatmap_game), show(&L::heatmap_panel),
     hide(&L::nav_buttons), hide(&L::heatmap_desc)},
    /* 8 */ {hide(&L::heatmap_panel), show(&L::nav_buttons), show(&L::text_info3), narrate(5)},
    /* 9 */
    {fade({hide(&L::env_conf), show(&L::env_interview), show(&L::text_game_desc2), hide(&L::text_info3)}), narrate(6, 2)},
    /* 10 */ {watch_game(2), hide(&L::text_game_desc2), show(&L::heatmap_game2)},
    /* 11 */ {watch_game(0), hide(&L::heatmap_game2), show(&L::finish_heatmap_game)},
    /* 12 */
    {fade({show(&L::env_office), hide(&L::env_interview), show(&L::text_game_desc3), call(&L::place_nav_in_office),
           hide(&L::finish_heatmap_game)}),
     narrate(7, 2), show(&L::nav_buttons_office), hide(&L::nav_buttons)},
    /* 13 */ {hide(&L::text_game_desc3), show(&L::heatmap_game3), show(&L::avatar), watch_game(3)},
    /* 14 */ {hide(&L::heatmap_game3), watch_game(0), hide(&L::avatar), narrate(8), runs_on()},
    /* 15 */ {show(&L::q_a_canvas), hide(&L::nav_buttons_office), question(0)},
    /* 16 */ {question(1)},
    /* 17 */ {question(2)},
    /* 18 */ {question(3)},
    /* 19 */ {question(4)},
    /* 20 */ {results()},
    /* 21 */
    {report_completed(), hide(&L::quiz_results_canvas), show(&L::finish_course), show(&L::nav_finish),
     hide(&L::nav_buttons_office)},
    /* 22 */ {load_main_room()},
};

}  // namespace

// Static, because the constructor needs both tables for its base class before the lesson object
// itself exists.
const lesson::StepTable& course_eye_contact::step_table() { return steps; }
// The quiz data lives as long as the program, so a reference to it outlasts any one lesson.
const lesson::QuizData& course_eye_contact::quiz_data() { return eye_contact_quiz; }

}  // namespace presentation
