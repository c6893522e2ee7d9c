/*
 * Checks what the app's scenes do with the device at startup: asking for the microphone, choosing
 * a storage folder, setting eye resolution and pointer, and showing controller objects with the
 * usage tracker. Each case first arranges the simulated device, files and settings, then starts a
 * scene and reads back the result. The order matters, because the checked work is done as the
 * scene starts. File cases use the driver's working directory as the root of the device's storage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/settings.h"
#include "tests/app/launch/launch_scenes.h"

using launch_test::Launch;

namespace {

constexpr const char* microphone = engine::permissions::record_audio;

TEST(MicrophonePermission, IsAskedForOnceAndNeverAgain) {
    struct Case { const char* name; bool granted; bool asked_before; bool requests; int flag; };
    // A request is made only when the permission is neither granted nor asked for before. An
    // existing grant also leaves the flag unwritten, so a user who has never been asked is not
    // recorded as asked.
    const Case cases[] = {
        {"first launch", false, false, true, 1},
        {"already granted", true, false, false, 0},
        {"asked before and declined", false, true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l;
        auto& d = l.d;
        if (c.granted) d.android().granted.insert(microphone);
        if (c.asked_before) d.settings().set_int("permission_microphone_asked", 1);
        l.begin();
        EXPECT_EQ(d.android().requested, c.requests ? std::vector<std::string>{microphone} : std::vector<std::string>{});
        EXPECT_EQ(d.settings().get_int("permission_microphone_asked"), c.flag);
        // get_int gives 0 for a missing key too, so the key's presence is checked separately.
        EXPECT_EQ(d.settings().has("permission_microphone_asked"), c.flag == 1);
    }
}

TEST(StorageFolder, IsMadeOnTheFirstStorageRootFound) {
    struct Case {
        const char* name;
        std::vector<const char*> folders;
        std::vector<const char*> files;
        bool on_android;
        const char* expected;   // "" when nothing is made or stored
    };
    // mnt/sdcard is tried before the other two roots, whatever order the folders are made in. When
    // mnt/sdcard and sdcard are plain files they are passed over, and the search goes on to
    // storage/sdcard0. An existing Rostrava folder is accepted and stored as if it had just been
    // made.
    const Case cases[] = {
        {"only the second card", {"storage/sdcard1"}, {}, true, "storage/sdcard1/Rostrava"},
        {"first candidate wins", {"storage/sdcard0", "sdcard", "mnt/sdcard"}, {}, true, "mnt/sdcard/Rostrava"},
        {"a file is no root", {"storage/sdcard0"}, {"mnt/sdcard", "sdcard"}, true, "storage/sdcard0/Rostrava"},
        {"folder already there", {"sdcard/Rostrava"}, {}, true, "sdcard/Rostrava"},
        {"no storage", {}, {}, true, ""},
        {"not on a device", {"sdcard"}, {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l;
        auto& d = l.d;
        const auto root = d.working_directory();
        for (const char* f : c.folders) std::filesystem::create_directories(root / f);
        for (const char* f : c.files) {
            // A file such as mnt/sdcard needs its parent mnt to exist before it can be written.
            std::filesystem::create_directories((root / f).parent_path());
            std::ofstream(root / f) << "x";
        }
        d.android().on_android = c.on_android;
        l.begin();
        if (*c.expected) {
            EXPECT_EQ(d.settings().get_string("internal_storage_location"), c.expected);
            EXPECT_TRUE(std::filesystem::is_directory(root / c.expected));
        } else {
            EXPECT_FALSE(d.settings().has("internal_storage_location"));
            // Off the device sdcard does exist, so this shows that the step was skipped and did
            // not merely fail to find a root.
            for (const char* f : c.folders) EXPECT_FALSE(std::filesystem::exists(root / f / "Rostrava"));
        }
        // The message after << is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(d.errors().empty()) << d.errors().front();
    }
}

TEST(StorageFolder, FailureToCreateIsLoggedAndNothingStored) {
    Launch l;
    auto& d = l.d;
    std::filesystem::create_directories(d.working_directory() / "sdcard");
    // A plain file already holds the folder's name, so the root is found but the directory cannot
    // be created.
    std::ofstream(d.working_directory() / "sdcard" / "Rostrava") << "a file in the way";
    l.begin();
    EXPECT_FALSE(d.settings().has("internal_storage_location"));
    ASSERT_EQ(d.errors().size(), 1u);
    EXPECT_NE(d.errors()[0].find("sdcard/Rostrava"), std::string::npos);
}

TEST(DeviceSetup, EyeResolutionAndPointerFollowTheHeadset) {
    struct Case { const char* device; bool gaze_pointer; };
    // An empty name means no headset is loaded; it keeps the gaze pointer just as cardboard does,
    // and only daydream hides it.
    const Case cases[] = {{"", true}, {"cardboard", true}, {"daydream", false}};
    for (const auto& c : cases) {
        for (const char* scene : {"intro_scene", "main_room_1"}) {
            SCOPED_TRACE(std::string(c.device) + " in " + scene);
            Launch l({.vr_device = c.device});
            auto& d = l.d;
            l.begin(scene);
            EXPECT_FLOAT_EQ(d.vr().eye_texture_scale(), 1.4f);
            EXPECT_EQ(d.shown("GazePointer"), c.gaze_pointer);
            EXPECT_TRUE(d.shown("CameraRig"));
        }
    }
}

// The shown objects named `name` among the roots.
int shown_roots_named(drive::Driver& d, const std::string& name) {
    // Counts instead of asking whether one is shown, since a duplicate tracker would otherwise
    // pass unnoticed.
    int n = 0;
    for (const engine::Object* o : d.rt().roots())
        if (o->name() == name && o->shown()) ++n;
    return n;
}

TEST(ControllerHeadset, ShowsItsObjectsAndStartsTheTrackerOnlyWhenNoneRuns) {
    struct Case {
        const char* name;
        const char* device;
        bool tracker_from_earlier_scene;
        bool controller_objects;
        int trackers, stats;
    };
    const Case cases[] = {
        {"gaze viewer", "cardboard", false, false, 0, 0},
        {"controller, no tracker yet", "daydream", false, true, 1, 1},
        {"controller, tracker kept from earlier", "daydream", true, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l({.vr_device = c.device});
        auto& d = l.d;
        // Stands in for a tracker carried over from an earlier scene; keep_alive lets it survive
        // the load below. One tracker is then expected either way, and the absence of app_stats
        // shows that no second set was created.
        if (c.tracker_from_earlier_scene) d.rt().keep_alive(d.rt().create("app_analysis"));
        d.load("main_room_1");
        d.run_frames(1);
        EXPECT_EQ(d.shown("oculus_go_obj"), c.controller_objects);
        EXPECT_EQ(shown_roots_named(d, "app_analysis"), c.trackers);
        EXPECT_EQ(shown_roots_named(d, "app_stats"), c.stats);
        EXPECT_TRUE(d.errors().empty()) << d.errors().front();
    }
}

}  // namespace
