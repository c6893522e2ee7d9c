/*
 * Carries the flow that both pitch lessons share. Loading waits for the anchor object, lets the
 * derived class find its environment, hides both groups and starts the introduction. From then on
 * the step table drives the lesson and calls back here twice: for the fade between the two spots
 * and for the pause before the quiz results. Both callbacks end by performing the next step
 * themselves, without a press.
 */
#include "scenarios/business/pitch_networking_lesson.h"

#include <string>

#include "course/lesson/references.h"

namespace business {
namespace {

// Clip 0 plays at load and the steps narrate clips 1 to 8, hence nine.
constexpr std::size_t narration_slots = 9;
// Alpha a second: the view turns opaque in about 0.91 s and clears as fast.
constexpr float fade_rate = 1.1f;
constexpr float results_after_seconds = 1;

}  // namespace

pitch_networking_lesson::pitch_networking_lesson(PitchNames names, const lesson::MemoryQuizData& quiz)
    : MemoryQuizLesson(step_table(), "next_sentence", quiz), names_(names) {
    voice_over_num.resize(narration_slots);
    fade_step = fade_rate;
    fade_per_second = true;
}

engine::Routine pitch_networking_lesson::load_assets() {
    co_await wait_for_anchor(std::string(names_.anchor));
    find_environment();
    if (engine::Object* speaker = runtime().find(names_.speaker)) lipsync_script = speaker->get<engine::LipSyncPlayer>();
    avatar_group1 = runtime().find(names_.group1);
    avatar_group2 = runtime().find(names_.group2);
    lesson::set_shown(avatar_group1, false);
    lesson::set_shown(avatar_group2, false);
    lesson::set_shown(canvas_intro, true);
    copy_shared(shared_voice_over, voice_over_num);
    run({lesson::actions::narrate(0, 1)});
}

void pitch_networking_lesson::fade_out_fn_networking() {
    using namespace lesson::actions;
    static const std::vector<lesson::Action> to_second_spot = {fade({call(&pitch_networking_lesson::fade_dark)})};
    lesson::set_shown(sphere_fade, true);
    run(to_second_spot);
}

void pitch_networking_lesson::fade_dark() {
    // Performs step 17, which swaps the groups and exits while the view is dark; at_darkest relies
    // on that being done.
    next();
    at_darkest();
}

// The answers stay locked for the rest of the run.
void pitch_networking_lesson::wait_for_quiz_results() {
    using namespace lesson::actions;
    static const std::vector<lesson::Action> then_results = {
        after(results_after_seconds, {call(&pitch_networking_lesson::step_on)})};
    for (const auto& b : answer_buttons()) b->interactable = false;
    run(then_results);
}

}  // namespace business
