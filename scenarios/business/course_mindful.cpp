/*
 * Finds the active scene's narration in the scene map, downloads it from the media host, decodes
 * it and starts it after a delay. begin() starts the routine only if a recording was found; a
 * failed download or decode is logged and nothing plays.
 */
#include "scenarios/business/course_mindful.h"

#include "course/lesson/references.h"
#include "platform/audio_files.h"
#include "platform/config.h"
#include "platform/web.h"

namespace business {
namespace {

constexpr float play_after_seconds = 3;
// A narration is a few minutes; a reply that decodes to more is not one.
constexpr double longest_narration_seconds = 3600;

}  // namespace

void course_mindful::begin() {
    // The scene mind_lake, for example, gives recording 3, audio_lake.mp3; a scene without a row
    // leaves audio_URL empty, and begin() stops there.
    for (const Narration& n : scene_map())
        if (n.scene == scenes().active_name()) audio_URL = audio_URL_arr[n.recording];
    if (audio_URL.empty()) return;
    start(user_voice_fn());
}

engine::Routine course_mindful::user_voice_fn() {
    const std::string address = config().media_host + audio_URL;
    web::Request reply = service<web::Client>().get(address, web::reply_limits::document);
    co_await reply;
    if (reply.failed()) {
        log().warning("Narration " + address + " could not be downloaded: " + reply.error());
        co_return;
    }
    const engine::ClipResult narration = engine::decode_mp3(reply.bytes(), audio_URL, longest_narration_seconds);
    if (!narration) {
        log().warning("Narration " + address + " could not be played: " + narration.error);
        co_return;
    }
    // Read after the download, as the source may be gone by then.
    auto* voice = admin_voice.get();
    if (!voice) co_return;
    voice->spatial = false;
    voice->set_clip(narration.clip);
    voice->play_delayed(play_after_seconds);
}

// Pauses the voice and leaves icon_turn_off on show; turn_off_fn() is the exact reverse.
void mind_sound_toggle::turn_on_fn() {
    lesson::set_shown(icon_turn_on, false);
    lesson::set_shown(icon_turn_off, true);
    if (auto* voice = narrated_audio.get()) voice->pause();
}

void mind_sound_toggle::turn_off_fn() {
    lesson::set_shown(icon_turn_on, true);
    lesson::set_shown(icon_turn_off, false);
    if (auto* voice = narrated_audio.get()) voice->resume();
}

}  // namespace business
