/*
 * Drives a run from one timestamp: reset_time marks the start of the current topic, and frame()
 * derives the seconds left from it. At zero, expire() restarts the clock, turns the slide and
 * counts the topic off; the last one goes on to end_run(), which resets the count and stops
 * frame() until the next begin_impromptu().
 */
#include "scenarios/presentation/impromptu_run.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "course/lesson/lesson.h"
#include "course/lesson/references.h"

namespace presentation {

// The limit is 9.5 because lrint already rounds that to 10: 9.4 gives "09", 9.5 gives "10".
std::string impromptu_timer_text(float seconds_left) {
    const long whole = std::lrint(seconds_left);
    return (seconds_left < 9.5f ? "0" : "") + std::to_string(whole);
}

void ImpromptuRun::begin_impromptu() {
    if (!can_begin()) return;
    begin_impromptu_trigger = 1;
    reset_time = time().time;
    lesson::set_shown(canvas_intro, false);
    // The finish panel of a run before hid these; a second run counts down in view as well.
    if (auto* text = timer.get()) text->object().set_active(true);
    lesson::set_shown(slides_left, true);
    on_begin();
    change_slide();
}

void ImpromptuRun::change_slide() {
    const std::span<Slide> slides = deck();
    if (slides.empty()) return;
    if (slide_num < 0 || static_cast<std::size_t>(slide_num) >= slides.size()) slide_num = 0;
    show_on_holder(slides[static_cast<std::size_t>(slide_num)]);
    // slide_num names the slide to show next, so a later run continues through the deck.
    if (static_cast<std::size_t>(++slide_num) >= slides.size()) slide_num = 0;
}

void ImpromptuRun::frame() {
    if (begin_impromptu_trigger != 1) return;
    scene_time_secs = seconds_left(time().time - reset_time);
    // Comes before the texts are written, so the label shows the refilled time and not zero or
    // less.
    if (scene_time_secs <= 0) expire();
    secs_to_string = impromptu_timer_text(scene_time_secs);
    if (auto* text = timer.get()) text->set_text(secs_to_string);
    if (auto* text = slide_count.get()) text->set_text(std::to_string(std::lrint(topics_left())));
}

void ImpromptuRun::expire() {
    scene_time_secs = expiry_seconds();
    reset_time = time().time;
    change_slide();
    // The exact test needs a whole, positive count: 3 goes 2, 1, 0. The slide just turned at the
    // last topic is replaced by the intro picture within the same call.
    if ((topics_left() -= 1) == 0) end_run();
}

void ImpromptuRun::end_run() {
    // Called before the refill, so the room still sees a count of 0 here.
    run_ended();
    topics_left() = topics_per_run();
    lesson::set_shown(canvas_finish, true);
    if (auto* text = timer.get()) text->object().set_active(false);
    lesson::set_shown(slides_left, false);
    show_on_holder(intro_picture());
    begin_impromptu_trigger = 0;
}

void ImpromptuRun::show_on_holder(const Slide& slide) {
    engine::Object* holder = slide_holder.get();
    auto* renderer = holder ? holder->get<engine::Renderer>() : nullptr;
    if (renderer && renderer->material) renderer->material->main_texture = slide;
}

void ImpromptuRun::copy_and_shuffle(std::span<const Slide> shared) {
    const std::span<Slide> slides = deck();
    std::copy_n(shared.begin(), std::min(slides.size(), shared.size()), slides.begin());
    const int n = static_cast<int>(slides.size());
    // Position i swaps with one from i to n - 1, itself included; with three slides the choices
    // are 3, 2 and 1.
    for (int i = 0; i < n; ++i) std::swap(slides[static_cast<std::size_t>(i)], slides[static_cast<std::size_t>(random().range(i, n))]);
}

// The limit counts from the scene's load, not from this call. The span is only a view, so its
// storage must outlive the wait.
engine::Routine ImpromptuRun::wait_for_first_slide(std::span<const Slide> shared) {
    while ((shared.empty() || !shared.front()) && time().since_scene_load < lesson::anchor_wait_seconds)
        co_await engine::next_frame();
}

}  // namespace presentation
