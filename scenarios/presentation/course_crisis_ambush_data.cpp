// The ambush's reporters and the order of their questions.
#include "scenarios/presentation/course_crisis_ambush.h"

namespace presentation {
namespace {

using L = course_crisis_ambush;

// Clip numbers run one behind the fields: question1 gets the clip ending in question0. The opening
// reporter has no body field, and its clip is the last one.
const L::Reporter reporter_rows[] = {
    {"mic_left", &L::avatar1, &L::question1, "cca/audio_ambush/question0"},
    {"mic_aggressive", &L::avatar2, &L::question2, "cca/audio_ambush/question1"},
    {"video_cam_left", &L::avatar3, &L::question3, "cca/audio_ambush/question2"},
    {"mic_right", &L::avatar4, &L::question4, "cca/audio_ambush/question3"},
    {"video_cam_right", &L::avatar5, &L::question5, "cca/audio_ambush/question4"},
    {"video_cam_straight_right", nullptr, &L::question_initial, "cca/audio_ambush/question5"},
};

// The fifth pause is drawn and never waited.
const L::Turn turn_rows[] = {
    {&L::question_initial, 1, nullptr, -1, 0},
    {&L::question1, 0.2f, &L::avatar1, 0, 0},
    {&L::question2, 0.1f, &L::avatar2, 1, 0},
    {&L::question3, 0.1f, &L::avatar3, 2, 0},
    {&L::question4, 0.1f, &L::avatar4, 3, 0},
    {&L::question5, 0.1f, &L::avatar5, -1, 10},
};

}  // namespace

std::span<const L::Reporter> course_crisis_ambush::reporters() { return reporter_rows; }
// The order here is the speaking order. The fixed waits add up to 11.6 s and the four random
// pauses to between 24 and 32 s, so the exit panel comes about 36 to 44 s after the first voice.
std::span<const L::Turn> course_crisis_ambush::turns() { return turn_rows; }

}  // namespace presentation
