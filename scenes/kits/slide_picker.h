// The slide picker panel: five deck slots, the page buttons, the no-deck notice, the delete
// button and the preview screen with its PDF viewer.
#pragma once

#include "course/slides/pick_pres.h"
#include "platform/scene.h"

namespace kits {

course::pick_pres& slide_picker(engine::SceneBuilder& s, engine::Object& parent);

}  // namespace kits
