/*
 * Runs animator controllers as state machines, one per layer, and times simple named clips. A
 * controller is checked by check_controller, set on an Animator, and then moved along by one step
 * per runtime that calls advance on each active animator. play and cross_fade only leave a request
 * on the layer; advance carries it out, adds the time, finishes blends and tests transitions.
 * Parameters are floats kept in the controller's order, read by holds and cleared by use_triggers.
 * State hooks must be registered before a controller that names them is checked or set, since both
 * look them up by name.
 */
#include "platform/animation.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

// One table for the whole process. Being a local static, it exists on first use, so hooks can be
// registered during static initialisation in whatever order the files come.
std::map<std::string, StateHookFactory, std::less<>>& hook_types() {
    static std::map<std::string, StateHookFactory, std::less<>> table;
    return table;
}

// The animators of one runtime, advanced in creation order at its animation step.
struct Animators {
    // Set once the runtime has its animation step, so that later animators do not add a second one
    // and advance twice a frame.
    bool stepping = false;
    std::vector<Animator*> list;
};

// The name getters return references, so their "none" answer needs a string that outlives the
// call.
const std::string& nothing() {
    static const std::string empty;
    return empty;
}

// How many sub-state machines an entry may pass through before a state: deeper means a cycle.
constexpr int max_entry_depth = 16;

}  // namespace

const AnimatorState* AnimatorLayer::state(std::string_view n) const {
    auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == n; });
    return it == states.end() ? nullptr : &*it;
}

const AnimatorSubMachine* AnimatorLayer::machine(std::string_view n) const {
    auto it = std::find_if(machines.begin(), machines.end(), [&](const AnimatorSubMachine& m) { return m.name == n; });
    return it == machines.end() ? nullptr : &*it;
}

void register_state_hook(std::string name, StateHookFactory factory) {
    // A second registration under a name replaces the first, but animators that already have a
    // controller keep the hooks they built from the old factory.
    hook_types().insert_or_assign(std::move(name), std::move(factory));
}

bool is_state_hook(std::string_view name) { return hook_types().find(name) != hook_types().end(); }

namespace {

// Returns the first problem found, or an empty string. `entry` marks the entries of a sub-state
// machine, which may be unconditional; a state's transition without exit time or condition would
// fire on the first step after its state is entered.
std::string check_transition(const AnimatorController& c, const AnimatorLayer& l, const AnimatorTransition& t,
                             const std::string& where, bool entry) {
    if (!l.state(t.to) && !l.machine(t.to)) return where + " leads to \"" + t.to + "\", which the layer does not hold";
    if (!entry && !t.exit_time && t.conditions.empty()) return where + " has neither an exit time nor a condition";
    // Written as "not at least 0" so that NaN is refused too; the duration below is tested the
    // same way.
    if (t.exit_time && !(*t.exit_time >= 0)) return where + " has a negative exit time";
    if (!(t.duration >= 0)) return where + " has a negative duration";
    for (const TransitionCondition& cond : t.conditions) {
        auto p = std::find_if(c.parameters.begin(), c.parameters.end(),
                              [&](const AnimatorParameter& x) { return x.name == cond.parameter; });
        if (p == c.parameters.end()) return where + " tests the unknown parameter \"" + cond.parameter + "\"";
        const bool flag = p->kind == ParameterKind::boolean || p->kind == ParameterKind::trigger;
        const bool flag_test = cond.test == ConditionTest::is_true || cond.test == ConditionTest::is_false;
        // Flags take only is_true and is_false, numbers only the comparisons: "greater" on a
        // boolean is refused, and so is is_true on an integer.
        if (flag != flag_test) return where + " tests \"" + cond.parameter + "\" in a way its kind does not allow";
    }
    return {};
}

std::string check_hook(const std::string& hook, const std::string& where) {
    if (hook.empty() || is_state_hook(hook)) return {};
    return where + " names the unknown hook \"" + hook + "\"";
}

std::string check_layer(const AnimatorController& c, const AnimatorLayer& l) {
    const std::string in = "the layer \"" + l.name + "\"";
    if (!l.state(l.default_state) && !l.machine(l.default_state)) return in + " has no default state";
    for (const AnimatorState& s : l.states) {
        const std::string where = in + " state \"" + s.name + "\"";
        // Targets and hooks are found by name alone. enter looks for a machine first, so a state
        // of the same name could not be reached, and the hooks of both would run together.
        if (l.machine(s.name)) return where + " shares its name with a sub-state machine";
        // The length is the divisor when a looping state's time is wrapped and the unit of exit
        // times and blends, so zero, NaN and infinity are refused.
        if (!(s.length > 0) || !std::isfinite(s.length)) return where + " has a length that is not positive";
        if (auto why = check_hook(s.hook, where); !why.empty()) return why;
        for (const AnimatorTransition& t : s.transitions)
            if (auto why = check_transition(c, l, t, where + " transition", false); !why.empty()) return why;
    }
    for (const AnimatorSubMachine& m : l.machines) {
        const std::string where = in + " sub-state machine \"" + m.name + "\"";
        if (!l.state(m.default_entry) && !l.machine(m.default_entry)) return where + " has no default entry";
        if (auto why = check_hook(m.hook, where); !why.empty()) return why;
        for (const AnimatorTransition& t : m.entries)
            if (auto why = check_transition(c, l, t, where + " entry", true); !why.empty()) return why;
    }
    return {};
}

}  // namespace

// An empty result means the controller is sound. The Animator relies on that: holds, for one, uses
// parameter indexes without testing them.
std::string check_controller(const AnimatorController& c) {
    if (c.layers.empty()) return "the controller \"" + c.name + "\" has no layer";
    for (const AnimatorLayer& l : c.layers)
        if (auto why = check_layer(c, l); !why.empty()) return "the controller \"" + c.name + "\": " + why;
    return {};
}

// ---- Animator ----

struct Animator::LayerState {
    // Null until the first advance enters the requested or the default state; during a blend it is
    // the state being left.
    const AnimatorState* state = nullptr;
    // Total time in the state, not wrapped for loops, so that exit times beyond the first round
    // can be reached.
    float time = 0;
    // Set only while a blend is under way; in_transition reports just this.
    const AnimatorState* next = nullptr;
    float next_time = 0;
    // In the same unit as the state lengths, already multiplied out from the fraction.
    float fade_length = 0;
    float fade_elapsed = 0;
    struct Request {
        std::string target;
        std::optional<float> fraction;   // none: play at once
    };
    // At most one request per layer: a later play before the next advance replaces the earlier
    // one.
    std::optional<Request> pending;
    // Hooks of this animator, by the state or machine that carries them.
    std::vector<std::pair<std::string, std::unique_ptr<StateHook>>> hooks;
};

struct Animator::Impl {
    std::vector<LayerState> layers;
    std::vector<float> values;   // parameters, in the controller's order
    // True exactly while this animator is in the runtime's list, which keeps it from being listed
    // twice.
    bool registered = false;
};

Animator::Animator() : impl_(std::make_unique<Impl>()) {}

Animator::~Animator() {
    // Covers an animator that is freed without destroyed having run; after destroyed the flag is
    // false and the list is left alone.
    if (impl_->registered) std::erase(runtime().per_runtime<Animators>().list, this);
}

void Animator::wake() {
    auto& all = runtime().per_runtime<Animators>();
    if (!all.stepping) {
        all.stepping = true;
        Runtime& rt = runtime();
        rt.add_animation_step([&rt] {
            // A copy, because a hook may create or destroy animators and so change the list during
            // the loop. An animator added meanwhile is first advanced at the next step.
            const auto list = rt.per_runtime<Animators>().list;
            const float dt = rt.time().delta;
            // Objects are freed only at the end of the frame, so every animator listed is still there.
            for (Animator* a : list)
                if (a->active_and_enabled()) rt.guard([&] { a->advance(dt); });
        });
    }
    if (!impl_->registered) {
        all.list.push_back(this);
        impl_->registered = true;
    }
}

void Animator::destroyed() {
    if (!impl_->registered) return;
    std::erase(runtime().per_runtime<Animators>().list, this);
    impl_->registered = false;
}

// Starts from scratch, even when the same controller is set again: parameters return to their
// initial values, requests and blends are dropped, and each layer gets new hook objects. No state
// is entered before the next advance.
void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    impl_->layers.clear();
    impl_->values.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) impl_->values.push_back(p.initial);
    impl_->layers.resize(controller_->layers.size());
    for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
        const AnimatorLayer& l = controller_->layers[i];
        auto& hooks = impl_->layers[i].hooks;
        auto add_hook = [&](const std::string& owner, const std::string& type) {
            if (type.empty()) return;
            auto it = hook_types().find(type);
            // An unknown hook type is left out without a warning here; check_controller is where
            // it is reported.
            if (it != hook_types().end()) hooks.emplace_back(owner, it->second());
        };
        for (const AnimatorState& s : l.states) add_hook(s.name, s.hook);
        for (const AnimatorSubMachine& m : l.machines) add_hook(m.name, m.hook);
    }
}

void Animator::copy_state_from(const Component& other) {
    const auto& o = static_cast<const Animator&>(other);
    speed = o.speed;
    // The copy gets the controller but not the progress: it begins in the default state with
    // initial parameter values and its own hooks.
    set_controller(o.controller_);
}

// Only records the request, so current_state still names the old state until the next advance. A
// wrong layer or name gives a warning and leaves an earlier request in place.
void Animator::play(std::string_view state, int layer) {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) {
        log().warning("Animator on \"" + object().name() + "\": no layer " + std::to_string(layer) + " to play \"" +
                      std::string(state) + "\" on");
        return;
    }
    const AnimatorLayer& l = controller_->layers[static_cast<std::size_t>(layer)];
    if (!l.state(state) && !l.machine(state)) {
        log().warning("Animator on \"" + object().name() + "\": the layer \"" + l.name + "\" has no state \"" +
                      std::string(state) + "\"");
        return;
    }
    impl_->layers[static_cast<std::size_t>(layer)].pending = LayerState::Request{std::string(state), std::nullopt};
}

void Animator::cross_fade(std::string_view state, float fraction, int layer) {
    play(state, layer);
    // If play refused the name, an older request may still be pending. Comparing the target keeps
    // the fraction from being put on that one.
    if (controller_ && layer >= 0 && layer < static_cast<int>(impl_->layers.size()))
        if (auto& p = impl_->layers[static_cast<std::size_t>(layer)].pending; p && p->target == state)
            p->fraction = std::max(0.0f, fraction);
}

// The reference points into the controller, so it must not be kept past a change of controller.
const std::string& Animator::current_state(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(impl_->layers.size())) return nothing();
    const auto* s = impl_->layers[static_cast<std::size_t>(layer)].state;
    return s ? s->name : nothing();
}

float Animator::current_state_length(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(impl_->layers.size())) return 0;
    const auto* s = impl_->layers[static_cast<std::size_t>(layer)].state;
    return s ? s->length : 0;
}

float Animator::current_state_time(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(impl_->layers.size())) return 0;
    const LayerState& ls = impl_->layers[static_cast<std::size_t>(layer)];
    if (!ls.state) return 0;
    // With a length of 2 and a time of 5, a looping state reports 1 and any other state stays at
    // 2.
    return ls.state->loop ? std::fmod(ls.time, ls.state->length) : std::min(ls.time, ls.state->length);
}

bool Animator::in_transition(int layer) const { return !next_state(layer).empty(); }

const std::string& Animator::next_state(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(impl_->layers.size())) return nothing();
    const auto* n = impl_->layers[static_cast<std::size_t>(layer)].next;
    return n ? n->name : nothing();
}

// ---- Parameters ----

namespace {

// Finds the first parameter with this name and one of these kinds. It gives -1 for no controller,
// an unknown name or a parameter of another kind, and otherwise an index that also fits
// Impl::values.
int parameter_index(const AnimatorController* c, std::string_view name, std::initializer_list<ParameterKind> kinds) {
    if (!c) return -1;
    for (std::size_t i = 0; i < c->parameters.size(); ++i)
        if (c->parameters[i].name == name && std::find(kinds.begin(), kinds.end(), c->parameters[i].kind) != kinds.end())
            return static_cast<int>(i);
    return -1;
}

}  // namespace

void Animator::set_value(std::string_view name, ParameterKind kind, float v) {
    const int i = parameter_index(controller_.get(), name, {kind});
    if (i < 0) {
        log().warning("Animator on \"" + object().name() + "\" has no parameter \"" + std::string(name) + "\" of that kind");
        return;
    }
    impl_->values[static_cast<std::size_t>(i)] = v;
}

// Unlike set_value, an unknown name or wrong kind gives 0 without a warning.
float Animator::value(std::string_view name, ParameterKind kind) const {
    const int i = parameter_index(controller_.get(), name, {kind});
    return i < 0 ? 0.0f : impl_->values[static_cast<std::size_t>(i)];
}

void Animator::set_bool(std::string_view name, bool v) { set_value(name, ParameterKind::boolean, v ? 1.0f : 0.0f); }
// The shared float storage holds whole numbers exactly up to 16,777,216 in size.
void Animator::set_integer(std::string_view name, int v) { set_value(name, ParameterKind::integer, static_cast<float>(v)); }
void Animator::set_float(std::string_view name, float v) { set_value(name, ParameterKind::number, v); }
void Animator::set_trigger(std::string_view name) { set_value(name, ParameterKind::trigger, 1); }
void Animator::reset_trigger(std::string_view name) { set_value(name, ParameterKind::trigger, 0); }
bool Animator::get_bool(std::string_view name) const { return value(name, ParameterKind::boolean) != 0; }
int Animator::get_integer(std::string_view name) const { return static_cast<int>(value(name, ParameterKind::integer)); }
float Animator::get_float(std::string_view name) const { return value(name, ParameterKind::number); }

std::vector<std::pair<std::string, int>> Animator::integer_parameters() const {
    std::vector<std::pair<std::string, int>> out;
    if (!controller_) return out;
    for (std::size_t i = 0; i < controller_->parameters.size(); ++i)
        if (controller_->parameters[i].kind == ParameterKind::integer)
            out.emplace_back(controller_->parameters[i].name, static_cast<int>(impl_->values[i]));
    return out;
}

// ---- Advancing ----

bool Animator::holds(const AnimatorTransition& t, const AnimatorState* from, float time) const {
    // The exit time is a multiple of the state's length: 0.75 of a state of length 2 is reached at
    // 1.5, and 1.5 at 3, in the second round of a loop. Entries have no state to measure, so one
    // with an exit time does not hold.
    if (t.exit_time && !(from && time >= *t.exit_time * from->length)) return false;
    for (const TransitionCondition& c : t.conditions) {
        const int i = parameter_index(controller_.get(), c.parameter,
                                      {ParameterKind::boolean, ParameterKind::integer, ParameterKind::number,
                                       ParameterKind::trigger});
        const float v = impl_->values[static_cast<std::size_t>(i)];
        bool ok = false;
        switch (c.test) {
        case ConditionTest::is_true: ok = v != 0; break;
        case ConditionTest::is_false: ok = v == 0; break;
        case ConditionTest::equals: ok = v == c.threshold; break;
        case ConditionTest::not_equal: ok = v != c.threshold; break;
        case ConditionTest::greater: ok = v > c.threshold; break;
        case ConditionTest::less: ok = v < c.threshold; break;
        }
        if (!ok) return false;
    }
    // With no conditions the loop is skipped, so an exit time alone, or an empty entry, is enough.
    return true;
}

// A trigger is used up by the transition that it lets through.
void Animator::use_triggers(const AnimatorTransition& t) {
    for (const TransitionCondition& c : t.conditions)
        if (const int i = parameter_index(controller_.get(), c.parameter, {ParameterKind::trigger}); i >= 0)
            impl_->values[static_cast<std::size_t>(i)] = 0;
}

void Animator::run_hook(std::size_t layer, const std::string& owner) {
    for (auto& [name, hook] : impl_->layers[layer].hooks)
        if (name == owner) hook->on_enter(*this);
}

// Follows sub-state machines down to a state and runs the hook of each one on the way, outermost
// first, then the state's. In each machine the first entry that holds wins, else the default
// entry. Hooks run and triggers are used up as it goes, so these effects remain even when the path
// ends without a state.
const AnimatorState* Animator::enter(std::size_t layer, const std::string& target) {
    const AnimatorLayer& l = controller_->layers[layer];
    std::string name = target;
    // A cycle of machines stops after 16 rounds with a machine's name left over, which then fails
    // the state lookup and gives the warning.
    for (int depth = 0; depth < max_entry_depth; ++depth) {
        const AnimatorSubMachine* m = l.machine(name);
        if (!m) break;
        run_hook(layer, m->name);
        name = m->default_entry;
        for (const AnimatorTransition& e : m->entries)
            if (holds(e, nullptr, 0)) {
                use_triggers(e);
                name = e.to;
                break;
            }
    }
    const AnimatorState* s = l.state(name);
    if (!s) {
        log().warning("Animator on \"" + object().name() + "\": the entry of \"" + target + "\" leads to no state");
        return nullptr;
    }
    run_hook(layer, s->name);
    return s;
}

// `fraction` is measured against the state being left: 0.25 out of a state of length 2 blends for
// 0.5. With no state to leave or no length, the new state takes over at once. If the target leads
// to no state, the layer stays as it was.
void Animator::begin_transition(std::size_t layer, const std::string& target, float fraction) {
    LayerState& ls = impl_->layers[layer];
    const float left_length = ls.state ? ls.state->length : 0;
    const AnimatorState* to = enter(layer, target);
    if (!to) return;
    ls.fade_length = fraction * left_length;
    if (!ls.state || ls.fade_length <= 0) {
        ls.state = to;
        ls.time = 0;
        ls.next = nullptr;
        return;
    }
    ls.next = to;
    ls.next_time = 0;
    ls.fade_elapsed = 0;
}

// The order matters: default state, request, time, then either the blend or the transitions. Each
// layer takes at most one transition of its own per call.
void Animator::advance(float dt) {
    if (!controller_) return;
    for (std::size_t i = 0; i < impl_->layers.size(); ++i) {
        LayerState& ls = impl_->layers[i];
        // A waiting request takes the place of the default state, whose hook then does not run.
        if (!ls.state && !ls.pending) begin_transition(i, controller_->layers[i].default_state, 0);
        if (auto request = std::move(ls.pending)) {
            // Moving from an optional leaves it engaged, so it must be cleared. Doing so before
            // begin_transition lets a hook that calls play leave a new request for the next
            // advance.
            ls.pending.reset();
            // A blend under way is cut short: the state it led to is the one now left.
            if (ls.next) {
                ls.state = ls.next;
                ls.time = ls.next_time;
                ls.next = nullptr;
            }
            begin_transition(i, request->target, request->fraction.value_or(0));
        }
        if (!ls.state) continue;
        const float step = dt * speed;
        // Both states of a blend move on together, so the new one has already run for a while when
        // it takes over.
        ls.time += step;
        if (ls.next) {
            ls.next_time += step;
            ls.fade_elapsed += step;
            if (ls.fade_elapsed >= ls.fade_length) {
                ls.state = ls.next;
                // The new state keeps the time it gained during the blend instead of starting
                // again at 0.
                ls.time = ls.next_time;
                ls.next = nullptr;
            }
            // No transitions are tested during a blend, nor in the step that ends it.
            continue;
        }
        // Transitions are tried in the controller's order and the first that holds wins, so only
        // its triggers are used up.
        for (const AnimatorTransition& t : ls.state->transitions)
            if (holds(t, ls.state, ls.time)) {
                use_triggers(t);
                begin_transition(i, t.to, t.duration);
                break;
            }
    }
}

// ---- Animation ----

void Animation::play(std::string_view name) {
    auto it = std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == name; });
    if (it == clips.end()) {
        log().warning("Animation on \"" + object().name() + "\" has no clip \"" + std::string(name) + "\"");
        return;
    }
    playing_ = it->name;
    // Nothing is moved here, only an end time is set: a clip of length 1.5 started at 10 plays
    // until 11.5. Playing it again starts the time over.
    ends_at_ = runtime().time().exact_time + it->length;
}

// The name stays set after the clip ends, so the end time decides.
bool Animation::is_playing() const { return !playing_.empty() && runtime().time().exact_time < ends_at_; }

// Only the clips are copied, so the copy is not playing even if the original was.
void Animation::copy_state_from(const Component& other) { clips = static_cast<const Animation&>(other).clips; }

}  // namespace engine
