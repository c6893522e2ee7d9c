// Logs every scene load for diagnosis. One instance lives for the whole run.
#pragma once

#include "platform/scene.h"

namespace app {

class change_text_properties : public engine::Component {
public:
    void wake() override;
    void on_enabled() override;

private:
    void on_scene_loaded(const std::string& name, engine::LoadMode mode);
    bool subscribed_ = false;
};

}  // namespace app
