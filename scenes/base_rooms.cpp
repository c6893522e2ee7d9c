// The shared rooms that course variants add on top of themselves. Each also opens on its own,
// and shows the intro panel of whichever scene is active.
#include <algorithm>
#include <string_view>

#include "scenes/families.h"
#include "scenes/kits/bundle_loader.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/interview_eye_contact.h"
#include "scenes/kits/intro_panels.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/usage_tracker.h"
#include "scenes/kits/speech_kit.h"

namespace scenes {
namespace {

constexpr std::string_view base_rooms[] = {
    "classroom", "crisis_ambush", "crisis_family", "crisis_press",
    "interview_room", "lea_listening1", "lea_listening2", "net_event",
    "presentation_conf", "presentation_meeting", "pub_eye_contact", "pub_impromptu",
    "pub_lecture_hall", "pub_meeting", "pub_theatre", "sales_elevator_pitch",
    "sales_elevator_pitch2", "sales_pitch", "ttt_explain_topic",
};

// The listening exercises play a recording to the user; no speech is analysed there.
constexpr std::string_view listening_rooms[] = {"lea_listening1", "lea_listening2"};

// The rooms whose audience prompts the speaker live, on the canvas "Canvas_real_time".
constexpr std::string_view live_feedback_rooms[] = {"pub_lecture_hall", "pub_theatre", "presentation_meeting"};

// Runs again under every variant that adds the room, with the variant as the active scene: a kit
// that must act once for a variant and its room together (the course-bundle loader) goes here,
// not in the variants.
void fit_out_base_room(engine::SceneBuilder& s) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    kits::intro_panels(s);
    if (std::ranges::find(listening_rooms, s.name()) == std::ranges::end(listening_rooms))
        kits::speech_kit(s, {.live_feedback = std::ranges::find(live_feedback_rooms, s.name()) !=
                                              std::ranges::end(live_feedback_rooms)});
    kits::bundle_loader(s);
    if (s.name() == "interview_room") kits::interview_eye_contact(s);
}

}  // namespace

void register_base_rooms(engine::SceneRegistry& reg) { register_each(reg, base_rooms, fit_out_base_room); }

}  // namespace scenes
