// The press conference's rooms, steps and statement panel.
#include "scenarios/presentation/course_crisis_press.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_crisis_press;

// active_room() compares these scene names exactly, and the first step of a row runs at load, the
// second when the intro closes. The first room leads on to the statement panel and keeps
// start_questions_button hidden; the other three lead on to the slides and that button.
const L::Room room_rows[] = {
    {"crisis_press", {show(&L::crisis_intro), hide(&L::start_questions_button)}, {hide(&L::crisis_intro), show(&L::crisis_statement)}},
    {"jox_press", {show(&L::press_intro)}, {hide(&L::press_intro), show(&L::start_questions_button), show(&L::press_slides)}},
    {"media_press", {show(&L::press_intro)}, {hide(&L::press_intro), show(&L::start_questions_button), show(&L::press_slides)}},
    {"lea_press_release", {show(&L::lea_intro)}, {hide(&L::lea_intro), show(&L::start_questions_button), show(&L::press_slides)}},
};

// Step 0 clears the room for the choice of questions and step 1 brings the people back. Seven ask
// steps follow before the end panel, so a change in the number of questions has to be matched
// here.
const lesson::StepTable steps = {
    /* 0 */
    {hide(&L::people_group, 0), hide(&L::people_group, 1), hide(&L::people_group, 2), hide(&L::press_slides),
     hide(&L::start_questions_button), show(&L::questions_canvas)},
    /* 1 */ {show(&L::people_group, 0), show(&L::people_group, 1), show(&L::people_group, 2), hide(&L::questions_canvas)},
    /* 2 */ {call(&L::ask)},
    /* 3 */ {call(&L::ask)},
    /* 4 */ {call(&L::ask)},
    /* 5 */ {call(&L::ask)},
    /* 6 */ {call(&L::ask)},
    /* 7 */ {call(&L::ask)},
    /* 8 */ {call(&L::ask)},
    /* 9 */ {show(&L::scene_end), hide(&L::next_question_btn)},
};

// By the statement being left: -1 (reached only through Previous), 0 and 1.
const lesson::Step statement_rows[] = {
    {show(&L::txt_statement, 0), hide(&L::txt_statement, 1), hide(&L::txt_statement, 2)},
    {hide(&L::txt_statement, 0), show(&L::txt_statement, 1), hide(&L::txt_statement, 2), show(&L::next_statement_btn),
     hide(&L::start_questions_btn)},
    {hide(&L::txt_statement, 0), hide(&L::txt_statement, 1), show(&L::txt_statement, 2), hide(&L::next_statement_btn),
     show(&L::start_questions_btn)},
};

// Entry j belongs to avatar_question[j] and is filled from four clips starting at slot 4 * j, so
// entry 2 holds slots 8 to 11. Reordering the entries gives the journalists each other's
// questions.
const std::array<std::array<engine::ClipPtr, 4> L::*, 5> group_fields = {
    &L::audio_question1, &L::audio_question2, &L::audio_question3, &L::audio_question4, &L::audio_question5};

}  // namespace

std::span<const L::Room> course_crisis_press::rooms() { return room_rows; }
// Static, since the constructor hands the table to its base before the object's own members exist.
const lesson::StepTable& course_crisis_press::step_table() { return steps; }
// Row 0 stands for statement -1, so callers add 1 to the statement they leave.
std::span<const lesson::Step> course_crisis_press::statement_steps() { return statement_rows; }
const std::array<std::array<engine::ClipPtr, 4> L::*, 5>& course_crisis_press::question_groups() { return group_fields; }

}  // namespace presentation
