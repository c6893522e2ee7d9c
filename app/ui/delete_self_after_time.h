// A panel that hides itself a few seconds after each time it is shown.
#pragma once

#include "platform/scene.h"

namespace app {

class delete_self_after_time : public engine::Component {
public:
    int time_to_delete = 4;   // seconds

    void on_enabled() override { start(delete_intro()); }

private:
    engine::Routine delete_intro();
};

}  // namespace app
