/*
 * Checks which camera, if any, carries a lens flare layer once the loaded component has run for
 * about a second. Each table row builds a fresh scene with an optional rig camera, shown or
 * hidden, and an optional plain main camera. The names of the flared cameras are then compared
 * just before and just after the one-second mark.
 */
#include <gtest/gtest.h>

#include "app/ui/add_flare_layer.h"
#include "platform/ui.h"
#include "platform/vr_input.h"
#include "drive/driver.h"

namespace {

namespace names = engine::rig_names;

TEST(AddFlareLayer, GoesOnTheRigCameraOrElseTheMainCameraAfterOneSecond) {
    struct Case { const char* name; bool rig, rig_camera_shown, main_camera; const char* expected; };
    const Case cases[] = {
        {"rig camera", true, true, true, names::centre_eye_camera},
        {"rig camera hidden", true, false, true, names::main_camera},
        {"plain main camera", false, false, true, names::main_camera},
        {"no camera at all", false, false, false, ""},
        {"only a hidden rig camera", true, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drive::Driver d;
        auto& rt = d.rt();
        std::vector<engine::Object*> cameras;
        if (c.rig) {
            engine::Object& space = rt.create("TrackingSpace", &rt.create(names::rig));
            engine::Object& eye = rt.create(names::centre_eye_camera, &space);
            // The rig camera is flagged main even when it is hidden, so the hidden rows show that
            // the flag alone does not earn it the layer.
            eye.add<engine::Camera>().main = true;
            eye.set_active(c.rig_camera_shown);
            cameras.push_back(&eye);
        }
        if (c.main_camera) {
            engine::Object& cam = rt.create(names::main_camera);
            cam.add<engine::Camera>();
            cameras.push_back(&cam);
        }
        d.load_fixture<app::add_flare_layer>("flares");
        // Joins the names of all flared cameras, so a layer on both cameras gives two names and
        // fails against the single expected one.
        auto flared = [&] {
            std::string out;
            for (engine::Object* o : cameras)
                if (o->get<engine::LensFlareLayer>()) out += o->name();
            return out;
        };
        d.run_for(0.9f);
        EXPECT_EQ(flared(), "");
        d.run_for(0.2f);
        EXPECT_EQ(flared(), c.expected);
        EXPECT_TRUE(d.errors().empty());
    }
}

}  // namespace
