#include "platform/runtime/scene_registry.h"

#include "platform/runtime/runtime.h"

namespace engine {

Object& SceneBuilder::object(std::string name, Object* parent) { return rt_.create(std::move(name), parent); }

void SceneRegistry::add(std::string name, SceneBuildFn build) {
    if (builders_.find(name) == builders_.end()) order_.push_back(name);
    builders_.insert_or_assign(std::move(name), std::move(build));
}

const SceneBuildFn* SceneRegistry::find(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace engine
