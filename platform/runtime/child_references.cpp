/*
 * Runs the queued reference resolvers on wake, then empties the queue.
 */
#include "platform/child_references.h"

namespace bundles {

void ChildReferences::wake() {
    for (const auto& resolve : pending) resolve();
    pending.clear();
}

}  // namespace bundles
