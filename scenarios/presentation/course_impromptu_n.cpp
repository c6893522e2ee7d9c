/*
 * Prepares the networking room by hiding its crowd and shuffling the slides after loading, then
 * brings the crowd and the ambience in when a run begins.
 */
#include "scenarios/presentation/course_impromptu_n.h"

#include <cmath>

#include "course/lesson/lesson.h"
#include "course/lesson/references.h"

namespace presentation {

void course_impromptu_n::begin() {
    start(load_room());
    show_on_holder(main_texture);
}

engine::Routine course_impromptu_n::load_room() {
    co_await lesson::wait_for_anchor(*this, networking_crowd_name);
    engine::Object* crowd = runtime().find(networking_crowd_name);
    // trig lets the crowd be taken and hidden only once, so a later load cannot hide it again
    // after on_begin() has shown it.
    if (crowd && trig == 0) {
        avatars = engine::Ref<engine::Object>(*crowd);
        crowd->set_active(false);
        trig = 1;
    }
    copy_and_shuffle(shared_slides);
}

void course_impromptu_n::on_begin() {
    lesson::set_shown(avatars, true);
    lesson::set_shown(ambient_sound, true);
}

// After 12 s there are 18 left; at 30.2 s, still short of the expiry at 30.4 s, the result is
// -0.2, so a caller must expect values just below zero.
float course_impromptu_n::seconds_left(float elapsed) const { return seconds_per_topic - std::fmod(elapsed, 60.0f); }

}  // namespace presentation
