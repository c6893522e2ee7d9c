/*
 * Hides the pointer sign at the start if there is one.
 */
#include "app/ui/button_interact.h"

namespace app {

void ButtonInteract::begin() {
    if (pointer_rotate) pointer_rotate->set_active(false);
}

}  // namespace app
