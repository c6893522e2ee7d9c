/*
 * Searches the rig's children depth first and returns the first object with the wanted name; the
 * rig itself is not a candidate.
 */
#include "app/ui/rig_part.h"

#include "platform/vr_input.h"

namespace app {
namespace {

engine::Object* find_below(const engine::Object& parent, std::string_view name) {
    for (engine::Object* child : parent.children()) {
        // Skips everything below it too, so no part of a dying branch is returned.
        if (child->marked_for_destroy()) continue;
        if (child->name() == name) return child;
        if (engine::Object* deeper = find_below(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

engine::Object* rig_part(engine::Runtime& rt, std::string_view name) {
    engine::Object* rig = rt.find(engine::rig_names::rig);
    return rig ? find_below(*rig, name) : nullptr;
}

}  // namespace app
