// A lesson's steps as constant data: per step, the actions it performs in order, and at most one
// chain mark. A table reads like the lesson's step table:
//
//   using namespace lesson::actions;
//   const lesson::StepTable steps = {
//       /* 0 */ {hide(&L::start_scene), show(&L::lit_text, 0), narrate(0, 1)},
//       /* 1 */ {after_guarded(4, {show(&L::tips)}), runs_on()},
//       /* 2 */ {fade({hide(&L::env_old), show(&L::env_new)}, {narrate(2, 2)})},
//   };
//
// A reference that points at nothing makes its action do nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

namespace lesson {

class Lesson;

enum class Do {
    effect,             // on a field of the lesson: show, hide, play, stop, pause, resume, call
    narrate,            // narration slot `number` on the narrator, after `seconds`
    stop_narration,
    question,           // question `number` on the quiz panel
    results,            // the quiz is over: its results
    report_completed,   // the usage tracker hears that the scenario is complete
    load_main_room,
    fade,               // the fade sphere: `then` at its darkest, `at_end` on its last frame
    after,              // `then` after `seconds`
    after_guarded,      // `then` after `seconds`, unless a Next came in between
    runs_on,            // chain: after its own actions the step performs step s+1 as well
    acts_as_next,       // chain: the step performs step s+1's actions instead of its own
};

struct Action {
    Do what = Do::effect;
    std::function<void(Lesson&)> effect;
    int number = 0;
    float seconds = 0;
    std::vector<Action> then;
    std::vector<Action> at_end;
};

using Step = std::vector<Action>;
using StepTable = std::vector<Step>;

namespace detail {

template <class L, class T, class F>
Action on(engine::Ref<T> L::*field, F act) {
    return {.effect = [field, act](Lesson& l) {
        if (T* target = (static_cast<L&>(l).*field).get()) act(*target);
    }};
}

template <class L, class Array, class F>
Action on(Array L::*field, std::size_t index, F act) {
    return {.effect = [field, index, act](Lesson& l) {
        const auto& array = static_cast<L&>(l).*field;
        if (index >= std::size(array)) return;
        if (auto* target = array[index].get()) act(*target);
    }};
}

inline void shown(engine::Object& o) { o.set_active(true); }
inline void hidden(engine::Object& o) { o.set_active(false); }
inline void played(engine::AudioSource& s) { s.play(); }
inline void stopped(engine::AudioSource& s) { s.stop(); }
inline void paused(engine::AudioSource& s) { s.pause(); }
// A paused source continues where it was paused; any other plays from its start.
inline void resumed(engine::AudioSource& s) {
    if (s.is_paused()) s.resume();
    else s.play();
}

}  // namespace detail

namespace actions {

template <class L>
Action show(engine::Ref<engine::Object> L::*field) { return detail::on(field, detail::shown); }
template <class L, class Array>
Action show(Array L::*field, std::size_t index) { return detail::on(field, index, detail::shown); }
template <class L>
Action hide(engine::Ref<engine::Object> L::*field) { return detail::on(field, detail::hidden); }
template <class L, class Array>
Action hide(Array L::*field, std::size_t index) { return detail::on(field, index, detail::hidden); }

template <class L>
Action play(engine::Ref<engine::AudioSource> L::*field) { return detail::on(field, detail::played); }
template <class L>
Action stop(engine::Ref<engine::AudioSource> L::*field) { return detail::on(field, detail::stopped); }
template <class L>
Action pause(engine::Ref<engine::AudioSource> L::*field) { return detail::on(field, detail::paused); }
template <class L>
Action resume(engine::Ref<engine::AudioSource> L::*field) { return detail::on(field, detail::resumed); }

template <class L>
Action call(void (L::*op)()) {
    return {.effect = [op](Lesson& l) { (static_cast<L&>(l).*op)(); }};
}
template <class L, class A>
Action call(void (L::*op)(A), std::type_identity_t<A> arg) {
    return {.effect = [op, arg](Lesson& l) { (static_cast<L&>(l).*op)(arg); }};
}

inline Action narrate(int slot, float after_seconds = 0) {
    return {.what = Do::narrate, .number = slot, .seconds = after_seconds};
}
inline Action stop_narration() { return {.what = Do::stop_narration}; }
inline Action question(int q) { return {.what = Do::question, .number = q}; }
inline Action results() { return {.what = Do::results}; }
inline Action report_completed() { return {.what = Do::report_completed}; }
inline Action load_main_room() { return {.what = Do::load_main_room}; }
inline Action fade(std::vector<Action> at_darkest, std::vector<Action> at_end = {}) {
    return {.what = Do::fade, .then = std::move(at_darkest), .at_end = std::move(at_end)};
}
inline Action after(float seconds, std::vector<Action> then) {
    return {.what = Do::after, .seconds = seconds, .then = std::move(then)};
}
inline Action after_guarded(float seconds, std::vector<Action> then) {
    return {.what = Do::after_guarded, .seconds = seconds, .then = std::move(then)};
}
inline Action runs_on() { return {.what = Do::runs_on}; }
inline Action acts_as_next() { return {.what = Do::acts_as_next}; }

}  // namespace actions
}  // namespace lesson
