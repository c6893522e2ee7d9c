/*
 * Places five intro panels, all inactive, under one holder and wires each to intro.panel(n), which
 * is numbered from 1 like the object names.
 */
#include "scenes/kits/intro_panels.h"

#include <string>

namespace kits {

navigation::additive_main_room_intro& intro_panels(engine::SceneBuilder& s) {
    engine::Object& holder = s.object("intro_panels");
    auto& intro = holder.add<navigation::additive_main_room_intro>();
    for (int n = 1; n <= 5; ++n) {
        engine::Object& panel = s.object("scene_intro" + std::to_string(n), &holder);
        panel.set_active(false);
        s.wire(intro, intro.panel(n), panel.name(), panel);
    }
    return intro;
}

}  // namespace kits
