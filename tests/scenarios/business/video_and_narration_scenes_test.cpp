// Each scene of the video lessons, the English lessons and the narrations reaches its first panel
// or asks for its narration.
#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"

namespace {

// Every scene gets a fresh Driver, so requests and errors of one lesson can't leak into the counts
// of the next. After 2 s the panels are compared first, then the requests recorded by the
// simulated web.
TEST(VideoAndNarrationScenes, EachLessonReachesItsFirstPanelOrAsksForItsNarration) {
    // `hidden`: what the lesson hid as it loaded; `narration`: the recording it asks for.
    struct Case { const char* scene; const char* first_panel; const char* hidden; const char* narration; };
    // A null narration means that no recording may be asked for. The last two rows name a
    // recording that differs from the scene's own name, so the name can't be derived from the
    // scene.
    const Case cases[] = {
        {"int_scenario", "intro_desc", "main_nav_buttons", nullptr},
        {"english_ans_questions", "intro_canvas", "type_panel", nullptr},
        {"culture_room_cotswolds", "cult_scene1", "cult_scene2", nullptr},
        {"culture_room_cornwall", "cult_scene1", "cult_scene2", nullptr},
        {"culture_room_london", "cult_scene1", "cult_scene2", nullptr},
        {"culture_room_ox_camb", "cult_scene1", "cult_scene2", nullptr},
        {"culture_room_lake", "cult_scene1", "cult_scene2", nullptr},
        {"mws_saying_no", "intro_desc", "main_nav_buttons", nullptr},
        {"mws_angry_customer", "intro_desc", "main_nav_buttons", nullptr},
        {"mind_ally_pally", "icon_turn_on", "icon_turn_off", "audio_ally_pally"},
        {"mind_forest", "icon_turn_on", "icon_turn_off", "audio_forest"},
        {"mind_garden", "icon_turn_on", "icon_turn_off", "audio_garden"},
        {"mind_lake", "icon_turn_on", "icon_turn_off", "audio_lake"},
        {"mws_lake", "icon_turn_on", "icon_turn_off", "audio_ally_pally"},
        {"mws_forest", "icon_turn_on", "icon_turn_off", "audio_garden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        drive::Driver d;
        d.load(c.scene);
        d.run_for(2);
        EXPECT_TRUE(d.shown(c.first_panel));
        EXPECT_FALSE(d.shown(c.hidden));
        // Counts requests under the audio path whatever file they name, so a wrong or a second
        // recording is noticed too.
        int narrations = 0;
        for (const auto& r : d.web().requests())
            if (r.path.starts_with("/app_media/audio/")) ++narrations;
        EXPECT_EQ(narrations, c.narration ? 1 : 0);
        if (c.narration) {
            // The total above is 1 and this exact address is counted once, so together they prove
            // that nothing but the expected recording was requested.
            EXPECT_EQ(d.web().count(d.rt().config().media_host + "/app_media/audio/" + c.narration + ".mp3"), 1u);
        }
        EXPECT_TRUE(d.errors().empty());
    }
}

}  // namespace
