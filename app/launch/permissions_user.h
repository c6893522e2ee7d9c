// Asks once for the microphone; a user who declined is not asked again on every launch.
#pragma once

#include "platform/scene.h"

namespace app {

class permissions_user : public engine::Component {
public:
    void begin() override;
};

}  // namespace app
