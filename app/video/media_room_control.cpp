/*
 * Switches panels through member pointers, showing before hiding, so a panel in both lists ends
 * hidden.
 */
#include "app/video/media_room_control.h"

namespace video {

void media_room_control::switch_panels(std::initializer_list<Panel> shows, std::initializer_list<Panel> hides) {
    for (Panel p : shows) (this->*p)->set_active(true);
    for (Panel p : hides) (this->*p)->set_active(false);
}

}  // namespace video
