// A lesson: a step machine advanced by its Next operation, walking a constant step table. It
// waits for its environment, copies its clips, plays narration, runs delayed effects and the
// fade sphere, and reports to the usage tracker. Each lesson sits on its own object, always shown.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "course/lesson/actions.h"
#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/sphere_fade.h"

namespace lesson {

// How long a lesson waits for its environment after the scene loaded.
inline constexpr float anchor_wait_seconds = 5;

// Looks for `name` among the shown objects each frame until it is there or the scene has been
// loaded for `anchor_wait_seconds`; for `owner`'s routines.
engine::Routine wait_for_anchor(const engine::Component& owner, std::string name);

class Lesson : public engine::Component {
public:
    // Steps performed so far. A lesson may set it, to run a stretch of its table again.
    int counter = 0;

    engine::Ref<engine::AudioSource> voice_over;    // the narrator, set in the scene
    std::vector<engine::ClipPtr> voice_over_num;    // narration slots, copied at load
    engine::Ref<engine::Object> sphere_fade;        // found at load by the lessons that fade
    float fade_step = 0.03f;                        // alpha a frame
    // The step is then alpha a second of game time, and the alpha stays within 0..1.
    bool fade_per_second = false;

    // The Next button: performs step `counter` unless a question is open, whose answers alone
    // move the quiz on.
    void press_next();
    // The name of the lesson's Next operation, which names the buttons bound to it.
    std::string_view next_operation() const { return next_operation_; }
    bool question_open() const { return question_open_; }

    void frame() override;

protected:
    Lesson(const StepTable& steps, std::string_view next_operation) : steps_(steps), next_operation_(next_operation) {}

    // Next: the counter becomes s + 1, then step s acts.
    void next();
    void run(const std::vector<Action>& actions);

    engine::Routine wait_for_anchor(std::string name) { return lesson::wait_for_anchor(*this, std::move(name)); }

    // Element by element, as many as the lesson's own array holds (and the shared one has).
    template <class Shared, class Own>
    static void copy_shared(const Shared& shared, Own& own) {
        const std::size_t n = std::min(std::size(own), std::size(shared));
        std::copy_n(std::begin(shared), n, std::begin(own));
    }

    // Reports to the tracker on "app_analysis", looked up each time; none there, none sent.
    void report_quiz_results(int percentage);
    void report_completed_scenario();

    // What a quiz does on its question and results steps.
    virtual void ask(int /*question*/) {}
    virtual void show_results() {}

private:
    void advance();
    void act(const Action& a);
    void narrate(int slot, float after_seconds);
    void start_fade(const Action& a);
    engine::Routine delayed(const Action& a, std::shared_ptr<const int> guard);
    std::shared_ptr<const int> guard_for_this_next();

    const StepTable& steps_;
    std::string_view next_operation_;
    bool question_open_ = false;
    int next_depth_ = 0;
    // The guards of effects started by the Next now running: the counter it leaves behind.
    std::vector<std::shared_ptr<int>> unsettled_guards_;
    engine::SphereFade fade_;
    const Action* fade_running_ = nullptr;
    std::vector<const Action*> fades_waiting_;
};

}  // namespace lesson
