// The live volume bar: it follows the level of the microphone widget's latest capture block,
// coloured by loudness band. Without a shown "MicWidget" when the scene begins it stays idle.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace aids {

class volume_display : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> progress_bar_green, progress_bar_outline, vol_group;
    engine::Ref<engine::Text> vol_text;
    // The object of the capture widget whose level record the bar reads and clamps.
    engine::Ref<engine::Object> record_data;
    int color_num = 0;           // band last applied: 0 none, 1 low, 2 middle, 3 high
    float duplicate_check = 0;   // the level last drawn

    void begin() override;
    void frame() override;

    void vol_bar_trigger();
    void vol_bar_on_off();

private:
    void draw(float level);
    void colour(float level);
};

}  // namespace aids
