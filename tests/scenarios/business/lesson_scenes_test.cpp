// Every scene of the networking, recruitment, meeting, branching, interview and pitch lessons opens
// on its lesson's first panel.
#include <gtest/gtest.h>

#include "drive/driver.h"

namespace {

TEST(BusinessLessonScenes, EachOpensOnItsLessonsFirstPanel) {
    struct Case {
        const char* scene;
        const char* first_panel;   // null: the scene holds no lesson
    };
    const Case cases[] = {
        {"net_event", "intro_scene"},       {"lea_networking", "intro_scene"},  {"sales_networking", "intro_scene"},
        {"english_networking", nullptr},    {"net_event2", "canvas_intro"},     {"sales_expo", "canvas_intro"},
        {"rec_skills_quiz", "intro_scene"}, {"rec_ans_int_q", "canvas_intro"},
        {"english_meeting", "text_intro"},  {"mws_lead_meeting", "text_intro_scene"},
        {"sales_pitch_branch", "intro_panel"}, {"restaurant_questions", "intro_panel"},
        {"int_company", "scene_intro"},     {"interview_room", "scene_desc_obj"}, {"int_general", "scene_desc_obj"},
        {"classroom", "canvas_intro"},      {"int_classroom", "canvas_intro"},  {"jox_training", "canvas_intro"},
        {"sales_elevator_pitch", "intro_scene_speeds"},  {"net_elevator_pitch", "intro_scene_speeds"},
        {"jox_elevator_pitch", "intro_scene_speeds"},    {"sales_elevator_pitch2", "intro_scene_speeds"},
        {"hip_elevator_pitch", "intro_scene_speeds"},    {"sales_pitch", "intro_scene"},
        {"jox_pitch", "intro_scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new driver for each scene keeps the error list and the active scene apart, so a
        // failure belongs to the scene named in the trace.
        drive::Driver d;
        d.load(c.scene);
        if (c.first_panel) {
            // Lessons open after different delays, so the panel may appear at any moment within
            // 5.5 s.
            EXPECT_TRUE(d.run_until([&] { return d.shown(c.first_panel); }, 5.5f));
        } else {
            // Absence can only be judged once the whole time allowed to the other scenes has
            // passed. The four names are first panels that lessons use.
            d.run_for(5.5f);
            for (const char* panel : {"intro_scene", "canvas_intro", "q_a_canvas", "canvas_q_a"}) EXPECT_FALSE(d.shown(panel)) << panel;
        }
        // Also catches a scene that shows its panel and then moves on to another scene by itself.
        EXPECT_EQ(d.active_scene(), c.scene);
        EXPECT_TRUE(d.errors().empty());
    }
}

}  // namespace
