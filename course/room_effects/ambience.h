// Ambient sound: two tracks that take turns for as long as the scene lasts, starting with one
// drawn at random, and a sound that plays when asked.
#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace room_effects {

class audio_features : public engine::Component {
public:
    engine::Ref<engine::Object> audio_env1, audio_env2;   // each with an audio source
    int second_song_trigger = 0;

    void begin() override;
    void frame() override;
};

class play_audio : public engine::Component {
public:
    // Plays the audio source of its own object.
    void play_audisource();
};

}  // namespace room_effects
