// The Brevant firm's meeting: the meeting room it adds under itself, without its slide screen.
#pragma once

#include "platform/scene.h"

namespace branding {

class brevant_meeting : public engine::Component {
public:
    // How long after the scene loads the slide screen is waited for.
    static constexpr float slide_screen_wait_seconds = 5;

    void begin() override { start(load_assets()); }

private:
    engine::Routine load_assets();
};

}  // namespace branding
