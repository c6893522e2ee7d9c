/*
 * Places the slide viewers, slide buttons, network control and upload button for a room with
 * shared slides. The room_slides component goes on the event hub, and the message sign and upload
 * button are then tied to it. The two public functions differ only in whether a second screen is
 * placed.
 */
#include "scenes/kits/shared_slides.h"

#include "course/slides/slide_deck_viewer.h"
#include "live/shared_slides/change_slide.h"
#include "live/shared_slides/room_slides.h"
#include "platform/multiplayer.h"
#include "platform/ui.h"

namespace kits {
namespace {

constexpr const char* slide_buttons[] = {"Button_next_slide", "Button_previous_slide", "Button_share_slides"};

engine::Object& event_hub_of(engine::SceneBuilder& s) {
    // An existing hub is reused, so room_slides joins the components already on it; otherwise the
    // hub is created here.
    engine::Object* hub = s.runtime().find("EventHub");
    return hub ? *hub : s.object("EventHub");
}

void slide_screen(engine::SceneBuilder& s, const char* name) { s.object(name).add<course::SlideDeckViewer>(); }

void place_slides(engine::SceneBuilder& s, bool two_screens) {
    slide_screen(s, "SlideViewer");
    if (two_screens) slide_screen(s, "SlideViewer2");
    for (const char* name : slide_buttons) {
        // These buttons get no handler here and are not wired to a field, so their names are what
        // identifies them.
        engine::Object& b = s.object(name);
        b.add<engine::Image>();
        b.add<engine::Button>();
    }
    engine::Object& control = s.object("slide_control");
    control.add<rooms::NetworkView>();
    control.add<live::change_slide>();
    auto& slides = event_hub_of(s).add<live::room_slides>();
    engine::Object& message = s.object("slides_message");
    // The sign starts hidden, with its text already filled in as a child object.
    message.set_active(false);
    s.wire(slides, slides.slides_message, "slides_message", message);
    auto& text = s.object("slides_message_text", &message).add<engine::Text>();
    text.set_text("A user has shared their slides. Slides are being updated for everyone in the room.");
    s.wire(slides, slides.slides_message_text, "slides_message_text", text);
    engine::Object& upload = s.object("upload_user_audio");
    upload.add<engine::Image>();
    upload.add<engine::Button>().bind(slides, &live::room_slides::upload_user_audio);
}

}  // namespace

void shared_slides(engine::SceneBuilder& s) { place_slides(s, false); }
void shared_slides_two_screens(engine::SceneBuilder& s) { place_slides(s, true); }

}  // namespace kits
