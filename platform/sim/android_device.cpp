#include "platform/sim/android_device.h"

#include "platform/scene.h"

namespace engine::sim {

std::shared_ptr<SimAndroid> install_android(Runtime& rt, std::filesystem::path working_dir) {
    auto a = std::make_shared<SimAndroid>(std::move(working_dir));
    rt.provide<Android>(a);
    return a;
}

}  // namespace engine::sim
