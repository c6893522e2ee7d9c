// The shared rooms that course variants add on top of themselves. Each also opens on its own,
// and shows the intro panel of whichever scene is active.
#include <string_view>

#include "scenes/families.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/intro_panels.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {
namespace {

constexpr std::string_view base_rooms[] = {
    "classroom", "crisis_ambush", "crisis_family", "crisis_press",
    "interview_room", "lea_listening1", "lea_listening2", "net_event",
    "presentation_conf", "presentation_meeting", "pub_eye_contact", "pub_impromptu",
    "pub_lecture_hall", "pub_meeting", "pub_theatre", "sales_elevator_pitch",
    "sales_elevator_pitch2", "sales_pitch", "ttt_explain_topic",
};

// Runs again under every variant that adds the room, with the variant as the active scene: a kit
// that must act once for a variant and its room together (the course-bundle loader) goes here,
// not in the variants.
void fit_out_base_room(engine::SceneBuilder& s) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    kits::intro_panels(s);
}

}  // namespace

void register_base_rooms(engine::SceneRegistry& reg) { register_each(reg, base_rooms, fit_out_base_room); }

}  // namespace scenes
