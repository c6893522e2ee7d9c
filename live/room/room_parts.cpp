/*
 * Registers two component types under the names content uses for them, tying the text
 * "synced_bone" and the child object "neck" to the matching C++ members.
 */
#include "live/room/room_parts.h"

#include "live/room/avatar_movement_interact.h"
#include "platform/component_parts.h"
#include "platform/multiplayer.h"

namespace live {

void register_content_types() {
    using namespace bundles;
    register_part(component_part<rooms::NetworkView>("NetworkView", {text("synced_bone", &rooms::NetworkView::synced_bone)}));
    register_part(component_part<avatar_movement_interact>("avatar_movement_interact",
                                                           {child("neck", &avatar_movement_interact::neck)}));
}

}  // namespace live
