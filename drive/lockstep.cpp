/*
 * Moves several drivers through game time one frame at a time, so that no member gets more than a
 * frame ahead of another.
 */
#include "drive/lockstep.h"

#include <cmath>

namespace drive {

Lockstep::Lockstep(int members, host::Options base) {
    if (!base.config || base.config->room_service_url.empty())
        hub_ = base.room_hub ? base.room_hub : std::make_shared<rooms::sim::RoomHub>();
    for (int i = 0; i < members; ++i) {
        host::Options o = base;
        o.room_hub = hub_;
        // Each member gets its own seed: a base of 7 gives three members 7, 8 and 9.
        o.seed = base.seed + static_cast<std::uint32_t>(i);
        drivers_.push_back(std::make_unique<Driver>(std::move(o)));
    }
}

void Lockstep::run_frames(int n) {
    for (int i = 0; i < n; ++i)
        for (auto& d : drivers_) d->run_frames(1);
}

void Lockstep::run_for(float seconds) {
    if (drivers_.empty()) return;
    run_frames(static_cast<int>(std::ceil(seconds / drivers_.front()->dt())));
}

bool Lockstep::run_until(const std::function<bool()>& pred, float max_seconds) {
    if (drivers_.empty()) return pred();
    // Rounded up to whole frames: 1 s at 0.3 s a frame allows 4.
    const int limit = static_cast<int>(std::ceil(max_seconds / drivers_.front()->dt()));
    for (int i = 0; i < limit; ++i) {
        if (pred()) return true;
        run_frames(1);
    }
    // Catches a condition met by the last frame.
    return pred();
}

}  // namespace drive
