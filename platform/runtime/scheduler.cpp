#include "platform/runtime/scheduler.h"

#include <algorithm>

#include "platform/runtime/component.h"
#include "platform/runtime/log.h"
#include "platform/runtime/object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"

namespace engine {
namespace {
// Waits in seconds resume at the first frame whose time reaches the target; the margin absorbs
// the rounding of summed frame durations.
constexpr double time_margin = 1e-6;
}  // namespace

RoutineHandle Scheduler::start(Component& owner, Routine r) {
    if (!r.valid()) return {};
    if (!owner.object().shown() || owner.object().marked_for_destroy() || owner.dying_) {
        log_.error("A routine cannot start on the hidden or destroyed object \"" + owner.object().name() + "\"");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = r.release();
    state->owner = &owner;
    state->handle.promise().state = state;
    routines_.push_back(state);
    owner.routines_.push_back(state);
    resume(*state);
    return RoutineHandle(state);
}

void Scheduler::resume(RoutineState& s) {
    s.running = true;
    s.handle.resume();
    s.running = false;
    auto& promise = s.handle.promise();
    if (promise.error) {
        report(promise.error);
        promise.error = nullptr;
        s.finish();
    } else if (s.done || s.cancelled || s.handle.done()) {
        s.finish();
    }
}

void Scheduler::report(std::exception_ptr e) const { report_exception(log_, e); }

void Scheduler::resume_due() {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done) continue;
        const Wait& w = s->wait;
        if (time_.frame < w.min_frame || time_.exact_time + time_margin < w.min_time) continue;
        if (w.ready) {
            bool ready = false;
            try {
                ready = w.ready();
            } catch (...) {
                report(std::current_exception());
                s->finish();
                continue;
            }
            if (!ready) continue;
        }
        s->wait = {};
        resume(*s);
    }
    std::erase_if(routines_, [](const auto& s) { return s->done; });
}

void Scheduler::clear() {
    for (auto& s : routines_) s->finish();
    routines_.clear();
    invokes_.clear();
}

void Scheduler::stop_owned_by(Component& c) {
    for (auto& weak : c.routines_)
        if (auto s = weak.lock()) {
            s->cancelled = true;
            s->finish();
        }
    c.routines_.clear();
}

std::size_t Scheduler::live_routines() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done; }));
}

InvokeHandle Scheduler::invoke(Component& owner, std::function<void()> fn, float delay, float period) {
    auto inv = std::make_shared<Invocation>(Invocation{&owner, std::move(fn), time_.exact_time + delay, period, invoke_order_++});
    invokes_.push_back(inv);
    return InvokeHandle(inv);
}

void Scheduler::cancel_invokes(const Component& owner) {
    for (auto& inv : invokes_)
        if (inv->owner == &owner) inv->cancelled = true;
}

bool Scheduler::is_invoking(const Component& owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& i) { return i->owner == &owner && !i->cancelled; });
}

void Scheduler::run_due_invokes() {
    // Each invocation runs at most once a frame, earliest due first. Only the one that runs moves
    // its due time, so a heap of the due ones, topped up with those the callbacks add, picks the
    // same order as scanning them all again after every callback, without that cost.
    const double now = time_.exact_time + time_margin;
    const auto runs_later = [this](std::size_t a, std::size_t b) {
        return std::tie(invokes_[b]->due, invokes_[b]->order) < std::tie(invokes_[a]->due, invokes_[a]->order);
    };
    std::vector<std::size_t> due;
    std::size_t looked_at = 0;
    const auto take_new = [&] {
        for (; looked_at < invokes_.size(); ++looked_at)
            if (invokes_[looked_at]->due <= now) {
                due.push_back(looked_at);
                std::push_heap(due.begin(), due.end(), runs_later);
            }
    };
    take_new();
    while (!due.empty()) {
        std::pop_heap(due.begin(), due.end(), runs_later);
        // Each invocation has a place of its own that only the erase below frees, so the callback
        // may add invocations or cancel this one while it runs.
        Invocation& inv = *invokes_[due.back()];
        due.pop_back();
        if (inv.cancelled || inv.owner->dying_ || inv.owner->object().marked_for_destroy()) continue;
        if (inv.period < 0)
            inv.cancelled = true;
        else
            inv.due += std::max(inv.period, 1e-4f);
        inv.owner->runtime().guard(inv.fn);
        take_new();
    }
    std::erase_if(invokes_, [](const auto& i) { return i->cancelled; });
}

void Scheduler::purge_dying() {
    for (auto& s : routines_)
        if (s->owner->dying_) {
            s->cancelled = true;
            s->finish();
        }
    std::erase_if(routines_, [](const auto& s) { return s->done; });
    std::erase_if(invokes_, [](const auto& i) { return i->cancelled || i->owner->dying_; });
}

}  // namespace engine
