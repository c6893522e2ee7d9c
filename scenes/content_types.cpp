/*
 * Gathers the audience, room effects and live registrations into one call, made before content is
 * read.
 */
#include "scenes/content_types.h"

#include "course/audience/audience_parts.h"
#include "course/room_effects/room_effects_parts.h"
#include "live/room/room_parts.h"

namespace scenes {

void register_content_types() {
    audience::register_content_types();
    room_effects::register_content_types();
    live::register_content_types();
}

}  // namespace scenes
