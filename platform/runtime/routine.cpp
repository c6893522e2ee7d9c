/*
 * Implements the lifetime of step routines and the waits they suspend on. An awaiter stores a Wait
 * in the routine's shared state, holding the earliest frame, the earliest time and an optional
 * condition for resuming. The state owns the coroutine frame, while handles refer to it weakly.
 */
#include "platform/runtime/routine.h"

#include "platform/runtime/component.h"
#include "platform/runtime/runtime.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Awaiter::await_suspend(Handle parent) {
    auto& parent_state = *parent.promise().state;
    Runtime& rt = parent_state.owner->runtime();
    RoutineHandle child_handle = rt.scheduler().start(*parent_state.owner, std::move(child));
    if (!child_handle.running()) return false;  // finished at once: carry on without waiting
    const auto frame = rt.time().frame;
    // The weak handle also reads as not running once the child's state is gone, so the parent does
    // not wait forever on a destroyed child.
    parent_state.wait = Wait{frame + 1, 0, [child_handle] { return !child_handle.running(); }};
    return true;
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

void RoutineState::finish() {
    done = true;
    // A coroutine may be destroyed only while suspended, so one that stops itself keeps its frame,
    // which the destructor can still release later.
    if (!running && handle) {
        handle.destroy();
        handle = nullptr;
    }
}

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->done;
}

void RoutineHandle::stop() {
    if (auto s = state_.lock()) {
        s->cancelled = true;
        s->finish();
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& state = *h.promise().state;
    state.wait = make(state);
}

namespace {
const Time& owner_time(const RoutineState& s) { return s.owner->runtime().time(); }
}  // namespace

WaitAwaiter next_frame() { return frames(1); }

WaitAwaiter frames(int n) {
    return {[n](const RoutineState& s) {
        // Counts below 1 are raised to 1, so a wait cannot end within the current frame.
        return Wait{owner_time(s).frame + static_cast<std::uint64_t>(n < 1 ? 1 : n), 0, nullptr};
    }};
}

WaitAwaiter seconds(float secs) {
    return {[secs](const RoutineState& s) {
        const Time& t = owner_time(s);
        return Wait{t.frame + 1, t.exact_time + secs, nullptr};
    }};
}

WaitAwaiter until(std::function<bool()> pred) {
    return {[pred = std::move(pred)](const RoutineState& s) {
        return Wait{owner_time(s).frame + 1, 0, pred};
    }};
}

WaitAwaiter while_(std::function<bool()> pred) {
    return until([pred = std::move(pred)] { return !pred(); });
}

}  // namespace engine
