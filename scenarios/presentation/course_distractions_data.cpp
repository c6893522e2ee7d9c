// The distractions lesson's steps, its three series of distractions, quiz grid and rating texts.
#include "scenarios/presentation/course_distractions.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_distractions;

// The number closing a row is the right answer counted from 1: the 2 in the first row picks
// involving the audience. Steps 16 to 20 ask the rows by index, so a new row also needs a step of
// its own, and the later steps then move down by one.
const lesson::QuizRow listening_exercise2_quiz[] = {
    {"How can you reduce distractions from the audience:",
     {"Go through your slides quickly", "Involve the audience where possible so that they stay engaged",
      "Sip a glass of water while presenting to keep yourself hydrated"},
     2},
    {"Which of these should you NOT do when there is a distraction from the audience:",
     {"Direct audience attention away from the area of the room where the distraction is coming from",
      "Walk to the other side of the stage, away from the distraction",
      "Focus on the distraction and silently wait for it to stop"},
     3},
    {"Audience members talking does not always mean disinterest, however which of these would indicate disinterest:",
     {"Updating a friend on something they missed", "Asking if they know where the bathroom is",
      "Talking about plans for the weekend"},
     3},
    {"To deal with audience members talking for a long period of time and distracting others, you can:",
     {"Look directly at the culprits while you\u2019re talking", "Ignore them", "Try and finish your presentation quicker"},
     1},
    {"Which of these would NOT help prepare for distractions",
     {"Stand on the stage before your presentation to check lighting levels and distribution",
      "Have two copies of your presentation saved", "Ask your audience to turn mobiles off"},
     2},
};

// The ratings run from the weakest result to the best. The 5 in .b and in the suffix equals the
// number of rows and is typed by hand, so it has to follow a change in the quiz.
const lesson::QuizData distractions_quiz = {
    .rows = listening_exercise2_quiz,
    .a = 3,
    .b = 5,
    .ratings = {"Your knowledge about distractions needs to be improved. Repeat this exercise and try to focus more on "
                "what is being said.",
                "Good understanding of distractions, however you missed some key information. Repeat the exercise and "
                "see if you can improve your score.",
                "Great understanding of distractions. You're ready to deal with them in a real-life setting."},
    .score_suffix = "/5",
};

// Positions matter outside this table. The lesson's trigger() holds the step due next:
// skip_audio_feedback() tests it for 6, meaning step 5 has run, and notice_video_playing() for 11,
// meaning step 10 has. Inserting a step earlier means changing both numbers. Steps 8 and 15 stop a
// series that Next may have cut short, and step 8 also hides the flare, which the second series
// shows at 37 s and takes down only at 75 s. Step 7 hides both panels because step 6 swaps them
// after 35 s.
const lesson::StepTable steps = {
    /* 0 */ {show(&L::text_info1), narrate(0, 1)},
    /* 1 */ {hide(&L::text_info1), show(&L::canvas_distractions), narrate(1)},
    /* 2 */
    {fade({show(&L::env_conf), hide(&L::env_lounge), hide(&L::canvas_distractions), hide(&L::nav_buttons)},
          {call(&L::start_series1)}),
     narrate(2, 2)},
    /* 3 */ {acts_as_next()},
    /* 4 */ {show(&L::text_audio_feedback), show(&L::nav_skip), narrate(3)},
    /* 5 */ {call(&L::hear_yourself)},
    /* 6 */
    {call(&L::end_capture), hide(&L::nav_skip), hide(&L::text_audio_feedback), show(&L::canvas_speaker_distractions2),
     narrate(4), after_guarded(35, {hide(&L::canvas_speaker_distractions2), show(&L::text_info2)})},
    /* 7 */ {hide(&L::canvas_speaker_distractions2), hide(&L::text_info2), stop_narration(), call(&L::start_series2)},
    /* 8 */ {call(&L::stop_series), hide(&L::flare), narrate(5)},
    /* 9 */ {stop_narration(), fade({show(&L::video_desc), hide(&L::env_conf), show(&L::env_lounge)})},
    /* 10 */ {hide(&L::nav_buttons), hide(&L::video_desc), show(&L::video), call(&L::load_stream)},
    /* 11 */ {call(&L::unload_stream), hide(&L::video), show(&L::nav_buttons), show(&L::text_info3), narrate(6, 2)},
    /* 12 */ {hide(&L::text_info3), show(&L::canvas_speaker_distractions), narrate(7)},
    /* 13 */
    {stop_narration(),
     fade({hide(&L::canvas_speaker_distractions), show(&L::env_meeting), hide(&L::env_lounge), hide(&L::nav_buttons)},
          {narrate(8, 2)}),
     after(22, {show(&L::nav_buttons_office)})},
    /* 14 */ {call(&L::start_series3), show(&L::avatars)},
    /* 15 */ {call(&L::stop_series), show(&L::text_info4), hide(&L::avatars), narrate(9)},
    // The office series' end brings back the hall's Next: the quiz hides it too.
    /* 16 */
    {show(&L::q_a_canvas), hide(&L::nav_buttons_office), hide(&L::text_info4), hide(&L::nav_buttons), question(0)},
    /* 17 */ {question(1)},
    /* 18 */ {question(2)},
    /* 19 */ {question(3)},
    /* 20 */ {question(4)},
    /* 21 */ {results()},
    /* 22 */
    {report_completed(), hide(&L::quiz_results_canvas), show(&L::finish_course), show(&L::nav_finish), narrate(10)},
    /* 23 */ {load_main_room()},
};

// The hall's first series, the hall's second and the office's.
const L::Series all_series[] = {
    {
        {7, {show(&L::flare), show(&L::sphere_fade_with_flare)}},
        {16, {play(&L::ringtone)}},
        {22, {play(&L::heartbeat)}},
        {27, {call(&L::take_heartbeat_volume)}},
        {50, {show(&L::nav_buttons), hide(&L::flare), hide(&L::sphere_fade_with_flare)}},
    },
    {
        {5, {play(&L::vibration)}},
        {18, {play(&L::ringtone)}},
        {26, {play(&L::speaker_interference)}},
        {35, {play(&L::vibration)}},
        {37, {show(&L::flare)}},
        {50, {play(&L::coughing2)}},
        {65, {play(&L::coughing1)}},
        {75, {show(&L::nav_buttons), hide(&L::flare)}},
    },
    {
        {5, {play(&L::vibration)}},
        {22, {play(&L::ringtone)}},
        {40, {show(&L::nav_buttons)}},
    },
};

}  // namespace

// Static, like quiz_data(), because the constructor passes both results to its base before the
// lesson's own members exist.
const lesson::StepTable& course_distractions::step_table() { return steps; }
const lesson::QuizData& course_distractions::quiz_data() { return distractions_quiz; }
// Series n is entry n - 1. Times count from the start of the series and must rise within it, since
// walk_series() stops at the first event not yet due. The last event ends the series before its
// actions run, and in each series it shows nav_buttons. In the first series the position counts
// too: the heartbeat fade waits for counter to be 4, right after the 27 s event has read the
// volume. From volume 1 it falls by 0.1 a second and is silent at about 37 s, well before the 50 s
// event resets counter.
std::span<const course_distractions::Series> course_distractions::series() { return all_series; }

}  // namespace presentation
