// The live volume bar of the speech panel.
#pragma once

#include "platform/scene.h"

namespace kits {

// volume_display; vol_group / progress_bar_outline, progress_bar_green (its renderer);
// vol_bar_trigger with vol_text ("Volume\nOff"); vol_bar_on_off.
void volume_bar(engine::SceneBuilder& s);

}  // namespace kits
