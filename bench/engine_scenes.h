// Scenes of a known size for the engine benchmarks.
#pragma once

#include <string>

#include "platform/scene.h"

namespace engine_bench {

// A per-frame operation of the usual weight: a small turn of its object.
struct Spinner : engine::Component {
    void frame() override { object().transform().rotate({0, 0.5f, 0}); }
};

// Starts one routine that stays suspended: asleep on game time, or polling a condition that
// never holds (as lessons poll for their environment object).
struct Waiter : engine::Component {
    bool polling = false;
    void begin() override { start(polling ? wait_for_never() : sleep()); }

private:
    engine::Routine sleep() { co_await engine::seconds(1e6f); }
    engine::Routine wait_for_never() {
        co_await engine::until([this] { return object().children().size() > 1000; });
    }
};

// Runs a small operation every frame through a repeating timed invocation.
struct Repeater : engine::Component {
    int calls = 0;
    void begin() override { invoke_repeating([this] { ++calls; }, 0, 0); }
};

struct BusyScene {
    int objects = 10000;       // in trees of 100, so that showing and finding walk real hierarchies
    int spinners = 1000;
    int waiters = 1000;
    bool polling = false;
    int repeaters = 0;
};

inline void build_busy(engine::SceneBuilder& s, const BusyScene& shape) {
    engine::Object* root = nullptr;
    for (int i = 0; i < shape.objects; ++i) {
        engine::Object& o = s.object("obj_" + std::to_string(i), i % 100 == 0 ? nullptr : root);
        if (i % 100 == 0) root = &o;
        if (i < shape.spinners) o.add<Spinner>();
        if (i >= shape.objects - shape.waiters) o.add<Waiter>().polling = shape.polling;
        if (i < shape.repeaters) o.add<Repeater>();
    }
}

}  // namespace engine_bench
