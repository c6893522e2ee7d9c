// Every lesson scene of the first lessons opens on its lesson's first panel.
#include <gtest/gtest.h>

#include "drive/driver.h"

namespace {

// Each row gets a Driver of its own, so no scene starts from what an earlier one left behind. The
// checks are all EXPECT, so one failing scene does not keep the rows after it from running.
TEST(LessonScenes, EachOpensOnItsLessonsFirstPanel) {
    struct Case {
        const char* scene;
        const char* first_panel;
    };
    const Case cases[] = {
        {"pub_charity", "start_lit_tech_btn"},  {"introduction", "intro"},
        {"lea_listening1", "canvas_intro"},     {"lea_listening2", "canvas_intro"},
        {"net_listening1", "canvas_intro"},     {"net_listening2", "canvas_intro"},
        {"sales_listening1", "canvas_intro"},   {"sales_listening2", "canvas_intro"},
        {"english_listening1", "canvas_intro"}, {"english_listening2", "canvas_intro"},
        {"crisis_family", "btn_voice_record"},  {"ttt_test", "btn_voice_record"},
        {"pub_impromptu", "canvas_intro"},      {"hip_impromptu", "canvas_intro"},
        {"english_impromptu", "canvas_intro"},  {"pbs_analogies", "canvas_intro"},
        {"sales_impromptu", "canvas_intro"},    {"net_impromptu", "canvas_intro"},
        {"anx_impromptu", "canvas_intro"},      {"media_down_line", "scene_intro"},
        {"media_tour", "intro_panel"},           {"pbs_creating_links", "intro_text"},
        {"pbs_story_type", "intro_scene"},       {"pbs_tell_story", "canvas_start"},
        {"ttt_intro_yourself", "canvas_start"},  {"ttt_explain_topic", "canvas_start"},
        {"ttt_questions", "canvas_start"},       {"anx_convo", "intro_scene"},
        {"anx_name_eye", "intro_scene"},
        {"pub_distractions", "text_info1"},     {"pub_eye_contact", "text_info1"},
        {"lea_eye_contact", "text_info1"},      {"hip_eye_contact", "text_info1"},
    };
    for (const Case& c : cases) {
        // The checks below read the same for every row, so this trace is what names the scene in a
        // failure.
        SCOPED_TRACE(c.scene);
        drive::Driver d;
        d.load(c.scene);
        // The result is false if the panel has not shown within 5.5 seconds. The limit leaves room
        // for a panel that appears only after a delay.
        EXPECT_TRUE(d.run_until([&] { return d.shown(c.first_panel); }, 5.5f));
        EXPECT_EQ(d.active_scene(), c.scene);
        // The wait ends as soon as the panel shows, so this looks at the moment of opening:
        // q_a_canvas must not be up together with the first panel.
        EXPECT_FALSE(d.shown("q_a_canvas"));
        EXPECT_TRUE(d.errors().empty());
    }
}

}  // namespace
