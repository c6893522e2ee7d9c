/*
 * Stores 0 as the avatar choice, then swaps the placeholder canvas for the live-training one.
 */
#include "live/enable_live_training.h"

#include "platform/settings.h"

namespace live {

void enable_live_training::enable_live_training_fn() {
    settings().set_int("voip_user_avatar", 0);
    live_training_canvas->set_active(true);
    live_training_canvas_placeholder->set_active(false);
}

}  // namespace live
