// The application's part types and animation-state hooks that bundles and the built-in resources
// may name. Registered before any content is read; registering again changes nothing.
#pragma once

namespace scenes {

void register_content_types();

}  // namespace scenes
