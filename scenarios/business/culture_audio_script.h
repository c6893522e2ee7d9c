// The culture tours' background music: two tracks in turn on a music object that outlives its
// room, so that it plays on through the later culture rooms (whose own music objects give way to
// it) until the main room is loaded again.
#pragma once

#include "platform/scene.h"

namespace business {

class culture_audio_script : public engine::Component {
public:
    // Set in the scene: the music object, and the two tracks' objects below it.
    engine::Ref<engine::Object> sound_object, audio_env1, audio_env2;
    int second_song_trigger = 0;   // which track plays next: 0 the first, 1 the second

    // Each room's keep-alive of the tracks; the five do the same.
    void london_audio() { keep_tracks(); }
    void ox_camb_audio() { keep_tracks(); }
    void cornwall_audio() { keep_tracks(); }
    void cotswolds_audio() { keep_tracks(); }
    void lake_audio() { keep_tracks(); }

    void wake() override;
    void begin() override;
    void frame() override;

private:
    void keep_tracks();
    bool track_playing(const engine::Ref<engine::Object>& track) const;
    void play_track(const engine::Ref<engine::Object>& track);
};

}  // namespace business
