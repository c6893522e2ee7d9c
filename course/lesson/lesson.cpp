/*
 * Walks the step table from the counter at each Next and carries out the actions found there, some
 * at once, some after a wait in a routine, some on a fade's frames. The counter is the shared
 * state: it picks the step and, through the guards, tells whether a waiting effect is still
 * wanted. One fade runs at a time, moved on by frame(), which then starts the first one waiting.
 */
#include "course/lesson/lesson.h"

#include "platform/usage_tracker.h"

namespace lesson {

void Lesson::press_next() {
    if (!question_open_) next();
}

// An effect may ask for Next again, so the depth finds the outermost call, and that one settles
// the guards. A guard made by step 4 starts at 5; if step 4 runs on into step 5, the counter ends
// at 6 and so does the guard, and the effect is not dropped by its own Next.
void Lesson::next() {
    ++next_depth_;
    advance();
    if (--next_depth_ > 0) return;
    for (const auto& guard : unsettled_guards_) *guard = counter;
    unsettled_guards_.clear();
}

void Lesson::advance() {
    // The counter moves before the step acts, so an effect that sets it decides which step is
    // taken next. It moves even when s is outside the table, where nothing runs.
    const int s = counter++;
    if (s < 0 || static_cast<std::size_t>(s) >= steps_.size()) return;
    const Step& step = steps_[static_cast<std::size_t>(s)];
    const auto marked = [&](Do mark) { return std::ranges::any_of(step, [mark](const Action& a) { return a.what == mark; }); };
    const bool acts_as_next = marked(Do::acts_as_next);
    // A step marked acts_as_next gives way to the following one, and its other actions are
    // skipped.
    if (!acts_as_next) run(step);
    if (acts_as_next || marked(Do::runs_on)) advance();
}

void Lesson::run(const std::vector<Action>& actions) {
    for (const Action& a : actions) act(a);
}

void Lesson::act(const Action& a) {
    switch (a.what) {
    case Do::effect: a.effect(*this); break;
    case Do::narrate: narrate(a.number, a.seconds); break;
    case Do::stop_narration:
        if (auto* narrator = voice_over.get()) narrator->stop();
        break;
    case Do::question:
        question_open_ = true;
        ask(a.number);
        break;
    case Do::results:
        question_open_ = false;
        show_results();
        break;
    case Do::report_completed: report_completed_scenario(); break;
    case Do::load_main_room: scenes().load("main_room_1"); break;
    case Do::fade: start_fade(a); break;
    case Do::after: start(delayed(a, nullptr)); break;
    case Do::after_guarded: start(delayed(a, guard_for_this_next())); break;
    case Do::runs_on:
    case Do::acts_as_next: break;
    }
}

void Lesson::narrate(int slot, float after_seconds) {
    auto* narrator = voice_over.get();
    if (!narrator) return;
    const bool filled = slot >= 0 && static_cast<std::size_t>(slot) < voice_over_num.size();
    narrator->set_clip(filled ? voice_over_num[static_cast<std::size_t>(slot)] : nullptr);
    narrator->play_delayed(after_seconds);
}

std::shared_ptr<const int> Lesson::guard_for_this_next() {
    auto guard = std::make_shared<int>(counter);
    // A guard made outside a Next, as by a delayed action, keeps the counter of that moment.
    if (next_depth_ > 0) unsettled_guards_.push_back(guard);
    return guard;
}

engine::Routine Lesson::delayed(const Action& a, std::shared_ptr<const int> guard) {
    // Only a reference to the action is held across the wait, so the action must outlast the
    // routine.
    co_await engine::seconds(a.seconds);
    if (guard && *guard != counter) co_return;
    run(a.then);
}

// A fade asked for while one runs waits for it to end, so that every switch is applied once,
// in the order asked.
void Lesson::start_fade(const Action& a) {
    if (fade_running_) {
        fades_waiting_.push_back(&a);
        return;
    }
    fade_running_ = &a;
    fade_.start(engine::FadePath::darken_then_clear, {.rate = fade_step, .per_second = fade_per_second, .clamped = fade_per_second}, engine::material_alpha(sphere_fade.get()));
}

// The switch is the one of the step that started the fade: what it shows and hides at the
// darkest frame, what it times (start times, delayed narration) on the last one.
void Lesson::frame() {
    if (!fade_running_) return;
    const Action& running = *fade_running_;
    const engine::FadeEvent event = fade_.frame(sphere_fade.get(), time().delta);
    if (event == engine::FadeEvent::dark) run(running.then);
    if (event != engine::FadeEvent::cleared) return;
    // Cleared before at_end runs, so a fade asked for there starts instead of waiting for one that
    // is over.
    fade_running_ = nullptr;
    run(running.at_end);
    if (fades_waiting_.empty()) return;
    const Action& next_fade = *fades_waiting_.front();
    fades_waiting_.erase(fades_waiting_.begin());
    start_fade(next_fade);
}

engine::Routine wait_for_anchor(const engine::Component& owner, std::string name) {
    while (!owner.runtime().find(name) && owner.time().since_scene_load < anchor_wait_seconds)
        co_await engine::next_frame();
}

void Lesson::report_quiz_results(int percentage) {
    if (auto* tracker = engine::find_usage_tracker(runtime())) tracker->send_quiz_results(percentage);
}

void Lesson::report_completed_scenario() {
    if (auto* tracker = engine::find_usage_tracker(runtime())) tracker->send_completed_scenario();
}

}  // namespace lesson
