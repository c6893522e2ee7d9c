// The rides of the elevator pitches.
#include "scenarios/business/elevator_pitch_data.h"

namespace business {
namespace {

constexpr Ride rides[] = {
    {1, 23, 0.9f},
    {2, 46, 0.45f},
    {3, 77, 0.27f},
};

}  // namespace

const Ride* ride_of(int choice) {
    for (const Ride& r : rides)
        if (r.choice == choice) return &r;
    return nullptr;
}

}  // namespace business
