// The start-up scene beside a stand-in main room that counts how often it is built.
#pragma once

#include <array>
#include <string>

#include "platform/scene.h"
#include "scenes/families.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/device_setup.h"
#include "drive/driver.h"

namespace launch_test {

inline constexpr std::array<const char*, 6> pages = {"canvas_intro",         "canvas_free_user", "canvas_code",
                                                     "canvas_free_user_end", "canvas_code_end",  "canvas_guide"};

struct LaunchScenes {
    engine::SceneRegistry registry;
    int main_room_builds = 0;

    LaunchScenes() {
        scenes::register_intro_scene(registry);
        registry.add("main_room_1", [this](engine::SceneBuilder& s) {
            ++main_room_builds;
            kits::camera_rig(s);
            kits::device_setup(s);
        });
    }
    LaunchScenes(const LaunchScenes&) = delete;
    LaunchScenes& operator=(const LaunchScenes&) = delete;
};

// A device running the start-up scene's registry; `stored` runs on its settings before launch.
struct Launch {
    LaunchScenes scenes;
    drive::Driver d;

    explicit Launch(host::Options options = {}) : d(with_registry(options, scenes)) {}

    // Loads a scene and runs the frame in which it begins.
    void begin(std::string_view scene = "intro_scene") {
        d.load(scene);
        d.run_frames(1);
    }

    // The main room has just been loaded; later frames must not load it again.
    void expect_main_room_opened_once() {
        EXPECT_EQ(d.active_scene(), "main_room_1");
        d.run_for(1);
        EXPECT_EQ(scenes.main_room_builds, 1);
        EXPECT_TRUE(d.errors().empty()) << d.errors().front();
    }

private:
    static host::Options with_registry(host::Options o, const LaunchScenes& s) {
        o.registry = &s.registry;
        return o;
    }
};

// The shown pages among the six, in their order.
inline std::string shown_pages(const drive::Driver& d) {
    std::string out;
    for (const char* p : pages)
        if (d.shown(p)) out += (out.empty() ? "" : " ") + std::string(p);
    return out;
}

}  // namespace launch_test
