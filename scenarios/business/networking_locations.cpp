// How each networking lesson changes location: one moves the museum, the other switches rooms.
#include "course/lesson/references.h"
#include "scenarios/business/networking_lesson.h"

namespace business {
namespace {

constexpr engine::Vec3 env_location1{0, -1.14f, -1.129f};
constexpr engine::Vec3 env_location2{-9.98f, -1.14f, 2.32f};
constexpr engine::Vec3 env_location3{3.318f, -1.14f, -0.488f};

}  // namespace

void course_networking::find_environment() {
    env_location = runtime().find("museum");
    if (auto* museum = env_location.get()) museum->transform().set_position(env_location1);
}

// Location 2 takes env_location2 and any other number env_location3, but the turn needs exactly 3.
// The turn is relative to the museum's current rotation, so a second call with 3 would turn it by
// another 90 degrees.
void course_networking::place_environment(int location) {
    auto* museum = env_location.get();
    if (!museum) return;
    museum->transform().set_position(location == 2 ? env_location2 : env_location3);
    if (location == 3) museum->transform().rotate_around_axis({0, 1, 0}, -90, engine::Space::world);
}

void course_sales_networking::find_environment() {
    env1 = runtime().find("env_network1");
    env2 = runtime().find("env_network2");
    env3 = runtime().find("env_network3");
    lesson::set_shown(env2, false);
    lesson::set_shown(env3, false);
}

// Expects 2 before 3: location 2 swaps env1 for env2, then 3 swaps env2 for env3. Going straight
// to 3 would leave env1 on show.
void course_sales_networking::place_environment(int location) {
    lesson::set_shown(location == 2 ? env1 : env2, false);
    lesson::set_shown(location == 2 ? env2 : env3, true);
}

}  // namespace business
