// Press cameras flashing with their shutter sounds: a press person's double flash the first
// time its animation blends, and endless bursts of 4 to 10 flashes with random pauses.
#pragma once

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/scene.h"

namespace room_effects {

class Press_cam_flash_people : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> flash;
    engine::Ref<engine::AudioSource> cam_shutter;
    float flashLength = 0.06f;
    int trigger_state = 0;

    void frame() override;

private:
    engine::Routine flash_twice();
};

// The waits of one kind of burst camera, in seconds, drawn fractional with both ends included.
struct BurstTiming {
    float start_delay;            // before the first wait, from the start
    float wait_min, wait_max;     // before each burst
    float pause_min, pause_max;   // after each burst
};

class flash_bursts : public engine::Component {
public:
    engine::Ref<engine::Object> flash;
    engine::Ref<engine::AudioSource> cam_shutter;
    float flashLength = 0.06f;

protected:
    engine::Routine bursts(BurstTiming timing);
    virtual void show_flash(bool on);
};

// Starts with the scene.
class cam_flash_press : public flash_bursts {
public:
    void begin() override;
};

// Starts a new series 5 s after each time its object is enabled; its sphere flashes too.
class cam_flash_press2 : public flash_bursts {
public:
    engine::Ref<engine::Object> flash_sphere;
    void on_enabled() override;

protected:
    void show_flash(bool on) override;
};

}  // namespace room_effects
