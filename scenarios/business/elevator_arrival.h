// The lift animation's arrival: the state after its ride down carries this hook, which ends the
// first elevator room's ride (`course_sal_elev::fade_out_to_ambush`).
#pragma once

namespace business {

inline constexpr const char* elevator_arrival_hook = "elevator_arrival";

// Registers the hook by its name, for the controllers that use it.
void register_elevator_arrival();

}  // namespace business
