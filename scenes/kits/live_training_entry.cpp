/*
 * Puts leaving the network room and enabling live training on one object, then wires the enabling
 * component to two curved canvases, a main one and its placeholder.
 */
#include "scenes/kits/live_training_entry.h"

#include "live/disconnect_network_room.h"
#include "live/enable_live_training.h"
#include "platform/ui.h"

namespace kits {

void live_training_entry(engine::SceneBuilder& s) {
    engine::Object& entry = s.object("live_training_entry");
    entry.add<live::disconnect_network_room>();
    auto& enable = entry.add<live::enable_live_training>();
    engine::Object& canvas = s.object("live_training_canvas");
    canvas.add<engine::CurvedCanvas>();
    // Only this canvas starts inactive; the placeholder below keeps the state it was created with.
    canvas.set_active(false);
    s.wire(enable, enable.live_training_canvas, "live_training_canvas", canvas);
    engine::Object& placeholder = s.object("live_training_canvas_placeholder");
    placeholder.add<engine::CurvedCanvas>();
    s.wire(enable, enable.live_training_canvas_placeholder, "live_training_canvas_placeholder", placeholder);
}

}  // namespace kits
