// The audience's components as bundle parts, and its animation-state hooks by the names that
// controllers use. Registered once, before any content is read.
#pragma once

namespace audience {

void register_content_types();

}  // namespace audience
