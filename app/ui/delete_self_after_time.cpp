#include "app/ui/delete_self_after_time.h"

namespace app {

// Hidden, not destroyed, so that showing the panel again repeats the countdown.
engine::Routine delete_self_after_time::delete_intro() {
    co_await engine::seconds(static_cast<float>(time_to_delete));
    object().set_active(false);
}

}  // namespace app
