// One running application: its objects, scenes, clock, scheduler, settings and back-ends.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/runtime/log.h"
#include "platform/runtime/object.h"
#include "platform/runtime/random.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/scene_registry.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/time.h"

namespace engine {

class Settings;
class Config;
class GazeTarget;

enum class LoadMode { single, additive };

// Scene loading, as components see it. Loads take effect at the end of the frame that asks.
class Scenes {
public:
    explicit Scenes(Runtime& rt) : rt_(rt) {}
    void load(std::string_view name);
    void load_additive(std::string_view name);
    // The last scene loaded in single mode.
    const std::string& active_name() const { return active_; }
    // Called after each scene load with the scene's name and mode, while `owner` lives.
    void on_loaded(Component& owner, std::function<void(const std::string&, LoadMode)> fn);

private:
    friend class Runtime;
    struct Request { std::string name; LoadMode mode; };
    struct Listener { Component* owner; std::function<void(const std::string&, LoadMode)> fn; };
    Runtime& rt_;
    std::string active_;
    std::vector<Request> requests_;
    std::vector<Listener> listeners_;
};

struct RuntimeOptions {
    std::filesystem::path data_folder;         // the app data folder (settings live here too)
    const SceneRegistry* registry = nullptr;
    std::uint32_t seed = 1;
    std::shared_ptr<const Config> config;      // defaults when null
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // One frame of `dt` seconds, in the fixed order: time, begins, pumps, frame(), invocations,
    // routines, animation, late_frame(), end of frame (layout, destroys, scene loads, settings).
    void frame(float dt);

    // Objects.
    Object& create(std::string name, Object* parent = nullptr);
    void destroy(Object& obj);
    void keep_alive(Object& obj);
    // The first shown object of that name in creation order, never one marked for destruction.
    Object* find(std::string_view name) const;
    template <class T>
    T* find_component() const;       // the first T on a shown object
    template <class T>
    int count_components() const;    // live components of class T, shown or not
    // Copies an object by running its recipe again; engine-part state is then copied over.
    Object* copy(Object& original, Object* parent = nullptr);
    std::vector<Object*> roots() const;
    std::size_t object_count() const { return objects_.size(); }

    // Runs `build` with wakes held back until it returns (used by scene builders and recipes).
    void batch(const std::function<void()>& build);

    // Gaze pointer: entering a new target exits the old one.
    void gaze(Object* target);
    void gaze_click();
    Object* gazed() const;

    Scenes& scenes() { return scenes_; }
    const Time& time() const { return time_; }
    DateTime now() const { return date_source_(); }
    void set_date_source(DateSource src) { date_source_ = std::move(src); }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Settings& settings() { return *settings_; }
    const Config& config() const { return *config_; }
    Scheduler& scheduler() { return scheduler_; }
    const std::filesystem::path& data_folder() const { return data_folder_; }
    const SceneRegistry& registry() const { return *registry_; }

    // Back-ends, by interface type, chosen when the runtime is made.
    template <class I>
    void provide(std::shared_ptr<I> service) { services_[typeid(I)] = std::move(service); }
    template <class I>
    I& service() const;
    template <class I>
    I* find_service() const;

    // Called once a frame, in the pump step, in the order added.
    void add_pump(std::function<void()> pump) { pumps_.push_back(std::move(pump)); }
    // Called once a frame after routines, before late_frame().
    void add_animation_step(std::function<void()> step) { animation_steps_.push_back(std::move(step)); }
    // Called at the end of a frame, in the layout step.
    void request_layout(std::function<void()> job) { layout_jobs_.push_back(std::move(job)); }

    // Storage for what the application keeps as statics: one T per runtime.
    template <class T>
    T& per_runtime();

    // Runs a callback of `owner`, logging what it throws as an error.
    template <class F>
    void guard(F&& f);

private:
    friend class Object;
    friend class Component;
    friend class Scenes;

    void on_component_attached(Component& c);
    void activation_changed(Object& obj);
    void wake(Component& c);
    void report_active(Component& c);
    void mark_destroyed(Object& obj);
    void begin_pending();
    void run_hook(std::vector<Component*>& list, void (Component::*hook)());
    void end_of_frame();
    void free_destroyed();
    void process_scene_loads();
    void build_scene(const std::string& name, LoadMode mode);
    void index_name(Object& obj);
    void unindex_name(Object& obj);
    void compact(std::vector<Component*>& list);

    std::filesystem::path data_folder_;
    const SceneRegistry* registry_;
    std::shared_ptr<const Config> config_;
    Log log_;
    Time time_;
    DateSource date_source_;
    Random random_;
    Scheduler scheduler_{time_, log_};
    std::unique_ptr<Settings> settings_;
    Scenes scenes_{*this};

    std::vector<std::shared_ptr<Object>> objects_;   // creation order
    std::unordered_map<std::string, std::vector<Object*>> names_;
    std::vector<Component*> components_;             // creation order
    std::vector<Component*> frame_list_;
    std::vector<Component*> late_list_;
    std::vector<Component*> pending_begin_;
    std::vector<Component*> held_wakes_;
    std::vector<Object*> to_destroy_;
    int batch_depth_ = 0;
    double scene_loaded_at_ = 0;
    std::uint64_t next_serial_ = 1;
    bool any_dying_ = false;
    std::weak_ptr<Object> gazed_;

    std::vector<std::function<void()>> pumps_;
    std::vector<std::function<void()>> animation_steps_;
    std::vector<std::function<void()>> layout_jobs_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> per_runtime_;
};

void report_exception(Log& log, std::exception_ptr e);

template <class F>
void Runtime::guard(F&& f) {
    try {
        f();
    } catch (...) {
        report_exception(log_, std::current_exception());
    }
}

template <class T>
T* Runtime::find_component() const {
    for (Component* c : components_)
        if (!c->dying_ && c->object().shown() && !c->object().marked_for_destroy())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
int Runtime::count_components() const {
    int n = 0;
    for (Component* c : components_)
        if (!c->dying_ && !c->object().marked_for_destroy() && dynamic_cast<T*>(c)) ++n;
    return n;
}

template <class I>
I* Runtime::find_service() const {
    auto it = services_.find(typeid(I));
    return it == services_.end() ? nullptr : static_cast<I*>(it->second.get());
}

template <class I>
I& Runtime::service() const {
    I* s = find_service<I>();
    if (!s) throw std::logic_error(std::string("no back-end provided for ") + typeid(I).name());
    return *s;
}

template <class T>
T& Runtime::per_runtime() {
    auto& slot = per_runtime_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

// What the application calls static lives once per runtime: `PerRuntime<Clips>::of(rt)`.
template <class T>
struct PerRuntime {
    static T& of(Runtime& rt) { return rt.per_runtime<T>(); }
    static T& of(const Component& c) { return c.runtime().per_runtime<T>(); }
};

template <class Service>
Service& Component::service() const {
    return runtime_->service<Service>();
}

}  // namespace engine
