/*
 * Turns button presses by the control's owner into calls that reach every member, and acts on
 * those calls where they arrive. A press is stored as one pending request, which the next frame
 * sends as a page turn or as a notice that slides were shared. Sharing takes a longer path,
 * because the upload must succeed before its request is stored. The receiving side checks the
 * sender, then moves the viewers found at the start or has room_slides fetch the room's copy.
 */
#include "live/shared_slides/change_slide.h"

#include "live/shared_slides/room_slides.h"
#include "platform/ui.h"

namespace live {
namespace {

enum Request { none = 0, next = 1, previous = 2, shared = 3 };

}  // namespace

rooms::NetworkView& change_slide::view() const { return *object().get<rooms::NetworkView>(); }

bool change_slide::owns_control() const {
    const auto* v = object().get<rooms::NetworkView>();
    return v && v->is_mine();
}

void change_slide::wake() {
    auto* v = object().get<rooms::NetworkView>();
    if (!v) return;
    // A page turn or a notice counts only from the member who owns the control.
    v->on<int>("ChangeSlide", [this](const rooms::CallInfo& info, int direction) {
        if (info.sender == view().owner_actor()) ChangeSlide(direction);
        else log().warning("A page turn from actor " + std::to_string(info.sender) + ", who does not hold the slide control, was ignored");
    });
    v->on<>("slides_uploaded", [this](const rooms::CallInfo& info) {
        if (info.sender == view().owner_actor()) slides_uploaded();
        else log().warning("A slides notice from actor " + std::to_string(info.sender) + ", who does not hold the slide control, was ignored");
    });
}

// Without the first viewer nothing is set up, not even the buttons; the second viewer is optional.
void change_slide::begin() {
    engine::Object* first = runtime().find("SlideViewer");
    if (!first) return;
    viewer_ = first->get<engine::PdfViewer>();
    if (engine::Object* second = runtime().find("SlideViewer2")) viewer2_ = second->get<engine::PdfViewer>();
    const std::pair<const char*, void (change_slide::*)()> buttons[] = {
        {"Button_next_slide", &change_slide::next_button_pressed},
        {"Button_previous_slide", &change_slide::previous_button_pressed},
        {"Button_share_slides", &change_slide::button_share_slides},
    };
    for (const auto& [name, op] : buttons)
        if (engine::Object* o = runtime().find(name))
            if (auto* b = o->get<engine::Button>()) b->bind(*this, op);
}

void change_slide::frame() {
    // Ownership can change between the press and this frame, so it is tested again and a stale
    // request is cleared rather than sent later. There is one slot, so of two presses within a
    // frame the later one wins.
    if (button_pressed == none || !owns_control()) {
        button_pressed = none;
        return;
    }
    if (button_pressed == shared) view().rpc_all("slides_uploaded");
    else view().rpc_all("ChangeSlide", button_pressed);
    button_pressed = none;
}

// A member without the control turns no page anywhere: the press is dropped at once.
void change_slide::press(int request) {
    if (!owns_control()) {
        log().info("Only the member who holds the slide control turns the pages and shares slides");
        return;
    }
    button_pressed = request;
}

void change_slide::next_button_pressed() { press(next); }
void change_slide::previous_button_pressed() { press(previous); }

void change_slide::button_share_slides() {
    if (!owns_control()) {
        // Without the control, press stores nothing and just logs the reason, so no upload starts.
        press(shared);
        return;
    }
    engine::Object* hub = runtime().find("EventHub");
    auto* slides = hub ? hub->get<room_slides>() : nullptr;
    if (!slides) {
        log().warning("This room has no shared slides to upload to");
        return;
    }
    // The upload takes time, so slides_shared goes through press, which tests ownership once more
    // before the notice is queued.
    slides->upload_voip_slides(guarded([this] { slides_shared(); }));
}

void change_slide::slides_shared() { press(shared); }

void change_slide::ChangeSlide(int slide_direction) {
    // Any other number, 3 for instance, would fall to the else branch below and turn a page back.
    if (slide_direction != next && slide_direction != previous) return;
    for (auto* v : {viewer_.get(), viewer2_.get()}) {
        if (!v) continue;
        if (slide_direction == next) v->next_page();
        else v->previous_page();
    }
}

void change_slide::slides_uploaded() {
    engine::Object* hub = runtime().find("EventHub");
    if (auto* slides = hub ? hub->get<room_slides>() : nullptr) slides->download_voip_slides();
}

}  // namespace live
