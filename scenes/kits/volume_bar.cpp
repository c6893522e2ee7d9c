/*
 * Builds the volume bar's object tree and connects it to one aids::volume_display component on the
 * "volume_display" host. The component is added first because each later step either wires one of
 * its references to a new object or binds a button to one of its methods. A press therefore goes
 * from the button straight into the component, which reaches the bar and the label through the
 * wired references.
 */
#include "scenes/kits/volume_bar.h"

#include "course/aids/volume_display.h"
#include "platform/ui.h"
#include "scenes/kits/videos.h"

namespace kits {

void volume_bar(engine::SceneBuilder& s) {
    using Bar = aids::volume_display;
    engine::Object& host = s.object("volume_display");
    auto& bar = host.add<Bar>();
    engine::Object& group = s.object("vol_group", &host);
    s.wire(bar, bar.vol_group, "vol_group", group);
    s.wire(bar, bar.progress_bar_outline, "progress_bar_outline", s.object("progress_bar_outline", &group));
    engine::Object& green = s.object("progress_bar_green", &group);
    // Added before the wiring below, so that the object already carries its renderer when the bar
    // is given it.
    green.add<engine::Renderer>();
    s.wire(bar, bar.progress_bar_green, "progress_bar_green", green);

    engine::Button& trigger = button(s, "vol_bar_trigger", &group);
    trigger.bind(bar, &Bar::vol_bar_trigger);
    auto& label = s.object("vol_text", &trigger.object()).add<engine::Text>();
    label.set_text("Volume\nOff");
    s.wire(bar, bar.vol_text, "vol_text", label);
    // Parented to the host and not to vol_group, so it stays outside the group's subtree, unlike
    // the trigger and the two bar pieces.
    button(s, "vol_bar_on_off", &host).bind(bar, &Bar::vol_bar_on_off);
}

}  // namespace kits
