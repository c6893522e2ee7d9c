// Removes the stats room's downloaded copy of a past recording when its room begins.
#pragma once

#include "platform/scene.h"

namespace speech {

class delete_temp_stored_speeches : public engine::Component {
public:
    void begin() override;
};

}  // namespace speech
