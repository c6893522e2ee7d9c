// The microphone widget's block counts as the components that read them see it. The widget lives
// on the object named "MicWidget"; the readers find it by that name rather than link it.
#pragma once

#include "platform/cloud_speech.h"
#include "platform/scene.h"

namespace engine {

class MicCounts {
public:
    virtual ~MicCounts() = default;
    // Half-second capture blocks since the scene began whose peak level was in the quiet band.
    virtual int quiet_blocks() const = 0;
    // The latest capture block, one record for the widget's lifetime; a reader may clamp its level.
    virtual AudioBlock& level_record() = 0;
};

inline constexpr const char* mic_widget_object = "MicWidget";

// The counts on the shown object of that name; nullptr when there is none.
inline const MicCounts* find_mic_counts(const Runtime& rt) {
    const Object* holder = rt.find(mic_widget_object);
    return holder ? holder->get<MicCounts>() : nullptr;
}

// The same, for a reader that writes the level back.
inline MicCounts* find_mic_widget(Runtime& rt) {
    Object* holder = rt.find(mic_widget_object);
    return holder ? holder->get<MicCounts>() : nullptr;
}

}  // namespace engine
