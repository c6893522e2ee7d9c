// A timed sequence: a lead-in, then cues in turn, each acting at once and then waiting. A cue
// plays a clip on a source, or a line on a lip-sync player after its delay, or shows an object,
// or any of these together. What a cue names that is not there is left out; the waits still pass.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/lipsync.h"
#include "platform/scene.h"

namespace business {

struct Cue {
    engine::Ref<engine::AudioSource> source;   // plays `clip`, or its own clip when `clip` is null
    engine::ClipPtr clip;
    engine::Ref<engine::LipSyncPlayer> player;   // speaks `line` after `line_delay`
    engine::LipSyncPtr line;
    float line_delay = 0;
    engine::Ref<engine::Object> shown;
    float wait = 0;   // seconds after the cue acted
};

// For a component's routine; it ends when the last cue's wait has passed.
engine::Routine play_sequence(float lead_in, std::vector<Cue> cues);

}  // namespace business
