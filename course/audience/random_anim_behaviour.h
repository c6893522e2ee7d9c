// The hook of an idle sub-state machine: each entry draws which of its thirteen idle variants
// the machine starts in.
#pragma once

#include "platform/animation.h"

namespace audience {

class RandomAnimBehaviour : public engine::StateHook {
public:
    static constexpr int variants = 13;
    void on_enter(engine::Animator& animator) override;
};

}  // namespace audience
