/*
 * Keeps scene builders by name and, per runtime, a list of the required references those builders
 * wired. `unwired_references()` walks that list and names the ones that point at nothing.
 */
#include "platform/runtime/scene_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/runtime/runtime.h"

namespace engine {
namespace {

struct DeclaredReference {
    std::string scene;
    Ref<Component> owner;
    std::string field;
    // Reads the field; valid only while the owner lives.
    std::function<bool()> resolves;
};

struct DeclaredReferences {
    std::vector<DeclaredReference> list;
};

std::string type_name(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // `__cxa_demangle` allocates with malloc, hence `std::free`. If it fails, the mangled name is
    // returned.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               &std::free);
    return status == 0 ? readable.get() : mangled;
}

}  // namespace

Object& SceneBuilder::object(std::string name, Object* parent) { return rt_.create(std::move(name), parent); }

void SceneBuilder::declare(Component& owner, std::string field_name, std::function<bool()> resolves) {
    PerRuntime<DeclaredReferences>::of(rt_).list.push_back({name_, owner, std::move(field_name), std::move(resolves)});
}

std::vector<std::string> unwired_references(Runtime& rt) {
    std::vector<std::string> gaps;
    for (const DeclaredReference& d : PerRuntime<DeclaredReferences>::of(rt).list) {
        const Component* owner = d.owner.get();
        // The owner is tested first because `resolves` reads a field inside it.
        if (owner && !d.resolves())
            gaps.push_back(d.scene + ": " + owner->object().name() + " (" + type_name(*owner) + ") " + d.field);
    }
    return gaps;
}

void SceneRegistry::add(std::string name, SceneBuildFn build) {
    // Adding a name again replaces its builder and keeps its first place in the order. The copy
    // into `order_` has to come before `name` is moved from.
    if (builders_.find(name) == builders_.end()) order_.push_back(name);
    builders_.insert_or_assign(std::move(name), std::move(build));
}

const SceneBuildFn* SceneRegistry::find(std::string_view name) const {
    // The pointer returned stays valid while other scenes are added, as map nodes don't move.
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace engine
