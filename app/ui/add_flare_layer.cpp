/*
 * Waits a second, then adds the flare layer to the rig's centre eye camera, or to the main camera
 * when that one is missing or not shown.
 */
#include "app/ui/add_flare_layer.h"

#include "app/ui/rig_part.h"
#include "platform/ui.h"
#include "platform/vr_input.h"

namespace app {

engine::Routine add_flare_layer::show_flares() {
    co_await engine::seconds(1);
    engine::Object* camera = rig_part(runtime(), engine::rig_names::centre_eye_camera);
    if (!camera || !camera->shown()) camera = runtime().find(engine::rig_names::main_camera);
    if (camera) camera->add<engine::LensFlareLayer>();
}

}  // namespace app
