// The main room's live-training entry: switched on, with the avatar picker offered again in the
// next live room.
#pragma once

#include "platform/scene.h"

namespace live {

class enable_live_training : public engine::Component {
public:
    engine::Ref<engine::Object> live_training_canvas, live_training_canvas_placeholder;

    // The main room has no separate step that sets up its course entries: this runs as it begins.
    void begin() override { enable_live_training_fn(); }
    void enable_live_training_fn();
};

}  // namespace live
