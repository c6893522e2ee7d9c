// Components: what the engine calls when an object wakes, begins and each frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/invoke_handle.h"
#include "platform/runtime/routine.h"

namespace engine {

class Object;
class Runtime;
class Log;
class Settings;
class Scenes;
class Random;
class Config;
struct Time;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Runtime& runtime() const { return *runtime_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    // Enabled and on a shown object that is not being destroyed.
    bool active_and_enabled() const;

    // Lifecycle, in this order: wake (at creation, or at first activation), on_enabled (at every
    // activation), begin (before the first frame), frame / late_frame, on_disabled, destroyed.
    virtual void wake() {}
    virtual void on_enabled() {}
    virtual void begin() {}
    virtual void frame() {}
    virtual void late_frame() {}
    virtual void on_disabled() {}
    virtual void destroyed() {}

    // Copies engine-part state (texts, colours, ...) from a component of the same type when an
    // object is copied. Application components keep their initial values.
    virtual void copy_state_from(const Component&) {}

    RoutineHandle start(Routine r);
    void stop_routines();
    // Timed invocations, on game time; the handle cancels or times just the one it names.
    InvokeHandle invoke(std::function<void()> fn, float delay);
    InvokeHandle invoke_repeating(std::function<void()> fn, float delay, float period);
    void cancel_invokes();
    bool is_invoking() const;

    // Wraps a callback so that it runs only while this component's object lives.
    std::function<void()> guarded(std::function<void()> fn) const;

    Log& log() const;
    Settings& settings() const;
    Scenes& scenes() const;
    const Time& time() const;
    Random& random() const;
    const Config& config() const;
    template <class Service>
    Service& service() const;

private:
    friend class Object;
    friend class Runtime;
    friend class Scheduler;

    Object* object_ = nullptr;
    Runtime* runtime_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool begun_ = false;
    bool was_active_ = false;   // last reported state: on_enabled called without on_disabled
    bool dying_ = false;
    bool wants_frame_ = false;
    bool wants_late_frame_ = false;
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

}  // namespace engine
