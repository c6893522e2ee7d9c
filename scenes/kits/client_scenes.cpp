/*
 * Sets up three separate rooms, each around one script component that its buttons call. The
 * Brevant room needs the component alone; the other two also get a video player, panels and
 * buttons, whose references are wired into the script's fields. The small helpers return what they
 * made, so that making, hiding and wiring an object fit in one expression.
 */
#include "scenes/kits/client_scenes.h"

#include <memory>

#include "app/branding/brevant_meeting.h"
#include "app/branding/halvorn_script.h"
#include "app/branding/zmc_script.h"
#include "platform/ui.h"

namespace kits {
namespace {

// Returns the object it was given, so it can wrap a newly made one inside a wire call.
engine::Object& shown(engine::Object& o, bool on) {
    o.set_active(on);
    return o;
}

// Returns the text component rather than its object; callers that need the object to wire or hide
// it ask for object().
engine::Text& text(engine::SceneBuilder& s, const char* name, engine::Object* parent, const char* content) {
    engine::Text& t = s.object(name, parent).add<engine::Text>();
    t.set_text(content);
    return t;
}

// The caption and the button sit on the same object, so hiding that object takes both away. The
// operation must be a member of the target's own type and take no arguments.
template <class T>
engine::Object& button(engine::SceneBuilder& s, const char* name, engine::Object* parent, const char* caption, T& target,
                       void (T::*op)()) {
    engine::Object& o = text(s, name, parent, caption).object();
    o.add<engine::Button>().bind(target, op);
    return o;
}

}  // namespace

void brevant_meeting(engine::SceneBuilder& s) { s.object("brevant_meeting").add<branding::brevant_meeting>(); }

// The board room: the video on its surface, the quality buttons on their panel, the keep buttons.
void halvorn(engine::SceneBuilder& s) {
    using H = branding::halvorn_script;
    auto& room = s.object("halvorn_script").add<H>();
    s.wire(room, room.scrMedia, "scrMedia", s.object("scrMedia").add<engine::VideoPlayer>());
    // Reached through the script's field, so it has to follow the wiring above, which makes the
    // field refer to the player.
    room.scrMedia->play_on_load = true;
    s.wire(room, room.videoObj, "videoObj", s.object("videoObj").add<engine::Renderer>());
    // A black material of the room's own, kept in the script; nothing here puts it on the renderer
    // of videoObj.
    room.newMaterialRef = std::make_shared<engine::Material>(engine::Material{.name = "blank", .color = engine::Color::black()});
    // Stays visible from the start, as the player above is set to play on load. In zmc_room the
    // same text starts hidden, because there the user first picks a video.
    s.wire(room, room.loading_video, "loading_video", text(s, "loading_video", nullptr, "Loading video...").object());
    engine::Object& panel = s.object("vid_resolution_panel");
    panel.add<engine::Canvas>();
    s.wire(room, room.vid_resolution_panel, "vid_resolution_panel", panel);
    // The two quality buttons are a pair: "off" asks for low quality and starts visible, "on" asks
    // for high quality and starts hidden. At first the panel thus offers just the change to lower
    // quality.
    s.wire(room, room.lower_res_btn_off, "lower_res_btn_off",
           button(s, "lower_res_btn_off", &panel, "Lower quality", room, &H::load_halvorn_low_qual));
    s.wire(room, room.lower_res_btn_on, "lower_res_btn_on",
           shown(button(s, "lower_res_btn_on", &panel, "Higher quality", room, &H::load_halvorn_high_qual), false));
    button(s, "hide_vid_resolution_panel", &panel, "Close", room, &H::hide_vid_resolution_panel);
    s.wire(room, room.download_btn, "download_btn",
           button(s, "download_btn", nullptr, "Keep on this device", room, &H::download_vid));
    // Only this parent is hidden. The "0%" text below is its child and keeps its own active state,
    // so switching the parent on is enough to show both.
    engine::Object& downloading = shown(s.object("downloading_btn"), false);
    s.wire(room, room.downloading_btn, "downloading_btn", downloading);
    s.wire(room, room.downloading_btn_text, "downloading_btn_text",
           text(s, "downloading_btn_text", &downloading, "0%"));
    button(s, "unload_vid", nullptr, "Stop video", room, &H::unload_vid);
}

// The zmc room: its intro panel offers the two videos, shown on one player beside the slides.
void zmc_room(engine::SceneBuilder& s) {
    using Z = branding::zmc_script;
    auto& room = s.object("zmc_script").add<Z>();
    // Both intro buttons end up on this one player, so the room has no second screen to keep in
    // step.
    s.wire(room, room.scrMedia2, "scrMedia2", s.object("scrMedia2").add<engine::VideoPlayer>());
    s.wire(room, room.loading_video, "loading_video",
           shown(text(s, "loading_video", nullptr, "Loading video...").object(), false));
    s.wire(room, room.pres_slides, "pres_slides", s.object("pres_slides"));
    engine::Object& intro = s.object("intro_panels");
    intro.add<engine::Canvas>();
    s.wire(room, room.intro_panels, "intro_panels", intro);
    // The two buttons are children of the intro panel and are not wired: the script can hide the
    // choice through intro_panels alone.
    button(s, "load_room1", &intro, "First video", room, &Z::load_room1);
    button(s, "load_room2", &intro, "Second video", room, &Z::load_room2);
}

}  // namespace kits
