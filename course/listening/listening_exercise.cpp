/*
 * Prepares the scene, plays the recording and opens the quiz when it is over. audio_source_trigger
 * ties the parts together: the timer takes it from 0 to 1, and the first frame after that without
 * sound takes it to 2 and starts the pause before the quiz.
 */
#include "course/listening/listening_exercise.h"

#include "course/lesson/references.h"

namespace listening {
namespace {

constexpr float recording_delay_seconds = 2;
constexpr float pause_before_quiz_seconds = 2;

}  // namespace

engine::Routine ListeningExercise::load_assets() {
    co_await wait_for_anchor(std::string(setup_.anchor));
    if (auto* holder = runtime().find("audio_source")) audio_source = holder->get<engine::AudioSource>();
    if (setup_.shows_call) {
        phone_pics = runtime().find("telephone_pics");
        spinning_call_in_progress = runtime().find("rotating_loading");
        lesson::set_shown(phone_pics, false);
        lesson::set_shown(spinning_call_in_progress, false);
    }
    lesson::set_shown(canvas_intro, true);
}

void ListeningExercise::start_recording() {
    if (auto* recording = audio_source.get()) recording->play_delayed(recording_delay_seconds);
    // The timer starts now, not with the sound, so its length includes the 2 s delay.
    start(audio_source_check());
}

engine::Routine ListeningExercise::audio_source_check() {
    co_await engine::seconds(setup_.recording_timer_seconds);
    ++audio_source_trigger;
}

// A missing recording counts as one that has ended.
bool ListeningExercise::recording_playing() const {
    const auto* recording = audio_source.get();
    return recording && recording->is_playing();
}

void ListeningExercise::frame() {
    // The base call keeps fades moving.
    QuizLesson::frame();
    if (audio_source_trigger != 1 || recording_playing()) return;
    // Raised at once, so the following frames do not start a second pause and skip a step.
    ++audio_source_trigger;
    if (setup_.shows_call) {
        lesson::set_shown(phone_pics, false);
        lesson::set_shown(spinning_call_in_progress, false);
    }
    start(short_pause());
}

engine::Routine ListeningExercise::short_pause() {
    co_await engine::seconds(pause_before_quiz_seconds);
    next_sentence();
}

}  // namespace listening
