// The speech panel of a room that offers speech analysis: the microphone widget "MicWidget" with
// its audio source, the transcript and speech-finished flag texts, the loudness shares, the
// playback and stats-room buttons, the recording's save-and-upload panels, the room statistics, and
// the clean-up of the stats room's downloaded recording when the room begins.
#pragma once

#include "platform/scene.h"

namespace kits {

struct SpeechKitOptions {
    // The room prompts about pace, volume and gaze while the user speaks.
    bool live_feedback = false;
};

engine::Object& speech_kit(engine::SceneBuilder& s, SpeechKitOptions options = {});

// The kit as a room's row names it: without live feedback, and with it.
void speech_panel(engine::SceneBuilder& s);
void live_feedback_speech_panel(engine::SceneBuilder& s);

}  // namespace kits
