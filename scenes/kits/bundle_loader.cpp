/*
 * Sets up the component that loads asset bundles, either bare or with the main room's full
 * interface. The main-room variant starts from the bare loader, then adds a hidden progress panel,
 * hidden client canvases, a set of download information panels and a callback that returns the
 * user to the course menu.
 */
#include "scenes/kits/bundle_loader.h"

#include <string>

#include "app/bundles/download_info_highlight.h"
#include "platform/ui.h"

namespace kits {
namespace {

engine::Object& hidden(engine::Object& o) {
    o.set_active(false);
    return o;
}

engine::Object& client_canvas(engine::SceneBuilder& s, const char* name) {
    engine::Object& c = s.object(name);
    c.add<engine::CurvedCanvas>();
    return hidden(c);
}

app::download_info_highlight& highlight(engine::SceneBuilder& s, engine::Object& main_canvas) {
    auto& h = s.object("download_info_highlight").add<app::download_info_highlight>();
    s.wire(h, h.main_canvas, "main_canvas", main_canvas);
    // Names count from 1 and slots from 0, so info_panel1 fills slot 0. These panels stand on
    // their own, while the speech analysis images below are children of the main canvas.
    for (std::size_t i = 0; i < h.info_panels.size(); ++i) {
        engine::Object& panel = hidden(s.object("info_panel" + std::to_string(i + 1)));
        panel.add<engine::Canvas>();
        s.wire(h, h.info_panels, "info_panels", i, panel);
    }
    for (std::size_t i = 0; i < h.speech_analysis_panels.size(); ++i) {
        engine::Object& image = s.object("speech_analysis_panel" + std::to_string(i + 1), &main_canvas);
        // White at 150/255 opacity, so what lies behind the image shows through.
        image.add<engine::Image>().color = {1, 1, 1, 0.5882353f};
        s.wire(h, h.speech_analysis_panels, "speech_analysis_panels", i, image);
    }
    return h;
}

}  // namespace

// Wires nothing, so a caller that uses it directly gets a loader without panels, canvases or a
// menu callback.
app::load_asset_bundle& bundle_loader(engine::SceneBuilder& s) {
    return s.object("bundle_loader").add<app::load_asset_bundle>();
}

MainRoomLoader main_room_bundle_loader(engine::SceneBuilder& s, engine::Object& main_canvas, course::CourseMain& menu) {
    app::load_asset_bundle& loader = bundle_loader(s);
    engine::Object& panel = hidden(s.object("downloading_sub_desc"));
    panel.add<engine::Canvas>();
    engine::Object& progress = s.object("Text_downloading_sub", &panel);
    progress.add<engine::Text>();
    s.wire(loader, loader.downloading_sub_desc, "downloading_sub_desc", panel);
    s.wire(loader, loader.Text_downloading_sub, "Text_downloading_sub", progress);
    s.wire(loader, loader.main_canvas, "main_canvas", main_canvas);
    s.wire(loader, loader.canvas_jox, "canvas_jox", client_canvas(s, "canvas_jox"));
    s.wire(loader, loader.canvas_hvn, "canvas_hvn", client_canvas(s, "canvas_hvn"));
    s.wire(loader, loader.canvas_edu, "canvas_edu", client_canvas(s, "canvas_edu"));
    s.wire(loader, loader.canvas_qnt, "canvas_qnt", client_canvas(s, "canvas_qnt"));
    // The callback is stored in the loader and outlives this call, so it captures an engine::Ref
    // to the menu instead of the reference parameter. It calls course_main before
    // non_course_panel.
    loader.course_menu_back_to_main = [menu = engine::Ref<course::CourseMain>(menu)] {
        menu->course_main();
        menu->non_course_panel();
    };
    s.wire(loader, loader.download_info_highlight, "download_info_highlight", highlight(s, main_canvas));
    engine::Object& trigger = hidden(s.object("download_trigger"));
    s.wire(loader, loader.download_trigger, "download_trigger", trigger);
    // The hidden trigger is returned with the loader, so the caller can use it without looking it
    // up by name.
    return {loader, trigger};
}

}  // namespace kits
