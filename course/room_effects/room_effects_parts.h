// The room effects as bundle parts. Registered once, before any content is read.
#pragma once

namespace room_effects {

void register_content_types();

}  // namespace room_effects
