// The classroom base room's intro panel, which its one button closes.
#pragma once

#include "course/lesson/references.h"
#include "platform/scene.h"

namespace business {

class course_classroom : public engine::Component {
public:
    engine::Ref<engine::Object> canvas_intro;   // set in the scene

    void close_intro_canvas() { lesson::set_shown(canvas_intro, false); }
};

}  // namespace business
