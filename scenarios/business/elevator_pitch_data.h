#pragma once

#include "scenarios/business/elevator_pitch.h"

namespace business {

// The ride of a choice on the ride panel (1 to 3); null for any other.
const Ride* ride_of(int choice);

}  // namespace business
