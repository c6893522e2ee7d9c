// What both autocues share: the panel, the text that rises at the chosen speed, and the speed
// buttons. The speed is one stored setting for both.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace aids {

inline constexpr const char* autocue_speed_key = "autocue_speed_store";

class autocue_scroll : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> autocue_obj, autocue_text_obj, start_button, close_button;
    engine::Ref<engine::Text> autocue_text, autocue_speed_display;

    engine::Vec3 scroll_text_vector3{0, 2, 0};   // local units per second
    engine::Vec3 scroll_speed_adjust{};          // keeps the text in place across speed changes
    engine::Vec3 autotext_pos_start{};
    float autocue_text_height = 0;
    int autocue_speed = 2;
    float time_autocue_started = 0;
    int trigger_scroll_int = 0;   // 1 while the text scrolls

    void start_autocue();
    void speech_autocue(int speed);
    void frame() override;

protected:
    // Waits until the text can be measured, measures it and lets it scroll.
    virtual engine::Routine get_text_height() = 0;
    // The text has risen by its whole height.
    virtual void risen() {}
    void measured();
    void set_text_alpha(float alpha);

private:
    void scroll_text();
    void show_speed();
};

}  // namespace aids
