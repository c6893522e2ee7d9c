/*
 * Alternates two background tracks by polling once a frame: when neither plays, the next one
 * starts and the turn passes on. `wake` keeps the music object through scene changes, `begin`
 * removes this room's music if another such component already exists, and `frame` destroys the
 * music in the main room.
 */
#include "scenarios/business/culture_audio_script.h"

#include "platform/audio.h"

namespace business {
namespace {

constexpr const char* main_room = "main_room_1";

}  // namespace

void culture_audio_script::wake() {
    if (auto* music = sound_object.get()) runtime().keep_alive(*music);
}

// The music of an earlier culture room is still playing: this room's gives way to it.
void culture_audio_script::begin() {
    second_song_trigger = 0;
    if (runtime().count_components<culture_audio_script>() > 1)
        if (auto* music = sound_object.get()) runtime().destroy(*music);
}

void culture_audio_script::frame() {
    if (scenes().active_name() == main_room) {
        if (auto* music = sound_object.get()) runtime().destroy(*music);
        return;
    }
    if (track_playing(audio_env1) || track_playing(audio_env2)) return;
    play_track(second_song_trigger == 0 ? audio_env1 : audio_env2);
    // 1 - 0 gives 1 and 1 - 1 gives 0, so the tracks swap; the turn passes even if the chosen
    // track has no source to play.
    second_song_trigger = 1 - second_song_trigger;
}

void culture_audio_script::keep_tracks() {
    for (const auto* track : {&audio_env1, &audio_env2})
        if (auto* o = track->get()) runtime().keep_alive(*o);
}

// A missing object or source counts as not playing.
bool culture_audio_script::track_playing(const engine::Ref<engine::Object>& track) const {
    const auto* o = track.get();
    const auto* source = o ? o->get<engine::AudioSource>() : nullptr;
    return source && source->is_playing();
}

void culture_audio_script::play_track(const engine::Ref<engine::Object>& track) {
    auto* o = track.get();
    if (auto* source = o ? o->get<engine::AudioSource>() : nullptr) source->play();
}

}  // namespace business
