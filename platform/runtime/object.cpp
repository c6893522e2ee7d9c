/*
 * Keeps an object's name, visibility and place in the tree in step with the runtime. Visibility is
 * derived from the object's own flag and its parent's state, so changes travel from parent to
 * child and are reported to the runtime on the way. Re-parenting and activation both end in
 * refresh_shown, which does nothing where the result is unchanged.
 */
#include "platform/runtime/object.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace engine {

Object::Object(Runtime& rt, std::string name, std::uint64_t serial)
    : runtime_(rt), name_(std::move(name)), serial_(serial) {}

Object::~Object() = default;

void Object::set_name(std::string name) {
    if (name == name_) return;
    // The runtime receives only the object, so the old entry must go while name_ still holds the
    // old name.
    if (!marked_) runtime_.unindex_name(*this);
    name_ = std::move(name);
    if (!marked_) runtime_.index_name(*this);
}

void Object::set_active(bool active) {
    if (active == active_self_) return;
    active_self_ = active;
    refresh_shown();
}

void Object::refresh_shown() {
    const bool now = active_self_ && (!parent_ || parent_->shown_);
    if (now == shown_) return;
    // Stored before the hooks run, so they and the children see the new state.
    shown_ = now;
    runtime_.activation_changed(*this);
    const auto kids = children_;  // hooks may add children
    for (Object* c : kids) c->refresh_shown();
}

void Object::set_parent(Object* parent, bool keep_world_pose) {
    // Parenting to itself or a descendant would form a loop, and root() would never return.
    if (parent == parent_ || parent == this || (parent && parent->is_descendant_of(*this))) return;
    // The world pose must be read before relinking, because afterwards it would be computed
    // against the new parent.
    const Vec3 pos = transform_.position();
    const Quat rot = transform_.rotation();
    const Vec3 scale = transform_.lossy_scale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keep_world_pose) {
        transform_.set_position(pos);
        transform_.set_rotation(rot);
        // World scale 3 under a parent of scale 2 gives local scale 1.5; a zero parent axis gives
        // 0 instead of a division by zero.
        const Vec3 ps = parent_ ? parent_->transform_.lossy_scale() : Vec3::one();
        transform_.set_local_scale({ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0,
                                    ps.z != 0 ? scale.z / ps.z : 0});
    }
    refresh_shown();
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

// Walks one path part at a time, so "a/b" looks for b among the children of the first a. An empty
// path yields the object itself.
Object* Object::child(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const auto& kids = at->children_;
        auto it = std::find_if(kids.begin(), kids.end(), [&](const Object* c) { return c->name_ == part; });
        if (it == kids.end()) return nullptr;
        at = *it;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

bool Object::is_descendant_of(const Object& ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void Object::attach(std::unique_ptr<Component> c, bool wants_frame, bool wants_late_frame) {
    // The back pointers must be set before the runtime is told, since it may use the component
    // straight away.
    c->object_ = this;
    c->runtime_ = &runtime_;
    c->wants_frame_ = wants_frame;
    c->wants_late_frame_ = wants_late_frame;
    Component& ref = *c;
    components_.push_back(std::move(c));
    runtime_.on_component_attached(ref);
}

}  // namespace engine
