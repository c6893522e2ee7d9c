/*
 * Puts the usage tracker on an object of its own and gives it a reference to that object.
 */
#include "scenes/kits/usage_tracker.h"

namespace kits {

usage::app_analysis& usage_tracker(engine::SceneBuilder& s) {
    engine::Object& holder = s.object("app_analysis");
    auto& tracker = holder.add<usage::app_analysis>();
    s.wire(tracker, tracker.app_anaysis_obj, "app_anaysis_obj", holder);
    return tracker;
}

}  // namespace kits
