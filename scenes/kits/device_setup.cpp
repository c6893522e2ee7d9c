/*
 * Prepares the device in two steps: a basic set of components on one object, and a fuller set that
 * adds the parts depending on the headset. The fuller one calls the basic one itself, so a scene
 * calls one or the other, not both.
 */
#include "scenes/kits/device_setup.h"

#include "app/launch/change_eye_res.h"
#include "app/launch/check_headset_type.h"
#include "app/launch/create_internal_folders.h"
#include "app/launch/daydream_headset.h"
#include "app/launch/permissions_user.h"
#include "scenes/kits/usage_tracker.h"
#include "speech/app_time/app_stats.h"
#include "speech/app_time/app_time_days_row.h"

namespace kits {

void device_components(engine::SceneBuilder& s) {
    engine::Object& device = s.object("device_setup");
    device.add<app::permissions_user>();
    device.add<app::create_internal_folders>();
    device.add<app::change_eye_res>();
    device.add<app::check_headset_type>();
}

DeviceObjects device_setup(engine::SceneBuilder& s) {
    device_components(s);
    // The braces evaluate in order, so the objects are made from left to right. The second is the
    // usage tracker's own object, not a new one.
    DeviceObjects made{s.object("oculus_go_obj"), kits::usage_tracker(s).object(), s.object("app_stats")};
    // The members are references, so this switches off the scene's objects themselves; the headset
    // component gets all three inactive.
    for (engine::Object* o : {&made.oculus_go_obj, &made.app_analysis, &made.app_stats}) o->set_active(false);
    made.app_stats.add<speech::app_stats>();
    s.object("app_time_days_row").add<speech::app_time_days_row>();
    auto& headset = s.object("daydream_headset").add<app::daydream_headset>();
    s.wire(headset, headset.oculus_go_obj, "oculus_go_obj", made.oculus_go_obj);
    s.wire(headset, headset.app_analysis, "app_analysis", made.app_analysis);
    s.wire(headset, headset.app_stats, "app_stats", made.app_stats);
    return made;
}

}  // namespace kits
