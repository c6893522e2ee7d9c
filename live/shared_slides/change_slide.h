// The slide control of a live room: its next and previous buttons turn the pages of the room's
// slide viewers on every member, and its share button uploads the local member's deck and then
// tells every member to fetch the room's copy. Only the member who owns the control's network
// view (the master) turns pages or shares; what reaches the others comes from that member only.
#pragma once

#include "platform/multiplayer.h"
#include "platform/pdf_viewer.h"
#include "platform/scene.h"

namespace live {

class change_slide : public engine::Component {
public:
    // The pending request of this client: 0 none, 1 next page, 2 previous page, 3 slides shared.
    int button_pressed = 0;

    void wake() override;
    void begin() override;
    void frame() override;

    void next_button_pressed();
    void previous_button_pressed();
    // Starts the upload of the local member's deck; only its success sets request 3.
    void button_share_slides();
    // The upload succeeded.
    void slides_shared();

    void ChangeSlide(int slide_direction);
    void slides_uploaded();

private:
    rooms::NetworkView& view() const;
    bool owns_control() const;
    void press(int request);

    engine::Ref<engine::PdfViewer> viewer_, viewer2_;
};

}  // namespace live
