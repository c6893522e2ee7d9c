// The down-the-line interview: the user reads a text from a teleprompter to a studio camera three
// times, at a medium, a fast and a slow scroll. The text is the user's notes file when there is
// one with words in it, else three practice paragraphs.
#pragma once

#include <array>
#include <string>

#include "platform/math.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace presentation {

class course_media_down_line;

struct DownLinePass {
    engine::Ref<engine::Object> course_media_down_line::*panel;   // hidden as the pass begins
    float speed;                                                  // units a second
    engine::Ref<engine::Object> course_media_down_line::*after;  // shown as it ends
};

class course_media_down_line : public engine::Component {
public:
    // A pass ends this close to its end.
    static constexpr float end_margin = 5;

    // Set in the scene.
    engine::Ref<engine::Object> scene_intro, speed_intro1, speed_intro2, speed_intro3, end_scene_canvas;
    // Found at load.
    engine::Ref<engine::Object> camera_main;
    engine::Ref<engine::Text> text_scroll;

    std::array<std::string, 3> text_trans = practice_paragraphs();
    engine::Vec3 scroll_text_vector3;
    engine::Vec3 autotext_pos_start;
    float time_started = 0;
    int trigger_scroll_int = 0;
    int scroll_num = 0;

    void begin() override { start(down_line_fn()); }
    void frame() override;

    void speed1_intro();
    void scroll_speed_1() { begin_pass(0); }
    void scroll_speed_2() { begin_pass(1); }
    void scroll_speed_3() { begin_pass(2); }
    void end_scroll();
    void ReadString();

    static const std::array<std::string, 3>& practice_paragraphs();
    static const std::array<DownLinePass, 3>& passes();

private:
    engine::Routine down_line_fn();
    void begin_pass(std::size_t pass);
};

}  // namespace presentation
