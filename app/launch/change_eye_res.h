// Renders the eyes at a higher resolution than the headset's default for sharper text.
#pragma once

#include "platform/scene.h"

namespace app {

class change_eye_res : public engine::Component {
public:
    void begin() override;
};

}  // namespace app
