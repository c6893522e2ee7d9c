/*
 * Runs an elevator pitch from the choice of ride to the arrival. Loading waits for the environment
 * and finds its parts, `elev_speed_fn` picks the ride, `begin_scene` notes the start time, and
 * `frame` then derives the floor from the time passed since. The base class holds this shared
 * course; the two lessons supply their own objects and their way of arriving.
 */
#include "scenarios/business/elevator_pitch.h"

#include "course/lesson/lesson.h"
#include "course/lesson/references.h"
#include "scenarios/business/elevator_pitch_data.h"
#include "scenarios/business/floor_countdown.h"

namespace business {
namespace {

constexpr const char* anchor = "env_elev";
constexpr float doors_to_arrival_seconds = 3;

template <class T>
engine::Ref<T> part_of(engine::Runtime& rt, const char* name) {
    engine::Object* o = rt.find(name);
    return o ? o->get<T>() : nullptr;
}

}  // namespace

engine::Routine elevator_pitch::load_assets() {
    // The lookups below need the environment, so they wait until its anchor is there.
    co_await lesson::wait_for_anchor(*this, anchor);
    elev_floor_nums = part_of<engine::Text>(runtime(), "Text_elev_nums");
    find_environment();
    lesson::set_shown(intro_scene_speeds, true);
    // Set last: `frame` does nothing until the display has been looked up.
    scene_laoded_trig = 1;
}

void elevator_pitch::elev_speed_fn(int elev_speed) {
    if (const Ride* ride = ride_of(elev_speed)) {
        num_floors = ride->floors;
        ride_chosen(*ride);
    }
    lesson::set_shown(intro_scene_speeds, false);
    lesson::set_shown(intro_scene, true);
}

void elevator_pitch::begin_scene() {
    lesson::set_shown(intro_scene, false);
    ride_begins();
    time_begin_btn_pressed = time().since_scene_load;
    start_elev_trig = 1;
}

void elevator_pitch::frame() {
    if (scene_laoded_trig != 1 || start_elev_trig != 1) return;
    const float t = time().since_scene_load - time_begin_btn_pressed;
    // With 23 floors the display reads 23 during the first second and 0 from 23 s on, and the
    // countdown is over after 24 s.
    if (!floor_counting(num_floors, t)) {
        countdown_over();
        return;
    }
    if (auto* text = elev_floor_nums.get()) text->set_text(floor_shown(num_floors, t));
}

void elevator_pitch::stop_speech() {
    // Also returns when the scene has not wired `speaking`, since calling an empty std::function
    // throws.
    if (!room_speech.speaking || !room_speech.speaking()) return;
    for (const auto* step : {&room_speech.stop_stats_record, &room_speech.stop_recording,
                             &room_speech.eye_contact_precentage, &room_speech.end_analysis})
        if (*step) (*step)();
}

void course_sal_elev::find_environment() {
    m_Animator = part_of<engine::Animator>(runtime(), anchor);
    man = runtime().find("man1");
    shop_music = runtime().find("shop_music");
}

void course_sal_elev::ride_chosen(const Ride& ride) {
    // Floors times speed stays near 20.7 (23 x 0.9, 46 x 0.45, 77 x 0.27), so the same clip
    // stretches to fit each ride.
    if (auto* lift = m_Animator.get()) lift->speed = ride.lift_speed;
}

void course_sal_elev::ride_begins() {
    if (auto* lift = m_Animator.get()) lift->play("Down_elev_pitch");
    lesson::set_shown(man, true);
    lesson::set_shown(shop_music, true);
}

void course_sal_elev::fade_out_to_ambush() {
    lesson::set_shown(man, false);
    lesson::set_shown(shop_music, false);
    stop_speech();
}

void course_sal_elev2::find_environment() {
    m_Animator = part_of<engine::Animation>(runtime(), "Doors");
    elevator_ding = part_of<engine::AudioSource>(runtime(), "Elevators_Ding_sound");
    woman = runtime().find("woman1");
}

void course_sal_elev2::ride_begins() { lesson::set_shown(woman, true); }

void course_sal_elev2::countdown_over() {
    if (auto* ding = elevator_ding.get()) ding->play();
    if (auto* doors = m_Animator.get()) doors->play("elevator_doors");
    // Stops `frame` from counting, so the ding, the doors and the delayed arrival start once a
    // ride instead of every frame.
    start_elev_trig = 0;
    start(fade_out_to_ambush());
}

engine::Routine course_sal_elev2::fade_out_to_ambush() {
    co_await engine::seconds(doors_to_arrival_seconds);
    lesson::set_shown(woman, false);
    stop_speech();
}

}  // namespace business
