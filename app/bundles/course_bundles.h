// Which bundles the loader asks for: the 16 course bundles in request order, each with the
// placement group that handles it, and the three scene bundles.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/asset_bundles.h"
#include "platform/config.h"

namespace app {

// Ties each course code to the bundle to fetch and to the placement group that is run on it, and
// builds the address a bundle is fetched from. The loader walks the course table in order and its
// coroutines keep references to the rows while they wait, which works because the tables live as
// long as the program. A group must be spelled exactly as in the placement rows, or a course scene
// never asks for its bundle.
struct CourseBundle {
    std::string_view code;
    std::string_view bundle;
    std::string_view group;
};

inline constexpr std::array<CourseBundle, 16> course_bundles{{
    {"pub", "courses_pub7", "public_speaking_scenes"},
    {"int", "courses_int4", "interview_scenes"},
    {"net", "courses_net7", "networking_scenes"},
    {"min", "courses_min4", "mindful_scenes"},
    {"sal", "courses_sal11", "sales_scenes"},
    {"eng", "courses_eng7", "english_scenes"},
    {"ttt", "courses_ttt5", "ttt_scenes"},
    {"cca", "courses_cca4", "cca_scenes"},
    {"mws", "courses_mws5", "mws_scenes"},
    {"pbs", "courses_pbs5", "pbs_scenes"},
    {"jox", "courses_jox7", "jox_scenes"},
    {"lea", "courses_lea9", "lea_scenes"},
    {"hip", "courses_hip1", "hip_scenes"},
    {"med", "courses_med4", "med_scenes"},
    {"liv", "courses_voip8", "voip_scenes"},
    {"qnt", "courses_qnt5", "qnt_scenes"},
}};

// The starting value of the loader's version, which it passes to the bundle service along with the
// address.
inline constexpr int course_bundle_version = 5;
inline constexpr int scene_bundle_version = 1;

enum class SceneBundle { lecture_hall, press_conference, lift_and_lobby };

struct SceneBundleRow {
    SceneBundle which;
    std::string_view bundle;
    bool hides_scene_intro;   // the press room's canvas "Canvas_scene_intro"
};

// The loader uses a SceneBundle value as an index into this array, so the rows must keep the order
// of the enumeration.
inline constexpr std::array<SceneBundleRow, 3> scene_bundles{{
    {SceneBundle::lecture_hall, "pub_scenes3", false},
    {SceneBundle::press_conference, "voip_scenes2", true},
    {SceneBundle::lift_and_lobby, "sal_scenes2", false},
}};

// The parts are joined with nothing between them, so any separator has to come from the parts
// themselves.
inline std::string bundle_address(const engine::Config& config, std::string_view bundle) {
    return config.media_host + std::string(bundles::host_folder) + std::string(bundle) + config.bundle_extension;
}

}  // namespace app
