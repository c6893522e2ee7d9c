// A handle to one timed invocation (Component::invoke, invoke_repeating).
//
// The handle observes the invocation without owning it, so it may outlive the invocation, its
// component and the runtime. Once the invocation is over (a one-off one has run, it was cancelled
// by a handle or by cancel_invokes, its object was destroyed, or the runtime is gone) the handle
// is inert: pending() is false, time_left() is empty and cancel() does nothing. Copies refer to
// the same invocation; a moved-from handle is empty, as is a default-made one.
#pragma once

#include <memory>
#include <optional>

namespace engine {

struct Invocation;

class InvokeHandle {
public:
    InvokeHandle() = default;
    explicit InvokeHandle(std::weak_ptr<Invocation> invocation) : invocation_(std::move(invocation)) {}

    // Stops this invocation before its next call; the component's other invocations go on.
    void cancel();
    // Whether the invocation will be called again.
    bool pending() const;
    // Game seconds until the next call (0 when it is due this frame); empty unless pending. A
    // repeating invocation's next call is a whole period after the one it just had.
    std::optional<float> time_left() const;

private:
    std::shared_ptr<Invocation> live() const;

    std::weak_ptr<Invocation> invocation_;
};

}  // namespace engine
