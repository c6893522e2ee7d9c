/*
 * Waits, then lowers a source's volume frame by frame along a straight line until it reaches the
 * shape's end level.
 */
#include "course/room_effects/volume_fades.h"

namespace room_effects {
namespace {

// From 0.2 to 0.01 at 0.05 per second takes about 3.8 seconds.
constexpr FadeShape ambush{15, 0.2f, 1.0f / 20, 0.01f};
constexpr FadeShape conference{4, 1, 1.0f / 2.5f, 0.1f};

}  // namespace

engine::Routine volume_fade::fade(FadeShape shape) {
    co_await engine::seconds(shape.delay);
    start_time = time().time;
    audio_trigger = true;
    while (audio_source_conf->volume > shape.ends_at) {
        // Derived from elapsed time, so the first pass sets the volume to shape.from whatever it
        // was before.
        audio_source_conf->volume = shape.from - (time().time - start_time) * shape.per_second;
        co_await engine::next_frame();
    }
}

void reduce_volume_ambush::begin() { start(fade(ambush)); }

void reduce_volume_conf::begin() { start(fade(conference)); }

}  // namespace room_effects
