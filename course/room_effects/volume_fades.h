// Ambient recordings turned down a while after the scene begins: the ambush's crowd from 0.2 to
// silence, the conference's murmur from full to a tenth. Neither source is stopped.
#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace room_effects {

struct FadeShape {
    float delay;       // seconds after the scene begins
    float from;        // the volume at the fade's first frame
    float per_second;  // how fast it falls
    float ends_at;     // the fade goes on while the volume is above this
};

class volume_fade : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audio_source_conf;
    float start_time = 0;
    bool audio_trigger = false;

protected:
    engine::Routine fade(FadeShape shape);
};

class reduce_volume_ambush : public volume_fade {
public:
    void begin() override;
};

class reduce_volume_conf : public volume_fade {
public:
    void begin() override;
};

}  // namespace room_effects
