// The introduction's steps.
#include "scenarios/presentation/course_intro.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_intro;

// Step 0 is empty because finish_load_room() has already laid out the opening view. Steps 9 and 11
// belong together: the first pauses main_audio before the speeches and the second resumes it, so a
// way out between them would leave it paused. Steps 10 and 11 stop both excerpts of the speaker
// being left, since either may be playing. The tips board stays up from step 5 until step 7, which
// also changes the room.
const lesson::StepTable steps = {
    /* 0 */ {},
    /* 1 */
    {hide(&L::intro), show(&L::training), hide(&L::env_space), show(&L::env_training), show(&L::features_desc),
     show(&L::navi_buttons)},
    /* 2 */ {hide(&L::features_desc), show(&L::canvas_features)},
    /* 3 */ {hide(&L::canvas_features), show(&L::all_floating_env)},
    /* 4 */ {hide(&L::all_floating_env), show(&L::training_desc)},
    /* 5 */ {show(&L::tips_board), hide(&L::training_desc)},
    /* 6 */ {show(&L::tips_floating)},
    /* 7 */
    {hide(&L::tips_floating), hide(&L::tips_board), hide(&L::env_training), show(&L::env_white), show(&L::speeches),
     hide(&L::training), show(&L::speech_structuring_desc)},
    /* 8 */ {hide(&L::speech_structuring_desc), show(&L::lit_techniques)},
    /* 9 */ {pause(&L::main_audio), hide(&L::lit_techniques), show(&L::marrick)},
    /* 10 */ {show(&L::brennaway), hide(&L::marrick), stop(&L::marrick_audio_clip1), stop(&L::marrick_audio_clip2)},
    /* 11 */
    {hide(&L::brennaway), stop(&L::brennaway_audio_clip1), stop(&L::brennaway_audio_clip2), hide(&L::speeches),
     show(&L::motiv_speakers_desc), resume(&L::main_audio)},
    /* 12 */ {hide(&L::motiv_speakers_desc), show(&L::motiv_speakers)},
    /* 13 */ {hide(&L::motiv_speakers), show(&L::end), show(&L::finish), hide(&L::navi_buttons)},
};

}  // namespace

// Static, so that the constructor can pass the table to Lesson before the object exists.
const lesson::StepTable& course_intro::step_table() { return steps; }

}  // namespace presentation
