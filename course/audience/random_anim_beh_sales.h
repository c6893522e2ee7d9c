// The hook of a seated client's sitting state: the first entries after the user's speech has
// produced 16, then 31, quiet blocks make the client slump (once each per scene visit); every
// other entry sits up again.
#pragma once

#include "platform/animation.h"

namespace audience {

class RandomAnimBeh_sales : public engine::StateHook {
public:
    bool trigger2 = true, trigger3 = true;
    void on_enter(engine::Animator& animator) override;
};

}  // namespace audience
