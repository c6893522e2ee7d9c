// Several drivers, one per member of a meeting, that share one simulated room service (or reach
// the room service their configuration names) and run their frames in lockstep: each step runs
// one frame on every driver, in order.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "drive/driver.h"
#include "platform/sim/room_hub.h"

namespace drive {

class Lockstep {
public:
    // `members` drivers made from `base`; they share one hub unless the base configuration
    // names a room service.
    explicit Lockstep(int members, host::Options base = {});

    Driver& operator[](std::size_t i) { return *drivers_.at(i); }
    std::size_t size() const { return drivers_.size(); }
    // The shared simulated room service; null with a real one.
    rooms::sim::RoomHub* hub() { return hub_.get(); }
    std::shared_ptr<rooms::sim::RoomHub> shared_hub() { return hub_; }

    void run_frames(int n);
    void run_for(float seconds);
    // Steps until pred() holds or max_seconds of game time pass; returns whether it held.
    bool run_until(const std::function<bool()>& pred, float max_seconds);

private:
    std::shared_ptr<rooms::sim::RoomHub> hub_;
    std::vector<std::unique_ptr<Driver>> drivers_;
};

}  // namespace drive
