// The main room's course menu and course catalogue.
#pragma once

#include "course/course_desc.h"
#include "course/course_main.h"
#include "platform/scene.h"

namespace kits {

// "CourseMain" with, inside `main_canvas`: "canvas_main" holding a button per course family
// (named after its operation), the 22 course canvases (hidden), each with a "course_main" button
// back to the main canvas, and "rostrava_logo". The listening and elevator canvases open from
// buttons on their family's canvas.
course::CourseMain& course_menu(engine::SceneBuilder& s, engine::Object& main_canvas);

// "course_desc" with its catalogue buttons "pub" .. "pre" on the course menu's main canvas, and
// the hidden "course_desc_panel" with "course_title", "course_overview0".."5",
// "course_learn0".."2" and a "back_to_canvas_main" button.
course::course_desc& course_catalogue(engine::SceneBuilder& s, engine::Object& main_canvas, engine::Object& buttons_parent);

}  // namespace kits
