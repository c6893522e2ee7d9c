// A lesson for exercising the lesson machinery alone: a room with a few panels, two environments,
// a fade sphere, a narrator, a counting operation and the quiz panel, whose steps each test gives.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "course/lesson/memory_quiz.h"
#include "course/lesson/quiz.h"
#include "drive/driver.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenes/kits/quiz_panel.h"
#include "scenes/kits/usage_tracker.h"
#include "tests/course/lesson/answers.h"

namespace lesson_test {

// Adds test objects to a real lesson class and leaves the lesson logic to Base. The members are
// filled by furnish once the component exists; begin then starts the loading routine, and
// next_step stands in for the user's Next.
template <class Base>
class DrillOf : public Base {
public:
    engine::Ref<engine::Object> intro, panel_a, panel_b, panel_c, env_old, env_new;
    std::array<engine::Ref<engine::Object>, 2> pages;
    std::vector<engine::ClipPtr> shared_clips;
    int calls = 0;

    // Data is a parameter because each Base takes a quiz type of its own.
    template <class Data>
    DrillOf(const lesson::StepTable& steps, const Data& data) : Base(steps, "next_step", data) {}

    // Base depends on a template parameter, so its members are found only through this->.
    void begin() override { this->start(load()); }
    void next_step() { this->press_next(); }
    void count() { ++calls; }

    using Base::copy_shared;

private:
    engine::Routine load() {
        // Everything below waits for the anchor, or for the wait to give up. The intro is shown
        // last, so a visible intro tells a test that the sphere and the clips are ready.
        co_await this->wait_for_anchor("anchor");
        this->sphere_fade = this->runtime().find("Sphere_fade");
        if (auto* sphere = this->sphere_fade.get()) sphere->set_active(false);
        // Fills the slots that voice_over_num already has; its size, set by furnish, decides how
        // many clips are taken.
        copy_shared(shared_clips, this->voice_over_num);
        if (auto* o = intro.get()) o->set_active(true);
    }
};

using Drill = DrillOf<lesson::QuizLesson>;
using MemoryDrill = DrillOf<lesson::MemoryQuizLesson>;

// Without the anchor the lesson has to sit out its wait. narration_slots sizes the lesson's own
// clip array, while the shared one has three clips whatever the options say.
struct RoomOptions {
    bool anchor = true;
    bool tracker = true;
    int spheres = 6;
    int narration_slots = 2;
};

// The room's objects; the quiz panel's follow `place_quiz`.
template <class D>
void furnish(engine::SceneBuilder& s, D& drill, const RoomOptions& o) {
    const auto hidden = [&](const char* name) -> engine::Object& {
        engine::Object& obj = s.object(name);
        obj.set_active(false);
        return obj;
    };
    if (o.anchor) s.object("anchor");
    if (o.tracker) kits::usage_tracker(s);
    drill.intro = hidden("intro");
    drill.panel_a = hidden("panel_a");
    drill.panel_b = hidden("panel_b");
    drill.panel_c = hidden("panel_c");
    drill.pages[0] = hidden("page0");
    drill.pages[1] = hidden("page1");
    drill.env_old = s.object("env_old");
    drill.env_new = hidden("env_new");
    engine::Object& sphere = s.object("Sphere_fade");
    // The sphere starts fully transparent, so it covers nothing before a fade.
    sphere.add<engine::Renderer>().material->color = {0, 0, 0, 0};
    drill.voice_over = s.object("voice_over").template add<engine::AudioSource>();
    drill.voice_over_num.resize(static_cast<std::size_t>(o.narration_slots));
    drill.shared_clips = {engine::AudioClip::create("line0", 64 * 3, 1, 64), engine::AudioClip::create("line1", 64 * 3, 1, 64),
                          engine::AudioClip::create("line2", 64 * 3, 1, 64)};
}

// A room named "drill_room" holding a D made from `steps` and `data`.
template <class D, class Data>
engine::SceneRegistry drill_registry(const lesson::StepTable& steps, const Data& data, RoomOptions o,
                                     std::function<void(engine::SceneBuilder&, D&)> place_quiz) {
    engine::SceneRegistry registry;
    // steps and data are captured by reference and must outlive the registry, so tests pass
    // constants of namespace scope. The options and the callback are copied.
    registry.add("drill_room", [&steps, &data, o, place_quiz](engine::SceneBuilder& s) {
        auto& drill = s.object("drill").add<D>(steps, data);
        // The references have to be filled before place_quiz gets the drill.
        furnish(s, drill, o);
        place_quiz(s, drill);
    });
    return registry;
}

// The room with the shared quiz panel, loaded.
struct DrillRoom {
    // Members are built in this order: the driver takes the registry's address, and the drill is
    // found in the room that the driver has loaded.
    engine::SceneRegistry registry;
    drive::Driver d;
    Drill& drill;

    DrillRoom(const lesson::StepTable& steps, const lesson::QuizData& data, RoomOptions o = {})
        : registry(drill_registry<Drill>(steps, data, o,
                                         [o](engine::SceneBuilder& s, Drill& drill) { kits::quiz_panel(s, drill, o.spheres); })),
          d({.registry = &registry}),
          drill(loaded(d)) {}

    // The reference is good for as long as this room stays loaded.
    static Drill& loaded(drive::Driver& d) {
        d.load("drill_room");
        return *d.get<Drill>("drill");
    }
    void answer(int right, int questions) { answer_quiz(d, drill, right, questions); }
};

}  // namespace lesson_test
