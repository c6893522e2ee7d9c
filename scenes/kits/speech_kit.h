// The speech panel of a room that offers speech analysis: the microphone widget "MicWidget" with
// its audio source, the transcript and speech-finished flag texts, the loudness shares, the
// playback and stats-room buttons, and the recording's save-and-upload panels.
#pragma once

#include "platform/scene.h"

namespace kits {

engine::Object& speech_kit(engine::SceneBuilder& s);

}  // namespace kits
