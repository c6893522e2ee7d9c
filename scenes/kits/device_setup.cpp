#include "scenes/kits/device_setup.h"

namespace kits {

void device_setup(engine::SceneBuilder&) {}

}  // namespace kits
