// Scene objects: a name, an active flag, a place in the hierarchy, a transform and components.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/transform.h"

namespace engine {

class Runtime;
class Object;

// Builds an object afresh (used to copy it): returns the new root.
using Recipe = std::function<Object&(Runtime&, Object* parent)>;

// A node of the scene tree. It owns its components, while the links to parent and children are
// plain pointers that own nothing. Objects must be held by a shared_ptr, because Ref detects a
// destroyed object through weak_from_this.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(Runtime& rt, std::string name, std::uint64_t serial);
    // Children, components and the transform refer to the object by address, so it can be neither
    // copied nor moved; a recipe builds a copy instead.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& name() const { return name_; }
    void set_name(std::string name);
    std::uint64_t serial() const { return serial_; }
    Runtime& runtime() const { return runtime_; }

    // The object's own switch, which can be true while a hidden ancestor keeps shown() false.
    bool active_self() const { return active_self_; }
    bool shown() const { return shown_; }
    void set_active(bool active);
    bool marked_for_destroy() const { return marked_; }

    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // With keep_world_pose false the local values stay as they are, so the object's place in the
    // world follows the new parent.
    void set_parent(Object* parent, bool keep_world_pose = true);
    Object& root();
    // A child by a '/'-separated path; hidden children are found too.
    Object* child(std::string_view path) const;
    bool is_descendant_of(const Object& ancestor) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T& add(Args&&... args);
    // Returns the first match in the order of attachment, or null. T may be a base class or
    // interface, as the match is a dynamic_cast.
    template <class T>
    T* get() const;
    // The first T on this object or below it (depth first, in child order).
    template <class T>
    T* get_in_children(bool include_hidden = true) const;
    template <class T>
    std::vector<T*> get_all_in_children(bool include_hidden = true) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void set_recipe(Recipe r) { recipe_ = std::move(r); }
    const Recipe& recipe() const { return recipe_; }

private:
    friend class Runtime;
    void attach(std::unique_ptr<Component> c, bool wants_frame, bool wants_late_frame);
    void refresh_shown();

    Runtime& runtime_;
    std::string name_;
    std::uint64_t serial_;
    bool active_self_ = true;
    // Cached combination of active_self_ and the parent's shown_. Change it through refresh_shown,
    // or the runtime and the children miss the change.
    bool shown_ = true;
    // While this is set, set_name no longer touches the runtime's name index.
    bool marked_ = false;
    bool kept_ = false;
    int layer_ = 0;
    // Must agree with the parent's children_ list; set_parent changes both together.
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Transform transform_{*this};
    // Declared after the name and transform so that it is destroyed before them, which lets a
    // component's destructor still read both.
    std::vector<std::unique_ptr<Component>> components_;
    Recipe recipe_;
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    // A hook counts as wanted when some class between Component and T overrides it.
    constexpr bool wants_frame = !std::is_same_v<decltype(&T::frame), void (Component::*)()>;
    // A member that T merely inherits from Component keeps the type void (Component::*)(), while
    // an override names its own class. The hooks must therefore be accessible here and not
    // overloaded, or this does not compile.
    constexpr bool wants_late = !std::is_same_v<decltype(&T::late_frame), void (Component::*)()>;
    attach(std::move(c), wants_frame, wants_late);
    return ref;
}

template <class T>
T* Object::get() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Object::get_in_children(bool include_hidden) const {
    // A hidden object ends the search for its whole branch, since nothing below it can be shown.
    if (!include_hidden && !shown_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (const Object* child : children_)
        if (auto* t = child->get_in_children<T>(include_hidden)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::get_all_in_children(bool include_hidden) const {
    std::vector<T*> out;
    if (!include_hidden && !shown_) return out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    // Each child's whole subtree comes before the next sibling: a root with children B and D,
    // where B holds C, yields root, B, C, D.
    for (const Object* child : children_) {
        auto more = child->get_all_in_children<T>(include_hidden);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

}  // namespace engine
