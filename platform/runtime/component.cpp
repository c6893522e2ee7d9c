/*
 * Connects a component to its runtime: changes of enabled state are reported there, and routines
 * and timed calls go to the scheduler with this component as their owner. The accessors pass on
 * the runtime's services, so runtime_ and object_ must be set before any of these methods is used.
 */
#include "platform/runtime/component.h"

#include "platform/runtime/runtime.h"

namespace engine {

void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before the component has woken, the flag is only stored and no change is reported.
    if (woken_) runtime_->report_active(*this);
}

bool Component::active_and_enabled() const {
    return enabled_ && !dying_ && object_->shown() && !object_->marked_for_destroy();
}

RoutineHandle Component::start(Routine r) { return runtime_->scheduler().start(*this, std::move(r)); }
void Component::stop_routines() { runtime_->scheduler().stop_owned_by(*this); }

InvokeHandle Component::invoke(std::function<void()> fn, float delay) {
    // A period of -1 marks a call that does not repeat.
    return runtime_->scheduler().invoke(*this, std::move(fn), delay, -1);
}

InvokeHandle Component::invoke_repeating(std::function<void()> fn, float delay, float period) {
    return runtime_->scheduler().invoke(*this, std::move(fn), delay, period);
}

void Component::cancel_invokes() { runtime_->scheduler().cancel_invokes(*this); }
bool Component::is_invoking() const { return runtime_->scheduler().is_invoking(*this); }

std::function<void()> Component::guarded(std::function<void()> fn) const {
    // Held weakly, so a stored callback does not keep the object alive. The raw runtime pointer is
    // used only after the owner is found alive and not marked for destruction; otherwise the call
    // does nothing.
    std::weak_ptr<Object> owner = object_->weak_from_this();
    Runtime* rt = runtime_;
    return [owner, rt, fn = std::move(fn)] {
        auto o = owner.lock();
        if (!o || o->marked_for_destroy()) return;
        rt->guard(fn);
    };
}

Log& Component::log() const { return runtime_->log(); }
Settings& Component::settings() const { return runtime_->settings(); }
Scenes& Component::scenes() const { return runtime_->scenes(); }
const Time& Component::time() const { return runtime_->time(); }
Random& Component::random() const { return runtime_->random(); }
const Config& Component::config() const { return runtime_->config(); }

}  // namespace engine
