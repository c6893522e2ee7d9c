// Every scene of the press, ambush and studio lessons opens on its lesson's first panel.
#include <gtest/gtest.h>

#include "drive/driver.h"

namespace {

// Loads each scene in a fresh driver and lets it run for a fixed 5.5 seconds instead of stopping
// as soon as the panel appears. A lesson that moves past its first panel by itself, changes scene
// or reports an error in that time therefore fails. The not_yet panel belongs to a later step and
// must still be hidden.
TEST(MediaLessonScenes, EachOpensOnItsLessonsFirstPanel) {
    struct Case {
        const char* scene;
        const char* first_panel;
        const char* not_yet;
    };
    const Case cases[] = {
        {"crisis_press", "scene_intro1", "crisis_statement"},
        {"media_press", "scene_intro2", "questions_canvas"},
        {"jox_press", "scene_intro2", "questions_canvas"},
        {"lea_press_release", "lea_intro", "questions_canvas"},
        {"crisis_press_setup", "cca_press_conf_setup", "scene_intro"},
        {"crisis_ambush", "env_elev", "env_amb"},
        {"media_ambush", "env_elev", "env_amb"},
        {"media_qtv_studio", "scene_intro", "qtv_presenter"},
        {"media_radio", "scene_intro", "man_interview"},
        {"sales_press_media", "scene_intro", "objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        drive::Driver d;
        d.load(c.scene);
        d.run_for(5.5f);
        EXPECT_TRUE(d.shown(c.first_panel));
        EXPECT_FALSE(d.shown(c.not_yet));
        EXPECT_EQ(d.active_scene(), c.scene);
        EXPECT_TRUE(d.errors().empty());
    }
}

}  // namespace
