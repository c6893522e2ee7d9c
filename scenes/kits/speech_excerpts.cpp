/*
 * Sizes a mono clip at 8000 Hz: 2.5 seconds gives 20000 samples.
 */
#include "scenes/kits/speech_excerpts.h"

namespace kits {

engine::ClipPtr generated_clip(const char* name, float seconds) {
    constexpr int rate = 8000;
    return engine::AudioClip::create(name, static_cast<int>(seconds * rate), 1, rate);
}

}  // namespace kits
