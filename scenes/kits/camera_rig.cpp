/*
 * Builds the viewpoint as one chain of nested objects, so that moving or turning the rig carries
 * the camera and its pointer along.
 */
#include "scenes/kits/camera_rig.h"

#include "app/launch/vr_mouse_look.h"
#include "platform/ui.h"
#include "platform/vr_input.h"

namespace kits {

engine::Object& camera_rig(engine::SceneBuilder& s, engine::Vec3 position) {
    namespace names = engine::rig_names;
    engine::Object& rig = s.object(names::rig);
    // Just the rig takes the caller's position; the pointer's offset below is local to the eye.
    rig.transform().set_local_position(position);
    rig.add<app::VRMouseLook>();
    engine::Object& space = s.object("TrackingSpace", &rig);
    engine::Object& eye = s.object(names::centre_eye_camera, &space);
    eye.add<engine::Camera>().main = true;
    engine::Object& pointer = s.object(names::gaze_pointer, &eye);
    pointer.transform().set_local_position({0, 0, 2});
    s.object(names::reticle, &pointer).add<engine::Renderer>();
    return rig;
}

}  // namespace kits
