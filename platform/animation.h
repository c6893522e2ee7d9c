// Animation: animators playing the state machines of a controller, state hooks that the
// controller names, and named-clip animations.
//
//   auto& anim = *object.get<engine::Animator>();
//   anim.speed = 0.8f;
//   anim.cross_fade("idle_look", 1);        // takes effect at this frame's animation step
//   anim.set_integer("SitAnimID", 2);
//
// A controller has layers; each layer is a state machine of states (a length in seconds,
// looping or not) and sub-state machines, with transitions on exit time (a fraction of the
// state's length) or on parameters (bool, int, float, trigger; a trigger is used up by the
// transition it fires). A transition or a play may aim at a sub-state machine: its hook runs
// first, then its entry transitions choose the state it starts in. Every animator advances once
// a frame at the animation step (after routines, before late_frame), and only while it is shown
// and enabled; play and cross-fade requests wait for that step, so a state read in the frame
// that asks is still the old one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace engine {

class Animator;

// ---- Controllers ----

enum class ParameterKind { boolean, integer, number, trigger };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::integer;
    float initial = 0;   // false/true as 0/1
};

enum class ConditionTest { is_true, is_false, equals, not_equal, greater, less };

struct TransitionCondition {
    std::string parameter;
    ConditionTest test = ConditionTest::is_true;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;                       // a state or a sub-state machine of the same layer
    std::optional<float> exit_time;       // fraction of the state's length; none: parameters only
    std::vector<TransitionCondition> conditions;   // all must hold
    float duration = 0;                   // fraction of the length of the state being left
};

struct AnimatorState {
    std::string name;
    float length = 1;   // seconds at speed 1
    bool loop = false;
    std::string hook;   // a registered StateHook type; empty for none
    std::vector<AnimatorTransition> transitions;
};

// A sub-state machine: a name that transitions and plays may aim at, its states, and how its
// entry is chosen (the first entry transition whose conditions hold, else the default).
struct AnimatorSubMachine {
    std::string name;
    std::string hook;
    std::string default_entry;
    std::vector<AnimatorTransition> entries;
};

struct AnimatorLayer {
    std::string name;
    std::string default_state;
    // Every state of the layer, sub-state machines' ones included: state and sub-state machine
    // names are unique within a layer.
    std::vector<AnimatorState> states;
    std::vector<AnimatorSubMachine> machines;

    const AnimatorState* state(std::string_view name) const;
    const AnimatorSubMachine* machine(std::string_view name) const;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

// Why a controller cannot run (unknown targets, default states, hooks or parameters, lengths
// that are not positive); empty when it is sound.
std::string check_controller(const AnimatorController& c);

// ---- State hooks ----

// Code a controller attaches to a state or a sub-state machine; each animator gets its own
// instance, so a hook's fields are per avatar. Called each time the state or machine is entered,
// self-transitions included; a machine's hook runs before its entry is chosen.
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void on_enter(Animator& animator) = 0;
};

using StateHookFactory = std::function<std::unique_ptr<StateHook>()>;
// Registers a hook type by the name controllers use; registering a name again replaces it.
void register_state_hook(std::string name, StateHookFactory factory);
bool is_state_hook(std::string_view name);

// ---- Animators ----

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // Replaces the controller: every layer restarts in its default state (its hooks run at the
    // next animation step), parameters take their initial values and hooks are made afresh.
    void set_controller(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Playback speed of every layer; 1 is normal.
    float speed = 1;

    // Asked now, done at the animation step. An unknown state or layer changes nothing and is
    // logged as a warning.
    void play(std::string_view state, int layer = 0);
    // Blends from the current state into `state` over `fraction` x the length of the state left.
    void cross_fade(std::string_view state, float fraction, int layer = 0);

    // The state a layer plays; during a transition the state being left. Empty without a
    // controller or for an unknown layer.
    const std::string& current_state(int layer = 0) const;
    // Its length in seconds at speed 1 (0 when there is none).
    float current_state_length(int layer = 0) const;
    // Seconds played in the current state, at the animator's speed.
    float current_state_time(int layer = 0) const;
    bool in_transition(int layer = 0) const;
    // The state a transition leads to; empty outside a transition.
    const std::string& next_state(int layer = 0) const;

    // Parameters. An unknown name (or one of another kind) changes nothing and is warned;
    // reading one gives 0 / false.
    void set_bool(std::string_view name, bool v);
    void set_integer(std::string_view name, int v);
    void set_float(std::string_view name, float v);
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    bool get_bool(std::string_view name) const;
    int get_integer(std::string_view name) const;
    float get_float(std::string_view name) const;
    // The integer parameters with their values, in the controller's order.
    std::vector<std::pair<std::string, int>> integer_parameters() const;

    // The engine calls this at the animation step.
    void advance(float dt);

    void wake() override;
    void destroyed() override;
    void copy_state_from(const Component& other) override;

private:
    struct LayerState;
    struct Impl;
    void set_value(std::string_view name, ParameterKind kind, float v);
    float value(std::string_view name, ParameterKind kind) const;
    bool holds(const AnimatorTransition& t, const AnimatorState* from, float time) const;
    void use_triggers(const AnimatorTransition& t);
    void run_hook(std::size_t layer, const std::string& owner);
    // Runs the hooks on the way and gives the state the target leads to.
    const AnimatorState* enter(std::size_t layer, const std::string& target);
    void begin_transition(std::size_t layer, const std::string& target, float fraction);

    std::unique_ptr<Impl> impl_;
    std::shared_ptr<const AnimatorController> controller_;
};

// ---- Named clips ----

struct AnimationClip {
    std::string name;
    float length = 1;   // seconds
};

// Plays one of its named clips; nothing is drawn, but is_playing follows the clip's length on
// the game clock.
class Animation : public Component {
public:
    std::vector<AnimationClip> clips;

    // An unknown clip changes nothing and is warned.
    void play(std::string_view name);
    bool is_playing() const;
    // The clip played last; empty before the first play.
    const std::string& clip_playing() const { return playing_; }

    void copy_state_from(const Component& other) override;

private:
    std::string playing_;
    double ends_at_ = 0;
};

}  // namespace engine
