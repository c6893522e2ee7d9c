/*
 * Builds an autocue as a self-contained object tree: a host with the scrolling component, a hidden
 * curved panel with text and speed controls, and start and close buttons. One template serves both
 * autocue types; the shared parts are filled in through their common autocue_scroll base, and the
 * rest depends on the concrete type.
 */
#include "scenes/kits/autocue.h"

#include "course/aids/autocue.h"
#include "course/aids/autocue_roleplay.h"
#include "platform/ui.h"

namespace kits {
namespace {

using aids::autocue_scroll;

// The panel's lines are tall enough that a batch of 20 takes about 20 s to rise at speed 2.
constexpr float autocue_line_height = 2;

// Takes the runtime rather than a scene builder, because the recipe that rebuilds an autocue is
// given only a runtime and a parent.
engine::Object& hidden_child(engine::Runtime& rt, const char* name, engine::Object& parent) {
    engine::Object& o = rt.create(name, &parent);
    o.set_active(false);
    return o;
}

engine::Button& button_on(engine::Runtime& rt, const char* name, engine::Object& parent) {
    return rt.create(name, &parent).add<engine::Button>();
}

void panel(engine::Runtime& rt, engine::Object& host, autocue_scroll& a) {
    engine::Object& canvas = hidden_child(rt, "autocue_obj", host);
    canvas.add<engine::CurvedCanvas>();
    a.autocue_obj = canvas;
    // The text hangs under its own mover, so shifting the mover raises the text while the speed
    // display and buttons, children of the canvas, stay put.
    engine::Object& mover = rt.create("autocue_text_obj", &canvas);
    a.autocue_text_obj = mover;
    engine::Text& text = rt.create("autocue_text", &mover).add<engine::Text>();
    text.line_height = autocue_line_height;
    a.autocue_text = text;
    a.autocue_speed_display = rt.create("autocue_speed_display", &canvas).add<engine::Text>();
    button_on(rt, "speech_autocue+1", canvas).bind(a, &autocue_scroll::speech_autocue, 1);
    button_on(rt, "speech_autocue-1", canvas).bind(a, &autocue_scroll::speech_autocue, -1);

    // Start and close hang from the host, not the canvas, so the canvas's active state does not
    // govern them.
    engine::Button& start = button_on(rt, "start_button", host);
    start.object().set_active(false);
    start.bind(a, &autocue_scroll::start_autocue);
    a.start_button = start.object();
    a.close_button = hidden_child(rt, "close_button", host);
    a.close_button->add<engine::Button>();
}

template <class A>
engine::Object& autocue_object(engine::Runtime& rt, engine::Object* parent) {
    engine::Object& host = rt.create("autocue", parent);
    // The recipe is this same function for the same A, so each run creates new children and
    // references instead of sharing the first autocue's.
    host.set_recipe(autocue_object<A>);
    auto& a = host.add<A>();
    panel(rt, host, a);
    // Bound here because panel sees only the base, while close_autocue is taken from A. It needs
    // the close_button that panel has just set.
    a.close_button->template get<engine::Button>()->bind(a, &A::close_autocue);
    if constexpr (std::is_same_v<A, aids::autocue_roleplay>) a.start_pres_desc = hidden_child(rt, "start_pres_desc", host);
    return host;
}

template <class A>
void autocue_canvas(engine::SceneBuilder& s) {
    engine::Object& canvas = s.object("autocue_canvas");
    canvas.add<engine::Canvas>();
    autocue_object<A>(s.runtime(), &canvas);
}

}  // namespace

void notes_autocue(engine::SceneBuilder& s) { autocue_canvas<aids::autocue>(s); }
void roleplay_autocue(engine::SceneBuilder& s) { autocue_canvas<aids::autocue_roleplay>(s); }

}  // namespace kits
