/*
 * Alternates two ambient tracks by checking every frame whether both are silent, and plays a
 * single sound on request. The starting track is drawn once; after that the same variable names
 * the track due next.
 */
#include "course/room_effects/ambience.h"

namespace room_effects {
namespace {

// Fails with the object's name in the message, so a wrongly set up scene object can be found.
engine::AudioSource& source_of(const engine::Ref<engine::Object>& holder) {
    auto* s = holder->get<engine::AudioSource>();
    if (!s) engine::throw_null_reference(("\"" + holder->name() + "\" holds no audio source").c_str());
    return *s;
}

}  // namespace

void audio_features::begin() {
    // The integer range leaves out its top, so this draws 0 or 1; 0 starts with audio_env1.
    second_song_trigger = random().range(0, 2);
    log().info("second_song_trigger " + std::to_string(second_song_trigger));
}

void audio_features::frame() {
    engine::AudioSource& first = source_of(audio_env1);
    engine::AudioSource& second = source_of(audio_env2);
    if (first.is_playing() || second.is_playing()) return;
    if (second_song_trigger == 0) {
        first.play();
        second_song_trigger = 1;
    } else {
        second.play();
        second_song_trigger = 0;
    }
}

void play_audio::play_audisource() {
    auto* s = object().get<engine::AudioSource>();
    if (!s) engine::throw_null_reference(("\"" + object().name() + "\" holds no audio source to play").c_str());
    s->play();
}

}  // namespace room_effects
