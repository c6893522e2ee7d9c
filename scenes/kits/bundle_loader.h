// The course-bundle loader of a scene.
#pragma once

#include "app/bundles/load_asset_bundle.h"
#include "course/course_main.h"
#include "platform/scene.h"

namespace kits {

// A course scene's loader: it places the active scene's environment and clips.
app::load_asset_bundle& bundle_loader(engine::SceneBuilder& s);

struct MainRoomLoader {
    app::load_asset_bundle& loader;
    engine::Object& download_trigger;   // the identity panel shows it while it works
};

// The main room's loader: the download panel "downloading_sub_desc" with its progress text
// "Text_downloading_sub" (hidden), the client canvases canvas_jox, canvas_hvn, canvas_edu and
// canvas_qnt beside the main menu (hidden), the highlight with its two info panels (hidden) and
// four speech-analysis images on the main menu, and "download_trigger" (hidden).
MainRoomLoader main_room_bundle_loader(engine::SceneBuilder& s, engine::Object& main_canvas, course::CourseMain& menu);

}  // namespace kits
