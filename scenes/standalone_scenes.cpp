// The rooms and lessons that stand on their own: no base room under them, no intro panels of
// the intro table.
#include <string_view>

#include "scenes/families.h"
#include "scenes/kits/bundle_loader.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/client_scenes.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/scene_media.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/stats_room.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {
namespace {

constexpr std::string_view standalone_scenes[] = {
    "stats_room", "media_room", "app_guide", "app_features_guide",
    "courses", "introduction", "net_event2", "net_impromptu",
    "pub_distractions", "pub_charity", "int_company", "int_scenario",
    "mind_ally_pally", "mind_forest", "mind_garden", "mind_lake",
    "sales_expo", "sales_press_media", "english_ans_questions", "english_culture_main",
    "culture_room_cornwall", "culture_room_cotswolds", "culture_room_lake", "culture_room_london",
    "culture_room_ox_camb", "ttt_questions", "crisis_press_setup", "mws_angry_customer",
    "mws_saying_no", "mws_forest", "mws_lake", "pbs_story_type",
    "pbs_creating_links", "media_qtv_studio", "media_down_line", "media_radio",
    "media_tour", "halvorn", "zmc_room", "qnt_pavilion",
    // reached by no opener of the main room
    "theatre", "sales_pitch_branch",
};

void fit_out_standalone_scene(engine::SceneBuilder& s) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    kits::client_scene(s);
    kits::bundle_loader(s);
    kits::scene_media(s);
    kits::stats_room(s);
}

}  // namespace

void register_standalone_scenes(engine::SceneRegistry& reg) {
    register_each(reg, standalone_scenes, fit_out_standalone_scene);
}

}  // namespace scenes
