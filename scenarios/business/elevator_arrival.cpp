/*
 * Turns the entry into an animator state into the end of the lift ride, looking the lesson up at
 * that moment.
 */
#include "scenarios/business/elevator_arrival.h"

#include <memory>

#include "platform/animation.h"
#include "scenarios/business/elevator_pitch.h"

namespace business {
namespace {

class ElevatorArrival : public engine::StateHook {
public:
    void on_enter(engine::Animator& lift) override {
        if (auto* lesson = lift.runtime().find_component<course_sal_elev>()) lesson->fade_out_to_ambush();
    }
};

}  // namespace

void register_elevator_arrival() {
    // Each call makes a new hook, which holds no state.
    engine::register_state_hook(elevator_arrival_hook, [] { return std::make_unique<ElevatorArrival>(); });
}

}  // namespace business
