// What each pitch lesson finds and changes: the second environment of the event, or the expo's
// hall, walking avatar and table.
#include "course/lesson/references.h"
#include "scenarios/business/pitch_networking_lesson.h"

namespace business {
namespace {

constexpr engine::Vec3 hall_second_spot{0.312f, -0.372f, -0.353f};
constexpr float hall_turn_degrees = 62.21f;

}  // namespace

void course_networking2::find_environment() {
    env1 = runtime().find("env_network_two_1");
    env2 = runtime().find("env_network_two_2");
    lesson::set_shown(env1, true);
    lesson::set_shown(env2, false);
}

void course_sales_expo::find_environment() {
    avatar_walking1 = runtime().find("female4_Rigmo_walking");
    lesson::set_shown(avatar_walking1, false);
    env_trade_show_expo = runtime().find("expo_obj_main");
    chairs_table_main = runtime().find("chairs_table_main");
    lesson::set_shown(env_trade_show_expo, false);
}

engine::Routine course_sales_expo::show_hall() {
    lesson::set_shown(env_trade_show_expo, true);
    co_return;
}

void course_sales_expo::start_walking() {
    lesson::set_shown(avatar_walking1, true);
    avatar_walking_trig = 1;
    avatar_start_time = time().time;
}

void course_sales_expo::at_darkest() {
    auto* hall = env_trade_show_expo.get();
    if (!hall) return;
    hall->transform().set_position(hall_second_spot);
    hall->transform().rotate_around_axis({0, 1, 0}, hall_turn_degrees, engine::Space::self);
}

// Counted from the application's start, so the avatar goes on whatever step the user is at.
void course_sales_expo::frame() {
    pitch_networking_lesson::frame();
    walk_off(avatar_walking_trig, avatar_start_time, time().time, avatar_walking1);
}

}  // namespace business
