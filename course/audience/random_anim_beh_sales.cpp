#include "course/audience/random_anim_beh_sales.h"

#include "platform/mic_counts.h"

namespace audience {

void RandomAnimBeh_sales::on_enter(engine::Animator& animator) {
    // A room without the microphone widget counts no quiet blocks.
    const engine::MicCounts* mic = engine::find_mic_counts(animator.runtime());
    const int q = mic ? mic->quiet_blocks() : 0;
    int sit = 0;
    if (q >= 16 && trigger2) {
        sit = 1;
        trigger2 = false;
    }
    if (q > 30 && trigger3) {
        sit = 2;
        trigger3 = false;
    }
    animator.set_integer("SitAnimID", sit);
}

}  // namespace audience
