/*
 * Takes an application's objects from creation through waking, beginning and per-frame hooks to
 * destruction. `objects_` owns them, while the name index, component lists and queues hold raw
 * pointers that must be dropped before an object is freed. `destroy()` and scene requests only
 * queue work for `end_of_frame()`, so an object outlives the hook that destroys it. Component
 * hooks, pumps and queued jobs run through `guard()`, so one that throws is logged and the rest
 * still run.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>

#include "platform/config.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace engine {

void throw_null_reference(const char* what) { throw NullReference(std::string("NullReferenceException: ") + what); }

// `e` must hold an exception, since rethrowing a null pointer is undefined.
void report_exception(Log& log, std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        log.error(ex.what());
    } catch (...) {
        log.error("An unknown error ended a callback");
    }
}

// ---- Scenes ----

void Scenes::load(std::string_view name) { requests_.push_back({std::string(name), LoadMode::single}); }
void Scenes::load_additive(std::string_view name) { requests_.push_back({std::string(name), LoadMode::additive}); }

void Scenes::on_loaded(Component& owner, std::function<void(const std::string&, LoadMode)> fn) {
    listeners_.push_back({&owner, std::move(fn)});
}

// ---- Runtime ----

namespace {
const SceneRegistry& empty_registry() {
    static const SceneRegistry r;
    return r;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : data_folder_(std::move(options.data_folder)),
      registry_(options.registry ? options.registry : &empty_registry()),
      config_(options.config ? std::move(options.config) : std::make_shared<const Config>()),
      date_source_(system_local_time),
      random_(options.seed) {
    std::filesystem::create_directories(data_folder_);
    settings_ = std::make_unique<Settings>(data_folder_ / "settings.json", log_);
}

Runtime::~Runtime() {
    settings_->flush();
    // Routines, listeners and services go before the objects, as routines and listeners point at
    // components. A component's destructor can therefore no longer find a service.
    scheduler_.clear();
    scenes_.listeners_.clear();
    services_.clear();
    objects_.clear();
}

Object& Runtime::create(std::string name, Object* parent) {
    auto obj = std::make_shared<Object>(*this, std::move(name), next_serial_++);
    Object& ref = *obj;
    objects_.push_back(std::move(obj));
    index_name(ref);
    if (parent) ref.set_parent(parent, false);
    return ref;
}

void Runtime::index_name(Object& obj) {
    auto& list = names_[obj.name()];
    // Sorting by serial makes `find()` return the oldest match even for an object indexed late:
    // serial 5 entering a list of 2 and 7 lands between them.
    auto at = std::upper_bound(list.begin(), list.end(), &obj,
                               [](const Object* a, const Object* b) { return a->serial() < b->serial(); });
    list.insert(at, &obj);
}

// Looks the list up by the current name, so a rename must call this before the name changes. Empty
// lists are dropped so that unused names don't pile up.
void Runtime::unindex_name(Object& obj) {
    auto it = names_.find(obj.name());
    if (it == names_.end()) return;
    std::erase(it->second, &obj);
    if (it->second.empty()) names_.erase(it);
}

Object* Runtime::find(std::string_view name) const {
    auto it = names_.find(std::string(name));
    if (it == names_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->shown() && !o->marked_for_destroy()) return o;
    return nullptr;
}

std::vector<Object*> Runtime::roots() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->parent() && !o->marked_for_destroy()) out.push_back(o.get());
    return out;
}

// The flag goes on the root because a single-mode load looks at roots only, so the whole tree
// around `obj` stays.
void Runtime::keep_alive(Object& obj) { obj.root().kept_ = true; }

void Runtime::destroy(Object& obj) {
    if (obj.marked_) return;
    mark_destroyed(obj);
    to_destroy_.push_back(&obj);
}

// Takes the tree out of use at once: names, routines and invocations go now, hooks and memory in
// `free_destroyed()`. A child already marked was handled by its own `destroy()`.
void Runtime::mark_destroyed(Object& obj) {
    obj.marked_ = true;
    unindex_name(obj);
    for (auto& c : obj.components_) {
        scheduler_.stop_owned_by(*c);
        scheduler_.cancel_invokes(*c);
    }
    for (Object* child : obj.children_)
        if (!child->marked_) mark_destroyed(*child);
}

// Batches nest, and only the outermost one wakes what was held. The count is also lowered on a
// throw, or later components would be held back for good.
void Runtime::batch(const std::function<void()>& build) {
    ++batch_depth_;
    try {
        build();
    } catch (...) {
        --batch_depth_;
        throw;
    }
    if (--batch_depth_ > 0) return;
    // Taken out first because a wake may attach components or open a batch of its own. Each is
    // checked again, as an earlier wake may have destroyed or hidden it; a hidden one wakes later
    // through `activation_changed()`.
    auto held = std::move(held_wakes_);
    held_wakes_.clear();
    for (Component* c : held)
        if (!c->woken_ && !c->dying_ && c->object().shown() && !c->object().marked_for_destroy()) wake(*c);
}

void Runtime::on_component_attached(Component& c) {
    components_.push_back(&c);
    if (c.wants_frame_) frame_list_.push_back(&c);
    if (c.wants_late_frame_) late_list_.push_back(&c);
    if (!c.object().shown() || c.object().marked_for_destroy()) return;
    if (batch_depth_ > 0)
        held_wakes_.push_back(&c);
    else
        wake(c);
}

void Runtime::wake(Component& c) {
    // Set before the hook, so that an activation change inside `wake()` doesn't wake the component
    // a second time.
    c.woken_ = true;
    guard([&] { c.wake(); });
    if (c.object().marked_for_destroy()) return;  // destroyed during its wake: it never begins
    report_active(c);
}

// Compares the present state with the last one reported, so a hook fires only on a change.
// Toggling before the first begin can queue a component twice; `begin_pending()` drops the repeat.
void Runtime::report_active(Component& c) {
    const bool active = c.active_and_enabled();
    if (active && !c.was_active_) {
        c.was_active_ = true;
        guard([&] { c.on_enabled(); });
        if (!c.begun_) pending_begin_.push_back(&c);
    } else if (!active && c.was_active_) {
        c.was_active_ = false;
        guard([&] { c.on_disabled(); });
    }
}

void Runtime::activation_changed(Object& obj) {
    if (obj.marked_) return;
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        // Hiding ends routines for good, while timed invocations keep running.
        if (!obj.shown()) scheduler_.stop_owned_by(c);
        if (!c.woken_) {
            if (!obj.shown()) continue;
            if (batch_depth_ > 0) {
                if (std::find(held_wakes_.begin(), held_wakes_.end(), &c) == held_wakes_.end()) held_wakes_.push_back(&c);
            } else {
                wake(c);
            }
        } else {
            report_active(c);
        }
    }
}

void Runtime::begin_pending() {
    // A component activated by another's `begin()` lands in the emptied queue and begins next
    // frame.
    auto pending = std::move(pending_begin_);
    pending_begin_.clear();
    for (Component* c : pending) {
        if (c->dying_ || c->begun_) continue;
        if (!c->active_and_enabled()) continue;  // queued again at its next activation
        c->begun_ = true;
        guard([&] { c->begin(); });
    }
}

void Runtime::run_hook(std::vector<Component*>& list, void (Component::*hook)()) {
    // The count is fixed so that components attached by a hook wait for the next frame. State is
    // checked just before each call, so one disabled by an earlier hook is skipped at once.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->begun_ || !c->active_and_enabled()) continue;
        guard([&] { (c->*hook)(); });
    }
}

void Runtime::frame(float dt) {
    time_.delta = dt;
    time_.exact_time += dt;
    time_.time = static_cast<float>(time_.exact_time);
    // The first frame seeds the average, so the counter may rise only afterwards. Later, 0.02
    // followed by a frame of 0.03 gives 0.018 + 0.003 = 0.021.
    time_.smooth_delta = time_.frame == 0 ? dt : time_.smooth_delta * 0.9f + dt * 0.1f;
    ++time_.frame;
    time_.since_scene_load = static_cast<float>(time_.exact_time - scene_loaded_at_);

    begin_pending();
    for (std::size_t i = 0; i < pumps_.size(); ++i) guard(pumps_[i]);
    run_hook(frame_list_, &Component::frame);
    scheduler_.run_due_invokes();
    scheduler_.resume_due();
    for (std::size_t i = 0; i < animation_steps_.size(); ++i) guard(animation_steps_[i]);
    run_hook(late_list_, &Component::late_frame);
    end_of_frame();
}

void Runtime::end_of_frame() {
    auto jobs = std::move(layout_jobs_);
    layout_jobs_.clear();
    for (auto& job : jobs) guard(job);
    free_destroyed();
    process_scene_loads();
    settings_->flush();
}

void Runtime::free_destroyed() {
    if (to_destroy_.empty()) return;
    // Hooks may destroy more objects, which land in the emptied queue and take another pass.
    while (!to_destroy_.empty()) {
        auto batch = std::move(to_destroy_);
        to_destroy_.clear();
        std::vector<Object*> dying;
        for (Object* root : batch) {
            std::vector<Object*> stack{root};
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                dying.push_back(o);
                for (Object* c : o->children_) stack.push_back(c);
            }
        }
        // The hooks of a pass run before its components are marked as dying, and nothing is freed
        // until the end, so hooks can still reach each other's objects. A component that never
        // woke gets no `destroyed()`.
        for (Object* o : dying)
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.was_active_) {
                    c.was_active_ = false;
                    guard([&] { c.on_disabled(); });
                }
                if (c.woken_) guard([&] { c.destroyed(); });
            }
        for (Object* o : dying)
            for (auto& c : o->components_) c->dying_ = true;
        for (Object* root : batch)
            if (root->parent_ && !root->parent_->marked_) std::erase(root->parent_->children_, root);
    }
    // These filters read `dying_` through raw pointers, so they must come before `objects_` lets
    // go of the memory.
    auto not_dying = [](std::vector<Component*>& list) {
        std::erase_if(list, [](Component* c) { return c->dying_; });
    };
    not_dying(components_);
    not_dying(frame_list_);
    not_dying(late_list_);
    not_dying(pending_begin_);
    not_dying(held_wakes_);
    scheduler_.purge_dying();
    std::erase_if(scenes_.listeners_, [](const Scenes::Listener& l) { return l.owner->dying_; });
    std::erase_if(objects_, [](const std::shared_ptr<Object>& o) { return o->marked_; });
}

void Runtime::process_scene_loads() {
    auto requests = std::move(scenes_.requests_);
    scenes_.requests_.clear();
    for (const auto& r : requests) {
        if (!registry_->contains(r.name)) {
            log_.error("Scene \"" + r.name + "\" cannot be loaded: no scene of that name is registered");
            continue;
        }
        if (r.mode == LoadMode::single) {
            for (const auto& o : objects_)
                if (!o->parent_ && !o->kept_ && !o->marked_) destroy(*o);
            // The old scene's hooks run here, before the new builder, and still see the old active
            // name.
            free_destroyed();
            if (gazed_.expired()) gazed_.reset();
            scenes_.active_ = r.name;
            scene_loaded_at_ = time_.exact_time;
            time_.since_scene_load = 0;
        }
        build_scene(r.name, r.mode);
    }
}

void Runtime::build_scene(const std::string& name, LoadMode mode) {
    SceneBuilder builder(*this, name);
    const SceneBuildFn& build = *registry_->find(name);
    guard([&] { batch([&] { build(builder); }); });
    // A copy, as a listener may register more. Components woken by this build are already in it
    // and hear of their own scene.
    const auto listeners = scenes_.listeners_;
    for (const auto& l : listeners)
        if (!l.owner->dying_ && !l.owner->object().marked_for_destroy()) guard([&] { l.fn(name, mode); });
}

Object* Runtime::copy(Object& original, Object* parent) {
    if (!original.recipe()) {
        log_.error("The object \"" + original.name() + "\" cannot be copied: it was not built from a recipe");
        return nullptr;
    }
    Object* made = nullptr;
    // The batch holds wakes back until the copied state is in place.
    batch([&] {
        Object& c = original.recipe()(*this, parent);
        std::function<void(const Object&, Object&)> copy_state = [&](const Object& from, Object& to) {
            to.transform().set_local_position(from.transform().local_position());
            to.transform().set_local_rotation(from.transform().local_rotation());
            to.transform().set_local_scale(from.transform().local_scale());
            // Parts are paired by position up to the shorter list: with three components against
            // two, the third is skipped. A pair of different classes is skipped too.
            const std::size_t n = std::min(from.components().size(), to.components().size());
            for (std::size_t i = 0; i < n; ++i) {
                const Component& a = *from.components()[i];
                Component& b = *to.components()[i];
                if (typeid(a) == typeid(b)) b.copy_state_from(a);
            }
            const std::size_t k = std::min(from.children().size(), to.children().size());
            for (std::size_t i = 0; i < k; ++i) copy_state(*from.children()[i], *to.children()[i]);
        };
        copy_state(original, c);
        c.set_name(original.name() + "(Clone)");
        made = &c;
    });
    return made;
}

// Exit callbacks run while `gazed_` still holds the old target, enter callbacks once it holds the
// new one. The weak pointer lets a target be freed while gazed at.
void Runtime::gaze(Object* target) {
    auto old = gazed_.lock();
    if (old.get() == target) return;
    auto fire = [&](Object* o, std::vector<std::function<void()>> GazeTarget::*list) {
        if (!o || o->marked_for_destroy() || !o->shown()) return;
        if (auto* t = o->get<GazeTarget>(); t && t->enabled())
            for (const auto& fn : t->*list) guard(fn);
    };
    fire(old.get(), &GazeTarget::on_exit);
    gazed_ = target ? target->weak_from_this() : std::weak_ptr<Object>{};
    fire(target, &GazeTarget::on_enter);
}

void Runtime::gaze_click() {
    auto target = gazed_.lock();
    if (!target || target->marked_for_destroy() || !target->shown()) return;
    if (auto* t = target->get<GazeTarget>(); t && t->enabled())
        for (const auto& fn : t->on_click) guard(fn);
    if (auto* b = target->get<Button>()) b->click();
}

Object* Runtime::gazed() const {
    auto g = gazed_.lock();
    return g && !g->marked_for_destroy() ? g.get() : nullptr;
}

}  // namespace engine
