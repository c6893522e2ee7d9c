// The room statistics of a speech panel: its start, stop and display buttons, the central gaze
// box, the statistics texts on the widget's stats display, and in a live-feedback room the
// canvas "Canvas_real_time" with its prompts and the two side gaze boxes.
#pragma once

#include "platform/scene.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "speech/room_stats/room_stats.h"

namespace kits {

speech::room_stats_cs& room_stats_kit(engine::SceneBuilder& s, speech::MicrophoneWidget& widget,
                                      engine::Object& speech_panel, bool live_feedback);

}  // namespace kits
