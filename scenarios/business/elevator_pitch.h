// The elevator pitches: the user chooses a ride of 23, 46 or 77 floors and pitches to a fellow
// passenger while the floor display counts down a floor a second; when the lift arrives the
// room's speech capture and analysis stop as its stop button stops them. `course_sal_elev`
// rides a lift animation whose end the scene turns into the arrival; `course_sal_elev2` dings,
// opens the doors and arrives 3 s later on its own.
#pragma once

#include <functional>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace business {

// The room's speech components, which live in another layer: the scene wires their operations.
struct RoomSpeech {
    std::function<bool()> speaking;   // the room statistics: between a start and its stop
    std::function<void()> stop_stats_record, stop_recording, eye_contact_precentage, end_analysis;
};

// A ride the user can choose: the floors and the lift animation's speed that lasts them.
struct Ride {
    int choice;
    int floors;
    float lift_speed;
};

class elevator_pitch : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> intro_scene_speeds, intro_scene;
    RoomSpeech room_speech;

    // Found at load.
    engine::Ref<engine::Text> elev_floor_nums;

    int num_floors = 0;
    float time_begin_btn_pressed = 0;   // seconds since the scene loaded
    int start_elev_trig = 0;
    int scene_laoded_trig = 0;

    void elev_speed_fn(int elev_speed);
    void begin_scene();

    void begin() override { start(load_assets()); }
    void frame() override;

protected:
    // Ends the speech in the order the room's components need, only while one is in progress.
    void stop_speech();

    virtual void find_environment() = 0;
    virtual void ride_chosen(const Ride& /*ride*/) {}
    virtual void ride_begins() = 0;
    // The first frame after the display's last floor.
    virtual void countdown_over() {}

private:
    engine::Routine load_assets();
};

class course_sal_elev : public elevator_pitch {
public:
    // Found at load.
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Object> man, shop_music;

    // The arrival, which the lift's animator calls when its ride down ends.
    void fade_out_to_ambush();

protected:
    void find_environment() override;
    void ride_chosen(const Ride& ride) override;
    void ride_begins() override;
};

class course_sal_elev2 : public elevator_pitch {
public:
    // Found at load.
    engine::Ref<engine::Animation> m_Animator;
    engine::Ref<engine::AudioSource> elevator_ding;
    engine::Ref<engine::Object> woman;

protected:
    void find_environment() override;
    void ride_begins() override;
    void countdown_over() override;

private:
    engine::Routine fade_out_to_ambush();
};

}  // namespace business
