/*
 * Picks what to place by comparing the scene's name with a table and calling the matching row's
 * function. The names must match exactly, and a name without a row places nothing.
 */
#include "scenes/kits/scene_media.h"

#include <string_view>

#include "scenes/kits/guides.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

struct SceneMedia {
    std::string_view scene;
    void (*place)(engine::SceneBuilder&);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr SceneMedia scene_media_rows[] = {
    {"pub_charity", [](engine::SceneBuilder& s) { room_video<video::load_charity_video>(s, "load_charity_video"); }},
    {"theatre", [](engine::SceneBuilder& s) { room_video<video::load_theatre_video>(s, "load_theatre_video"); }},
    {"qnt_pavilion", [](engine::SceneBuilder& s) { room_video<video::load_quintera_video>(s, "load_quintera_video"); }},
    {"media_room", [](engine::SceneBuilder& s) { media_room(s); }},
    {"app_guide", [](engine::SceneBuilder& s) { video_guide(s); }},
    {"app_features_guide", [](engine::SceneBuilder& s) { feature_guide(s); }},
};

}  // namespace

void scene_media(engine::SceneBuilder& s) {
    // The loop does not stop at a match, so two rows with one name would both be placed.
    for (const auto& row : scene_media_rows)
        if (row.scene == s.name()) row.place(s);
}

}  // namespace kits
