/*
 * Places independent room effects, each function adding a component to an object and wiring in the
 * sounds, signs and buttons it works on. The audio effects get their sources from one helper,
 * which makes a clip of the requested length. Functions do not share objects, so a room can call
 * just those it needs. Within a function the component comes before the wiring and button
 * bindings, as both refer to it.
 */
#include "scenes/kits/room_effects.h"

#include <string>

#include "course/room_effects/ambience.h"
#include "course/room_effects/movers.h"
#include "course/room_effects/press_scene_intro.h"
#include "course/room_effects/sound_distractions.h"
#include "course/room_effects/volume_fades.h"
#include "platform/ui.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

// A source holding a clip of its own, as the room's recordings are not in its bundle.
engine::AudioSource& sound(engine::SceneBuilder& s, std::string name, float seconds, engine::Object* parent = nullptr) {
    // The name is used twice: the object takes it here, and the clip takes it by move below. This
    // order must stay, since a moved-from string no longer holds a dependable name.
    auto& source = s.object(name, parent).add<engine::AudioSource>();
    const int rate = 8000;
    // The clip has one channel and seconds times rate samples, so the 20 second press intro has
    // 160000.
    source.set_clip(engine::AudioClip::create(std::move(name), static_cast<int>(seconds * rate), 1, rate));
    return source;
}

using Distractions = room_effects::sound_distractions;

struct DistractionSound {
    engine::Ref<engine::AudioSource> Distractions::*field;
    const char* name;
    float seconds;
};

// One row makes one sound: its field, the name shared by object and clip, and its length in
// seconds. A new distraction needs a matching field in the component.
constexpr DistractionSound distraction_sounds[] = {
    {&Distractions::coughing1, "coughing1", 2},
    {&Distractions::coughing2, "coughing2", 2},
    {&Distractions::ringtone, "ringtone", 6},
    {&Distractions::vibration, "vibration", 3},
    {&Distractions::speaker_interference, "speaker_interference", 4},
    {&Distractions::heartbeat, "heartbeat", 60},
};

}  // namespace

void press_intro(engine::SceneBuilder& s) {
    engine::Object& host = s.object("press_scene_intro");
    auto& intro = host.add<room_effects::press_scene_intro>();
    // The number of signs follows the size of the component's own array, so index and slot cannot
    // drift apart: flash0 goes to slot 0.
    for (std::size_t i = 0; i < intro.flash.size(); ++i)
        s.wire(intro, intro.flash, "flash", i, hidden(s.object("flash" + std::to_string(i), &host)));
    s.wire(intro, intro.audio_press_ambient, "audio_press_ambient", sound(s, "audio_press_ambient", 120, &host));
    s.wire(intro, intro.audio_press_intro, "audio_press_intro", sound(s, "audio_press_intro", 20, &host));
    button(s, "start_press_intro", &host).bind(intro, &room_effects::press_scene_intro::start_press_intro);
}

void conference_effects(engine::SceneBuilder& s) {
    engine::Object& host = s.object("sound_distractions");
    auto& d = host.add<Distractions>();
    for (const auto& row : distraction_sounds) s.wire(d, d.*row.field, row.name, sound(s, row.name, row.seconds, &host));
    engine::Button& on = button(s, "button_dist_on", &host);
    on.bind(d, &Distractions::start_distractions);
    s.wire(d, d.button_dist_on, "button_dist_on", on.object());
    engine::Button& off = button(s, "button_dist_off", &host);
    off.bind(d, &Distractions::end_distractions);
    // The on button starts visible and the off button hidden, so the series can first be started
    // and not ended.
    s.wire(d, d.button_dist_off, "button_dist_off", hidden(off.object()));

    engine::AudioSource& murmur = sound(s, "conference_ambience", 30);
    // The clip lasts 30 seconds, so without looping the murmur would end while the room is still
    // in use.
    murmur.loop = true;
    murmur.play_on_begin = true;
    // The fade shares the object of the source it is wired to, so switching that object off
    // affects both.
    auto& fade = murmur.object().add<room_effects::reduce_volume_conf>();
    s.wire(fade, fade.audio_source_conf, "audio_source_conf", murmur);
}

void ambush_fade(engine::SceneBuilder& s) {
    engine::AudioSource& crowd = sound(s, "ambush_ambience", 30);
    crowd.loop = true;
    crowd.play_on_begin = true;
    // The crowd starts at 0.6 rather than the source's own default, and the fade works from that
    // source.
    crowd.volume = 0.6f;
    auto& fade = crowd.object().add<room_effects::reduce_volume_ambush>();
    s.wire(fade, fade.audio_source_conf, "audio_source_conf", crowd);
}

void alternating_ambience(engine::SceneBuilder& s) {
    engine::Object& host = s.object("audio_features");
    auto& tracks = host.add<room_effects::audio_features>();
    // These fields take the objects that hold the sources, not the sources. The tracks differ in
    // length, 40 and 50 seconds, and neither is set to loop here.
    s.wire(tracks, tracks.audio_env1, "audio_env1", sound(s, "audio_env1", 40, &host).object());
    s.wire(tracks, tracks.audio_env2, "audio_env2", sound(s, "audio_env2", 50, &host).object());
}

void spinning_rooms(engine::SceneBuilder& s) { s.object("culture_rooms").add<room_effects::spin_rooms>(); }

void drifting_camera(engine::SceneBuilder& s) { s.object("studio_camera").add<room_effects::rotate_cam_for_vid>(); }

void loading_sign(engine::SceneBuilder& s) { s.object("loading_sign").add<room_effects::loading_rotator_variable>(); }

void sound_on_demand(engine::SceneBuilder& s) {
    engine::AudioSource& bell = sound(s, "play_audio", 2);
    auto& player = bell.object().add<room_effects::play_audio>();
    button(s, "play_audisource").bind(player, &room_effects::play_audio::play_audisource);
}

}  // namespace kits
