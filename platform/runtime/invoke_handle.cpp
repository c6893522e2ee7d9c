#include "platform/runtime/invoke_handle.h"

#include <algorithm>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/time.h"

namespace engine {

std::shared_ptr<Invocation> InvokeHandle::live() const {
    auto inv = invocation_.lock();
    // The scheduler frees a destroyed object's invocations only at the end of the frame.
    if (!inv || inv->cancelled || inv->owner->object().marked_for_destroy()) return nullptr;
    return inv;
}

void InvokeHandle::cancel() {
    if (auto inv = live()) inv->cancelled = true;
}

bool InvokeHandle::pending() const { return live() != nullptr; }

std::optional<float> InvokeHandle::time_left() const {
    auto inv = live();
    if (!inv) return std::nullopt;
    return static_cast<float>(std::max(0.0, inv->due - inv->owner->time().exact_time));
}

}  // namespace engine
