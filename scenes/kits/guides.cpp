/*
 * Builds the two help guides by wiring named objects to a guide script and binding buttons back to
 * it. In the video guide, two intro canvases and a set of player controls call one script, which
 * holds the player and the objects around it. In the feature guide, numbered buttons pass their
 * index to one selection method, and the script holds the text and two images.
 */
#include "scenes/kits/guides.h"

#include <string>

#include "app/guide/app_guide.h"
#include "app/guide/app_guide_room.h"
#include "platform/config.h"
#include "platform/ui.h"
#include "scenes/kits/videos.h"

namespace kits {
void video_guide(engine::SceneBuilder& s) {
    auto& g = s.object("app_guide").add<guide::app_guide>();
    s.wire(g, g.intro_canvas1, "intro_canvas1", s.object("intro_canvas1"));
    // The parent is read back from the field, so the canvas has to be wired before its button is
    // made; the same holds for the second intro.
    button(s, "begin_video_fn1", g.intro_canvas1.get()).bind(g, &guide::app_guide::begin_video_fn1);
    s.wire(g, g.intro_canvas2, "intro_canvas2", hidden(s.object("intro_canvas2")));
    button(s, "begin_video_fn2", g.intro_canvas2.get()).bind(g, &guide::app_guide::begin_video_fn2);

    s.wire(g, g.video_canvas, "video_canvas", hidden(s.object("video_canvas")));
    engine::Object* controls = g.video_canvas.get();
    s.wire(g, g.play_button, "play_button", s.object("play_button", controls));
    g.play_button->add<engine::Button>().bind(g, &guide::app_guide::play_video);
    // Play starts visible and pause hidden, which matches a video that is not yet playing.
    s.wire(g, g.pause_button, "pause_button", hidden(s.object("pause_button", controls)));
    g.pause_button->add<engine::Button>().bind(g, &guide::app_guide::pause_video);
    button(s, "seek_to_time", controls).bind(g, &guide::app_guide::seek_to_time);
    // One button per chapter position, each bound with its own index: feature_pos3 calls
    // feature_pos(3). Adding a position adds a button.
    for (int n = 0; n < static_cast<int>(guide::chapter_positions_ms.size()); ++n)
        button(s, "feature_pos" + std::to_string(n), controls).bind(g, &guide::app_guide::feature_pos, n);

    s.wire(g, g.chairs_obj, "chairs_obj", hidden(s.object("chairs_obj")));
    s.wire(g, g.cinema_obj, "cinema_obj", hidden(s.object("cinema_obj")));
    s.wire(g, g.loading_video, "loading_video", hidden(s.object("loading_video")));
    s.wire(g, g.internet_connection, "internet_connection", hidden(s.object("internet_connection")));
    engine::Object& screen = s.object("scrMedia");
    screen.add<engine::Renderer>();
    s.wire(g, g.scrMedia, "scrMedia", screen.add<engine::VideoPlayer>());
    // The path is a string_view, which is turned into a std::string so that it can be appended to
    // the host. The path begins with a slash, so the host should not end with one.
    g.scrMedia->source = s.runtime().config().media_host + std::string(guide_video_path);
}

void feature_guide(engine::SceneBuilder& s) {
    auto& g = s.object("app_guide_room").add<guide::app_guide_room>();
    s.wire(g, g.feature_text_holder, "feature_text_holder", s.object("feature_text_holder").add<engine::Text>());
    s.wire(g, g.feature_img1, "feature_img1", s.object("feature_img1").add<engine::Image>());
    s.wire(g, g.feature_img2, "feature_img2", s.object("feature_img2").add<engine::Image>());
    for (int n = 0; n < guide::feature_count; ++n) {
        engine::Button& b = button(s, "feature_button" + std::to_string(n));
        // The index is both the argument of the call and the button's slot in the feature_button
        // array, so the script can match a button to its choice.
        b.bind(g, &guide::app_guide_room::user_feature_select, n);
        s.wire(g, g.feature_button, "feature_button", n, b);
    }
}

}  // namespace kits
