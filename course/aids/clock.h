// The wall clock of the practice rooms: minute and hour hands that follow the device's local time
// from the moment the scene begins.
#pragma once

#include "platform/scene.h"

namespace aids {

class Clock : public engine::Component {
public:
    engine::Ref<engine::Object> pointerMinutes, pointerHours;   // set in the scene
    int hour = 0, minutes = 0, seconds = 0;
    float msecs = 0;        // the part of the current second gone by
    float clockSpeed = 1;   // clock seconds per real second

    void begin() override;
    void frame() override;

private:
    void add_second();
};

}  // namespace aids
