// The main room's client editions: `company_script` on the event hub, over the client logos,
// the application title and the organisation text it places on the main canvas, and the client
// canvases of the course menu and the bundle loader.
#pragma once

#include "app/branding/company_script.h"
#include "app/bundles/load_asset_bundle.h"
#include "course/course_main.h"
#include "platform/scene.h"

namespace kits {

struct BrandingPlaces {
    engine::Object& event_hub;
    engine::Object& main_canvas;
    // Its product logo, its standard panel `canvas_main` and its Halvorn and Brevant canvases.
    course::CourseMain& courses;
    // Its client canvases: `canvas_jox`, Quenby's `canvas_edu` and Quintera's `canvas_qnt`.
    app::load_asset_bundle& loader;
    engine::Object& logout_button1;
};

// Places the logos `hv_logo` .. `quintera_logo` (hidden), `app_title` and `company_name` on the
// main canvas.
branding::company_script& branding(engine::SceneBuilder& s, const BrandingPlaces& places);

}  // namespace kits
