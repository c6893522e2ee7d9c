// The Halvorn firm's board room: its video streamed at two qualities, or kept on the device
// and played from the kept copy on every later visit.
#pragma once

#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/video.h"

namespace branding {

class halvorn_script : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::VideoPlayer> scrMedia;
    engine::Ref<engine::Renderer> videoObj;
    std::shared_ptr<engine::Material> newMaterialRef;   // the blank surface
    engine::Ref<engine::Object> loading_video, lower_res_btn_on, lower_res_btn_off, vid_resolution_panel;
    engine::Ref<engine::Object> download_btn, downloading_btn;
    engine::Ref<engine::Text> downloading_btn_text;

    int trigger_loaded = 0;   // 1: a video was given and its loading sign still shows
    std::string high_quality_url, low_quality_url;

    void wake() override;
    void begin() override;
    void frame() override;

    void load_halvorn_high_qual();
    void load_halvorn_low_qual();
    void download_vid() { start(download_vid_fn()); }
    void hide_vid_resolution_panel();
    void unload_vid();

private:
    engine::Routine download_vid_fn();
    void stream(const std::string& url, bool low_quality);
};

}  // namespace branding
