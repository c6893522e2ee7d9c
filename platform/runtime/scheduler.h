// Step routines and timed invocations of all components of one runtime.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/invoke_handle.h"
#include "platform/runtime/routine.h"

namespace engine {

class Component;
class Log;
struct Time;

// Held by the scheduler alone: handles only observe it, so it ends when the scheduler drops it.
struct Invocation {
    Component* owner;
    std::function<void()> fn;
    double due;
    float period;  // below 0: once
    std::uint64_t order;
    bool cancelled = false;
};

class Scheduler {
public:
    Scheduler(const Time& time, Log& log) : time_(time), log_(log) {}

    RoutineHandle start(Component& owner, Routine r);
    void resume_due();
    void stop_owned_by(Component& c);
    std::size_t live_routines() const;

    InvokeHandle invoke(Component& owner, std::function<void()> fn, float delay, float period);
    void cancel_invokes(const Component& owner);
    bool is_invoking(const Component& owner) const;
    void run_due_invokes();

    // Drops every entry owned by a component that is about to be freed.
    void purge_dying();
    // Ends every routine: a suspended routine's frame holds its own state, so merely dropping
    // the states would leak the routines still waiting when the runtime goes.
    void clear();

private:
    void resume(RoutineState& s);
    void report(std::exception_ptr e) const;

    const Time& time_;
    Log& log_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<Invocation>> invokes_;
    std::uint64_t invoke_order_ = 0;
};

}  // namespace engine
