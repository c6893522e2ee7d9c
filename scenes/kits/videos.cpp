/*
 * Builds the video pieces of the rooms, and supplies the button and hidden helpers that other kits
 * use too. A room video is one component with a player and a loading sign, made by one template
 * for three rooms. The media room puts two components on one host: media_room_control holds the
 * panels and video_player_training handles the clips, and some buttons are bound to both. The
 * order inside media_room matters, because references wired by earlier lines serve as parents in
 * later ones.
 */
#include "scenes/kits/videos.h"

#include <memory>
#include <string_view>

#include "app/video/media_room_control.h"
#include "app/video/room_videos.h"
#include "app/video/video_player_training.h"

namespace kits {
namespace {

using Training = video::video_player_training;

// Pairs a button with its loader. Each clip has a method of its own, so the press needs no index
// argument.
struct TrainingButton {
    std::string_view name;
    void (Training::*load)();
};

constexpr TrainingButton training_buttons[] = {
    {"load_vid1", &Training::load_vid1}, {"load_vid2", &Training::load_vid2}, {"load_vid3", &Training::load_vid3},
    {"load_vid4", &Training::load_vid4}, {"load_vid5", &Training::load_vid5}, {"load_vid6", &Training::load_vid6},
    {"load_vid7", &Training::load_vid7}, {"load_vid8", &Training::load_vid8}, {"load_vid9", &Training::load_vid9},
    {"load_vid10", &Training::load_vid10},
};

// Works for a Video type that has the fields scrMedia2 and loading_video. Renderer and player
// share one object here, whereas the media room puts the player on a child of its surface. The
// loading sign is left shown, while the media room hides its own.
template <class Video>
void room_video(engine::SceneBuilder& s, std::string name) {
    engine::Object& surface = s.object("scrMedia2");
    surface.add<engine::Renderer>();
    auto& player = surface.add<engine::VideoPlayer>();
    engine::Object& loading_sign = s.object("loading_video");
    auto& video = s.object(std::move(name)).add<Video>();
    s.wire(video, video.scrMedia2, "scrMedia2", player);
    s.wire(video, video.loading_video, "loading_video", loading_sign);
}

}  // namespace

engine::Object& hidden(engine::Object& o) {
    o.set_active(false);
    return o;
}

engine::Button& button(engine::SceneBuilder& s, std::string name, engine::Object* parent) {
    return s.object(std::move(name), parent).add<engine::Button>();
}

void charity_video(engine::SceneBuilder& s) { room_video<video::load_charity_video>(s, "load_charity_video"); }
void theatre_video(engine::SceneBuilder& s) { room_video<video::load_theatre_video>(s, "load_theatre_video"); }
void quintera_video(engine::SceneBuilder& s) { room_video<video::load_quintera_video>(s, "load_quintera_video"); }

void media_room(engine::SceneBuilder& s) {
    engine::Object& host = s.object("media_room_control");
    auto& control = host.add<video::media_room_control>();
    auto& training = host.add<Training>();

    s.wire(control, control.intro_desc, "intro_desc", s.object("intro_desc"));
    // Has to follow the wire call above, because the wired reference supplies the button's parent.
    button(s, "begin_scene", control.intro_desc.get()).bind(control, &video::media_room_control::begin_scene);

    s.wire(control, control.canvas_main, "canvas_main", hidden(s.object("canvas_main")));
    for (const auto& row : training_buttons) {
        engine::Button& b = button(s, std::string(row.name), control.canvas_main.get());
        // One press has two receivers: training loads the clip, and control learns that a video
        // was selected. With only the first binding the panels would not be told, and with only
        // the second no clip would be loaded.
        b.bind(training, row.load);
        b.bind(control, &video::media_room_control::video_selected);
    }
    s.wire(control, control.exit_button, "exit_button", s.object("exit_button"));

    engine::Object& surface = s.object("videoObj");
    s.wire(training, training.videoObj, "videoObj", surface.add<engine::Renderer>());
    s.wire(training, training.scrMedia, "scrMedia", s.object("scrMedia", &surface).add<engine::VideoPlayer>());
    // Set through the reference, so this has to come after scrMedia is wired.
    training.scrMedia->play_on_load = true;
    // A black material made for this component alone; the shared pointer keeps it alive for as
    // long as the component holds it.
    training.newMaterialRef = std::make_shared<engine::Material>(engine::Material{"blank", engine::Color::black()});
    s.wire(training, training.loading_video, "loading_video", hidden(s.object("loading_video")));
    s.wire(training, training.internet_connection, "internet_connection", hidden(s.object("internet_connection")));

    s.wire(control, control.video_plane_controls, "video_plane_controls", hidden(s.object("video_plane_controls")));
    engine::Object* controls = control.video_plane_controls.get();
    engine::Button& back = button(s, "return_to_video_selection", controls);
    // Going back also has two halves: the player unloads its clip and the control is told to
    // return to the selection.
    back.bind(training, &Training::unload_vid);
    back.bind(control, &video::media_room_control::return_to_video_selection);
    // The compress and expand buttons are wired as objects, so the control can switch each one on
    // and off. They start as opposites: compress_button active and expand_button hidden, inside a
    // parent that is itself hidden.
    s.wire(control, control.compress_button, "compress_button", s.object("compress_button", controls));
    control.compress_button->add<engine::Button>().bind(control, &video::media_room_control::compress_controls);
    s.wire(control, control.expand_button, "expand_button", hidden(s.object("expand_button", controls)));
    control.expand_button->add<engine::Button>().bind(control, &video::media_room_control::expand_controls);
    s.wire(control, control.video_buttons_button, "video_buttons_button", s.object("video_buttons_button", controls));
    // Play and pause go straight to the player; the control takes no part in them.
    button(s, "play_video", control.video_buttons_button.get()).bind(training, &Training::play_video);
    button(s, "pause_video", control.video_buttons_button.get()).bind(training, &Training::pause_video);
}

}  // namespace kits
