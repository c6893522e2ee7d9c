// The media room's panels: the introduction, the video list and the controls under the video.
#pragma once

#include <initializer_list>

#include "platform/scene.h"

namespace video {

// Two independent pairs of opposite switches: video_selected with return_to_video_selection, and
// compress_controls with expand_controls. Neither pair touches the other's panels, so controls
// left compressed are still compressed when the next video is selected.
class media_room_control : public engine::Component {
public:
    engine::Ref<engine::Object> canvas_main, exit_button, video_plane_controls, intro_desc, compress_button,
        expand_button, video_buttons_button;   // set in the scene

    using Panel = engine::Ref<engine::Object> media_room_control::*;

    // Leaves the exit button and the video controls as the scene has them.
    void begin_scene() { switch_panels({&media_room_control::canvas_main}, {&media_room_control::intro_desc}); }
    void video_selected() {
        switch_panels({&media_room_control::video_plane_controls},
                      {&media_room_control::canvas_main, &media_room_control::exit_button});
    }
    // Must name the same panels as video_selected with the lists swapped, or a panel would stay in
    // the wrong state after a round trip.
    void return_to_video_selection() {
        switch_panels({&media_room_control::canvas_main, &media_room_control::exit_button},
                      {&media_room_control::video_plane_controls});
    }
    void compress_controls() {
        switch_panels({&media_room_control::expand_button},
                      {&media_room_control::compress_button, &media_room_control::video_buttons_button});
    }
    void expand_controls() {
        switch_panels({&media_room_control::compress_button, &media_room_control::video_buttons_button},
                      {&media_room_control::expand_button});
    }

private:
    // Panels in neither list keep their state.
    void switch_panels(std::initializer_list<Panel> shows, std::initializer_list<Panel> hides);
};

}  // namespace video
