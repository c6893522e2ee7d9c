// Scene names and the builders that lay each scene out.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/ref.h"

namespace engine {

class Runtime;
class Object;
class Component;

// Whether a scene may leave a reference it wires pointing at nothing.
enum class Wiring { required, optional };

// What a builder gets: the runtime and the name the scene is loaded under. Objects made while a
// scene is built wake together once the builder is done, so fields set by the builder are in
// place before any component wakes.
class SceneBuilder {
public:
    SceneBuilder(Runtime& rt, std::string name) : rt_(rt), name_(std::move(name)) {}
    Runtime& runtime() const { return rt_; }
    const std::string& name() const { return name_; }
    Object& object(std::string name, Object* parent = nullptr);

    // Sets `field`, a reference of `owner` set in the scene, to `target`. A required reference is
    // recorded under `field_name`, so that `unwired_references` can name it when it points at
    // nothing once the scene has run.
    template <class T>
    void wire(Component& owner, Ref<T>& field, std::string field_name, std::type_identity_t<Ref<T>> target,
              Wiring wiring = Wiring::required) {
        field = std::move(target);
        if (wiring == Wiring::required) declare(owner, std::move(field_name), [&field] { return bool(field); });
    }
    // The same for element `index` of an array of references, recorded as "field_name[index]".
    template <class Array>
    void wire(Component& owner, Array& field, std::string_view field_name, std::size_t index,
              std::type_identity_t<typename Array::value_type> target) {
        wire(owner, field[index], std::string(field_name) + "[" + std::to_string(index) + "]", std::move(target));
    }

private:
    void declare(Component& owner, std::string field_name, std::function<bool()> resolves);

    Runtime& rt_;
    std::string name_;
};

// The required references wired by scene builders that point at nothing while their owner
// lives, one line each: `scene: object (component type) field`.
std::vector<std::string> unwired_references(Runtime& rt);

using SceneBuildFn = std::function<void(SceneBuilder&)>;

class SceneRegistry {
public:
    void add(std::string name, SceneBuildFn build);
    const SceneBuildFn* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // In registration order.
    const std::vector<std::string>& names() const { return order_; }

private:
    std::map<std::string, SceneBuildFn, std::less<>> builders_;
    std::vector<std::string> order_;
};

}  // namespace engine
