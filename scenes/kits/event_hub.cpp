/*
 * Asks the scene builder for the object "EventHub" and returns it.
 */
#include "scenes/kits/event_hub.h"

namespace kits {

engine::Object& event_hub(engine::SceneBuilder& s) { return s.object("EventHub"); }

}  // namespace kits
