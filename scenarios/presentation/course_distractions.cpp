#include "scenarios/presentation/course_distractions.h"

#include <algorithm>
#include <string>

#include "course/lesson/references.h"
#include "platform/config.h"
#include "platform/microphone.h"

namespace presentation {
namespace {

// The hear-yourself capture: the default microphone, round and round.
constexpr int capture_seconds = 100;
constexpr int capture_rate = 44100;
constexpr float feedback_delay_seconds = 0.5f;
// How long the hear-yourself step waits for the microphone to deliver its first samples.
constexpr float capture_wait_seconds = 5;

// The heartbeat fades out after the first series' fourth event, by this much a second.
constexpr float heartbeat_fade_per_second = 0.1f;
constexpr int heartbeat_fade_position = 4;
constexpr float heartbeat_fade_after_seconds = 6;

constexpr int video_step_waiting = 11;
constexpr const char* interview_video_path = "/app_media/distraction_interview.mp4";

}  // namespace

course_distractions::course_distractions() : QuizLesson(step_table(), "continue_chapter", quiz_data()) {}

engine::Routine course_distractions::finish_load_room() {
    co_await wait_for_anchor("office_small_meeting");
    env_meeting = runtime().find("office_small_meeting");
    env_conf = runtime().find("env_conference");
    env_lounge = runtime().find("env_lounge");
    sphere_fade = runtime().find("Sphere_fade");
    avatars = runtime().find("avatars");
    lesson::set_shown(env_meeting, false);
    lesson::set_shown(env_conf, false);
    lesson::set_shown(env_lounge, true);
    lesson::set_shown(sphere_fade, false);
    lesson::set_shown(avatars, false);
    voice_over_num.resize(11);
    copy_shared(shared_voice_over, voice_over_num);
    next();
}

void course_distractions::frame() {
    scene_time = time().time - scene_start;
    if (distractions_on == 1) fade_heartbeat();
    walk_series();
    notice_video_playing();
    Lesson::frame();
}

void course_distractions::fade_heartbeat() {
    if (heartbeatVolume <= 0 || scene_time <= heartbeat_fade_after_seconds || counter != heartbeat_fade_position) return;
    heartbeatVolume = std::max(0.0f, heartbeatVolume - time().delta * heartbeat_fade_per_second);
    if (auto* source = heartbeat.get()) source->volume = heartbeatVolume;
}

// Several events may fall due in one frame; each fires once, in order.
void course_distractions::walk_series() {
    if (distractions_on < 1 || distractions_on > static_cast<int>(series().size())) return;
    const Series& running = series()[static_cast<std::size_t>(distractions_on - 1)];
    while (distractions_on != 0 && counter < static_cast<int>(running.size())) {
        const Event& e = running[static_cast<std::size_t>(counter)];
        if (scene_time <= e.after_seconds) return;
        ++counter;
        const bool last = counter == static_cast<int>(running.size());
        if (last) stop_series();
        run(e.actions);
    }
}

// A new series begins at its first event, whatever the one before it reached.
void course_distractions::start_series(int n) {
    distractions_on = n;
    scene_start = time().time;
    scene_time = 0;
    counter = 0;
}

void course_distractions::stop_series() {
    distractions_on = 0;
    counter = 0;
}

void course_distractions::take_heartbeat_volume() {
    if (auto* source = heartbeat.get()) heartbeatVolume = source->volume;
}

// Pressed while the hear-yourself step waits for the microphone, the skip ends that step rather
// than passing over the one that ends the capture.
void course_distractions::skip_audio_feedback() {
    if (trigger() != 6) ++Lesson::counter;
    press_next();
}

engine::Routine course_distractions::wait_for_capture() {
    auto& mic = service<engine::Microphone>();
    engine::ClipPtr capture = mic.start("", true, capture_seconds, capture_rate);
    hearing_ = true;
    if (auto* source = audio_feedback.get()) source->set_clip(capture);
    const float asked_at = time().time;
    while (hearing_ && mic.position("") <= 0 && time().time - asked_at < capture_wait_seconds)
        co_await engine::next_frame();
    if (!hearing_) co_return;
    if (mic.position("") <= 0) {
        log().warning("The microphone gave no sound within " + std::to_string(static_cast<int>(capture_wait_seconds)) +
                      " s: hear yourself is left out.");
        hide_offer();
        co_return;
    }
    start(play_feedback_later());
    hide_offer();
}

engine::Routine course_distractions::play_feedback_later() {
    co_await engine::seconds(feedback_delay_seconds);
    if (!hearing_) co_return;
    if (auto* source = audio_feedback.get()) source->play();
}

void course_distractions::hide_offer() {
    lesson::set_shown(nav_skip, false);
    lesson::set_shown(text_audio_feedback, false);
}

// The user's voice is heard only while the microphone captures it.
void course_distractions::end_capture() {
    if (!hearing_) return;
    hearing_ = false;
    // A runtime being taken down may have let its back-ends go already.
    if (auto* mic = runtime().find_service<engine::Microphone>()) mic->end("");
    lesson::stop_source(audio_feedback);
}

void course_distractions::play_video() {
    if (auto* player = scrMedia.get()) player->play();
}

void course_distractions::pause_video() {
    if (auto* player = scrMedia.get()) player->pause();
}

void course_distractions::load_stream() {
    if (auto* player = scrMedia.get()) {
        player->load(config().media_host + interview_video_path);
        player->play();
    }
    trigger_loaded = 1;
}

void course_distractions::notice_video_playing() {
    if (trigger() != video_step_waiting || trigger_loaded != 1) return;
    if (auto* player = scrMedia.get(); player && player->is_playing()) {
        lesson::set_shown(loading_video, false);
        trigger_loaded = 0;
    }
}

void course_distractions::unload_stream() {
    if (auto* player = scrMedia.get()) player->unload();
    if (auto* surface = videoObj.get()) surface->material = newMaterialRef;
    lesson::set_shown(loading_video, true);
}

}  // namespace presentation
