/*
 * Presses the main room's course buttons and checks which canvases are open, which course code is
 * stored under "show_course_canvas" and what the description panel says. The open canvases are
 * read from CourseMain's own table and compared as a whole list, so a canvas left open by mistake
 * fails as well. Loading another room and then the main room again within one Driver plays a
 * return to the menu, while a new Driver plays a new run. The first visit of a run clears the
 * stored code, so a test that needs one on a return must set it after that visit.
 */
#include <gtest/gtest.h>

#include "course/course_desc.h"
#include "course/course_main.h"
#include "drive/driver.h"

namespace {

// Shown course canvases, by field name.
std::vector<std::string> shown_canvases(drive::Driver& d) {
    std::vector<std::string> out;
    auto* menu = d.get<course::CourseMain>("CourseMain");
    if (menu->canvas_main->shown()) out.push_back("canvas_main");
    // The table holds pointers to members, so a course added to it is covered here without a
    // change. The main canvas is not taken from the table and comes first in the result.
    for (const auto& c : course::CourseMain::courses)
        if ((menu->*c.canvas)->shown()) out.push_back((menu->*c.canvas)->name());
    return out;
}

void visit_main_room(drive::Driver& d) {
    d.load("main_room_1");
    d.run_for(1);   // let the downloads finish: their ticks reset the menu
}

TEST(CourseMenu, ReopensTheStoredCourseOnlyAfterTheFirstVisit) {
    drive::Driver d;
    d.settings().set_string("show_course_canvas", "cca");   // from the previous run
    visit_main_room(d);
    EXPECT_EQ(shown_canvases(d), std::vector<std::string>{"canvas_main"});
    EXPECT_EQ(d.settings().get_string("show_course_canvas"), "");
    ASSERT_TRUE(d.press("course_crisis"));
    EXPECT_EQ(shown_canvases(d), std::vector<std::string>{"canvas_crisis"});
    EXPECT_FALSE(d.shown("rostrava_logo"));
    // Leaves with the crisis canvas open, so its code is still stored when the main room loads
    // again.
    d.load("crisis_ambush");
    visit_main_room(d);
    EXPECT_EQ(shown_canvases(d), std::vector<std::string>{"canvas_crisis"});
    EXPECT_EQ(d.settings().get_string("show_course_canvas"), "cca");
}

TEST(CourseMenu, ListeningAndElevatorCanvasesReopenTheirFamily) {
    struct Case {
        const char* family_button;
        const char* button;
        const char* reopened;
    };
    const Case cases[] = {
        {"course_sales", "course_sal_listening", "canvas_sales"},
        {"course_sales", "course_sal_elevator", "canvas_sales"},
        {"course_leader_comms", "course_lea_listening", "canvas_leader_comms"},
        {"course_networking", "course_net_listening", "canvas_networking"},
        {"course_english", "course_eng_listening", "canvas_english"},
    };
    for (const Case& c : cases) {
        // A fresh Driver for each case, so no code stored by the case before can open a canvas.
        drive::Driver d;
        visit_main_room(d);
        ASSERT_TRUE(d.press(c.family_button)) << c.button;
        ASSERT_TRUE(d.press(c.button)) << c.button;
        // The listening or elevator canvas must replace the family's canvas, not open on top of
        // it. The return then opens the family, not the canvas that was left.
        EXPECT_EQ(shown_canvases(d).size(), 1u);
        d.load("pub_theatre");
        visit_main_room(d);
        EXPECT_EQ(shown_canvases(d), std::vector<std::string>{c.reopened}) << c.button;
    }
}

TEST(CourseMenu, BackToTheMainCanvasShowsTheLogoAndKeepsTheCode) {
    drive::Driver d;
    visit_main_room(d);
    ASSERT_TRUE(d.press("course_media"));
    EXPECT_EQ(d.settings().get_string("show_course_canvas"), "med");
    ASSERT_TRUE(d.press("course_main"));
    EXPECT_EQ(shown_canvases(d), std::vector<std::string>{"canvas_main"});
    EXPECT_TRUE(d.shown("rostrava_logo"));
    // Going back to the main canvas does not clear the code, so a later visit would open the media
    // course again. non_course_panel does clear it, and leaves the main canvas as it was.
    EXPECT_EQ(d.settings().get_string("show_course_canvas"), "med");
    d.get<course::CourseMain>("CourseMain")->non_course_panel();
    EXPECT_EQ(d.settings().get_string("show_course_canvas"), "");
    EXPECT_EQ(shown_canvases(d), std::vector<std::string>{"canvas_main"});
}

TEST(CourseMenu, AnUnknownStoredCodeOpensNothingAndStays) {
    drive::Driver d;
    // Needed before the code is stored: the first visit would wipe "xyz", and the test would pass
    // without ever looking up an unknown code.
    visit_main_room(d);
    d.settings().set_string("show_course_canvas", "xyz");
    d.load("pub_theatre");
    visit_main_room(d);
    EXPECT_EQ(shown_canvases(d), std::vector<std::string>{"canvas_main"});
    EXPECT_EQ(d.settings().get_string("show_course_canvas"), "xyz");
}

TEST(CourseCatalogue, FillsThePanelFromItsRow) {
    auto config = std::make_shared<engine::Config>();
    // Set before the Driver is made from the config. The third learning line of the first case
    // must contain this host, which shows that the panel takes it from the config.
    config->product_site_host = "www.example.org";
    drive::Driver d({.config = config});
    visit_main_room(d);
    struct Case {
        const char* button;
        std::vector<std::string> overview, learn;
        const char* title;
    };
    // The wording is fixed around the row's values: "USD" follows even the word "Varies", and a
    // count of one still reads "1 VR scenarios".
    const Case cases[] = {
        {"min",
         {"Online with VR", "0 lessons, 5 hours", "Varies USD", "0 case studies", "6 VR scenarios", "English"},
         {"Practice skills in realistic VR environments and gain valuable feedback from each other",
          "Train with other learners regardless of geographical distance", "Visit www.example.org to learn more"},
         "Workplace Mindfulness"},
        {"cca",
         {"Online with VR", "70 lessons, 6 hours", "450 USD", "7 case studies", "3 VR scenarios", "English"},
         {"Techniques for communicating effectively when under extreme pressure",
          "Training in the principles of crisis communications and exposure to the media",
          "Effectively deal with journalists and practice a range of scenarios in VR"},
         "Crisis Communication: Airlines"},
        {"pre",
         {"Online with VR", "20 lessons, 2 hours", "50 USD", "2 case studies", "1 VR scenarios", "English"},
         {"Connect with and engage your audience with strong calls to action",
          "How to use your voice effectively to get people to act", "Improve your delivery and presentation with practice in VR"},
         "Delivering Presentations"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(d.press(c.button)) << c.button;
        EXPECT_FALSE(d.shown("main_canvas"));
        ASSERT_TRUE(d.shown("course_desc_panel"));
        // All cases share one panel in one Driver, so each of the six overview and three learning
        // texts is compared; one left over from the course before would show up.
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(d.text("course_overview" + std::to_string(i)), c.overview[i]) << c.button;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(d.text("course_learn" + std::to_string(i)), c.learn[i]) << c.button;
        EXPECT_EQ(d.text("course_title"), c.title);
        // The panel hides the main canvas, so it is closed before the next case presses a course
        // button.
        ASSERT_TRUE(d.press("back_to_canvas_main"));
        EXPECT_TRUE(d.shown("main_canvas"));
        EXPECT_FALSE(d.shown("course_desc_panel"));
    }
}

}  // namespace
