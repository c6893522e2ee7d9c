// The seconds an interviewer has spoken in an interview room, as the room statistics read them:
// the interview script on the scene object "EventHub" derives from this, and the speaking pace
// leaves those seconds out.
#pragma once

#include "platform/scene.h"

namespace speech {

class InterviewerSpeech : public engine::Component {
public:
    float audio_spoken_length = 0;
};

inline constexpr const char* interviewer_speech_object = "EventHub";

}  // namespace speech
