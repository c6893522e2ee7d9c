// The usage tracker as the components that report to it see it. One tracker serves the whole
// run from the object named "app_analysis"; a speech analysis, a quiz or a scenario reports to it
// only when that object is there, so the reporters find it by name rather than link the tracker.
#pragma once

#include "platform/scene.h"

namespace engine {

class UsageTracker {
public:
    virtual ~UsageTracker() = default;

    // Uploads the stored results of the speech just analysed.
    virtual void trigger_user_analysis() = 0;
    virtual void send_quiz_results(int quiz_percentage) = 0;
    virtual void send_completed_scenario() = 0;
};

inline constexpr const char* usage_tracker_object = "app_analysis";

// The tracker on the shown object of that name; nullptr when there is none.
inline UsageTracker* find_usage_tracker(const Runtime& rt) {
    const Object* holder = rt.find(usage_tracker_object);
    return holder ? holder->get<UsageTracker>() : nullptr;
}

}  // namespace engine
