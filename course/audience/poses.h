// Fixed poses and motions: a reporter's wrist turned to hold the microphone, and a figure that
// walks a straight line from the application's start.
#pragma once

#include "platform/scene.h"

namespace audience {

class Rotate_wrist : public engine::Component {
public:
    engine::Ref<engine::Object> avatar_wrist;
    void begin() override;
};

// Its place depends on the time since the application started, so a late visit finds it further
// along.
class walking_avatar : public engine::Component {
public:
    void frame() override;
};

}  // namespace audience
