/*
 * Plays a guide's clips one by one and changes the environment after each. The setup started by
 * begin() finds the environments and copies the clips, so it must finish before start_scene()
 * starts the voice routine. That routine requests a fade through fade_in and fade_var, and frame()
 * carries it out, switching environments in the dark. The routine then waits a fixed time, not for
 * the end of the fade.
 */
#include "scenarios/presentation/course_media_tour.h"

#include <algorithm>

#include "course/lesson/lesson.h"
#include "course/lesson/references.h"

namespace presentation {
namespace {

constexpr const char* anchor_name = "radio_env_main";
// The order must match that of the voice-overs, as both lists are walked from the front in step.
constexpr const char* environments[] = {"media_qtv_studio_env", "media_radio_env", "media_press_env",
                                        "media_down_line_env"};

}  // namespace

std::span<const char* const> course_media_tour::environment_names() { return environments; }

void course_media_tour::begin() {
    lesson::set_shown(intro_panel, true);
    start(setup_scene());
}

engine::Routine course_media_tour::setup_scene() {
    co_await lesson::wait_for_anchor(*this, anchor_name);
    for (std::size_t i = 0; i < env_media.size(); ++i) env_media[i] = runtime().find(environments[i]);
    // Starts at 1 so that the first environment stays up for the first voice-over.
    for (std::size_t i = 1; i < env_media.size(); ++i) lesson::set_shown(env_media[i], false);
    // The smaller size bounds the copy: two clips would fill slots 0 and 1 and leave the rest
    // untouched, and a fifth would be ignored.
    std::copy_n(media_tour_guide.begin(), std::min(media_tour_guide.size(), guide_audio.size()), guide_audio.begin());
}

void course_media_tour::start_scene() {
    lesson::set_shown(intro_panel, false);
    start(voice_guide_fn());
}

void course_media_tour::skip_scene() { lesson::stop_source(audio_guide_source); }

void course_media_tour::fade_out_fn_media() {
    fade_var = 0;
    fade_in = 1;
}

engine::Routine course_media_tour::voice_guide_fn() {
    for (const engine::ClipPtr& clip : guide_audio) {
        co_await engine::seconds(before_voice_seconds);
        if (auto* guide = audio_guide_source.get()) {
            guide->set_clip(clip);
            guide->play();
        }
        while (audio_guide_source && audio_guide_source->is_playing()) co_await engine::next_frame();
        lesson::stop_source(audio_guide_source);
        co_await engine::seconds(before_fade_seconds);
        fade_out_fn_media();
        // At 0.5 a second the sphere needs 2 s to go from clear to dark and 2 s to clear again,
        // which fills the 4 s waited here. A slower fade needs a longer wait.
        co_await engine::seconds(after_request_seconds);
    }
}

// One transition: the sphere darkens, the environment is switched once at its darkest, and it
// clears again.
void course_media_tour::frame() {
    if (fade_in != 1 || fade_var != 0) return;
    if (!fade_.running())
        fade_.start(engine::FadePath::darken_then_clear, {.rate = fade_per_second, .per_second = true},
                    engine::material_alpha(sphere_fade.get()));
    const engine::FadeEvent event = fade_.frame(sphere_fade.get(), time().delta);
    if (event == engine::FadeEvent::dark) switch_environment();
    if (event == engine::FadeEvent::cleared) fade_var = 1;
}

void course_media_tour::switch_environment() {
    const std::size_t shown = static_cast<std::size_t>(env_number);
    if (shown < env_media.size()) lesson::set_shown(env_media[shown], false);
    // With env_number 0, environment 0 is hidden and 1 shown. With 3, index 4 is past the end, so
    // the main room is loaded instead.
    if (shown + 1 < env_media.size()) lesson::set_shown(env_media[shown + 1], true);
    else scenes().load("main_room_1");
    ++env_number;
}

}  // namespace presentation
