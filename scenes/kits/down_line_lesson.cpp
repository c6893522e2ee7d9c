/*
 * Builds the interview's panels from one table, in the order in which the user meets them. A panel
 * carries its canvas and text on one object and may have a single child button, whose press calls
 * the lesson to go on.
 */
#include "scenes/kits/down_line_lesson.h"

#include "platform/ui.h"
#include "scenarios/presentation/course_media_down_line.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using L = presentation::course_media_down_line;

// `op` is read only when `button` is set, so a row gives both or neither.
struct PanelRow {
    engine::Ref<engine::Object> L::*field;
    const char* name;
    bool shown;
    const char* text;
    const char* button;   // nullptr: none
    void (L::*op)();
};

// The numbers in the names count the reads, not the pace: 1 is medium, 2 is fast and 3 is slow.
// The names also look alike: speed1_intro is a button on the panel scene_intro, while speed_intro1
// is a panel with the button scroll_speed_1.
constexpr PanelRow panels[] = {
    {&L::scene_intro, "scene_intro", true,
     "A down-the-line interview: you speak to a camera with no interviewer in the room. Read the text on the "
     "teleprompter three times, at three speeds.",
     "speed1_intro", &L::speed1_intro},
    {&L::speed_intro1, "speed_intro1", false, "First read: medium speed.", "scroll_speed_1", &L::scroll_speed_1},
    {&L::speed_intro2, "speed_intro2", false, "Second read: fast.", "scroll_speed_2", &L::scroll_speed_2},
    {&L::speed_intro3, "speed_intro3", false, "Third read: slow.", "scroll_speed_3", &L::scroll_speed_3},
    {&L::end_scene_canvas, "end_scene_canvas", false, "Well done: you have read the text at all three speeds.",
     nullptr, nullptr},
};

}  // namespace

void down_line_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_media_down_line").add<L>();
    for (const PanelRow& p : panels) {
        engine::Object& panel = s.object(p.name);
        panel.add<engine::Canvas>();
        panel.add<engine::Text>().set_text(p.text);
        // Set for each row in both directions, so the table alone decides what is visible at the
        // start.
        panel.set_active(p.shown);
        s.wire(lesson, lesson.*p.field, p.name, panel);
        // The closing panel has no button, and the test keeps its null operation from being bound.
        if (p.button) button(s, p.button, &panel).bind(lesson, p.op);
    }
}

}  // namespace kits
