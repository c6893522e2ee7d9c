/*
 * Covers the pages shown before the main room: which one opens first, how they lead to each other
 * and when a headset skips them. Each test fills the settings or options, starts the intro scene,
 * then presses buttons and compares the visible page. The first page depends on the stored address
 * and registration flag, and the guide and identity pages return to whichever page opened them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/launch/intro_scene_to_main_cs.h"
#include "platform/settings.h"
#include "tests/app/launch/launch_scenes.h"

using launch_test::Launch;
using launch_test::shown_pages;

namespace {

// Seven slots with unused ones empty, so the panel array can be compared with it entry by entry.
const std::vector<std::string> stored_codes = {"abhvn12", "xyjox34", "", "", "", "", ""};

void fresh(engine::Settings&) {}
void registered(engine::Settings& s) { s.set_int("email_submitted", 1); }
// Also sets the registration flag, so the case that uses it shows that a stored identity takes
// precedence over a registered address.
void identity(engine::Settings& s) {
    s.set_string("user_email", "ana@example.com");
    s.set_string_array("business_code_string", stored_codes);
    s.set_int("email_submitted", 1);
}

TEST(Launch, FirstPageFollowsWhatIsStored) {
    struct Case {
        const char* name;
        std::function<void(engine::Settings&)> stored;
        const char* page;
        int presentation_num;
        std::vector<std::string> codes;
    };
    const std::vector<std::string> empty_codes(7, "");
    const Case cases[] = {
        {"fresh install", fresh, "canvas_intro", 0, empty_codes},
        {"deck chosen", [](engine::Settings& s) { s.set_int("presentation_num", 3); }, "canvas_intro", 3, empty_codes},
        {"address registered", registered, "canvas_free_user_end", 0, empty_codes},
        {"empty address is no identity",
         [](engine::Settings& s) {
             // The address key exists but is empty, so the choice must depend on its content and
             // not on its presence; the result is the same page as for a registered address alone.
             registered(s);
             s.set_string("user_email", "");
         },
         "canvas_free_user_end", 0, empty_codes},
        {"identity stored", identity, "canvas_code_end", 0, stored_codes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l;
        auto& d = l.d;
        c.stored(d.settings());
        d.load("intro_scene");
        // Runs well beyond the single frame a loaded headset needs to move on, so staying in the
        // intro scene is a real result.
        d.run_for(1);
        EXPECT_EQ(shown_pages(d), c.page);
        EXPECT_TRUE(d.shown("canvas_background"));
        EXPECT_TRUE(d.shown("RV_title"));
        // With -1 as the default, an expected 0 means the launch wrote it, while the stored 3 must
        // survive untouched.
        EXPECT_EQ(d.settings().get_int("presentation_num", -1), c.presentation_num);
        auto* pages = d.get<app::intro_scene_to_main_cs>("intro_scene_to_main_cs");
        ASSERT_NE(pages, nullptr);
        // The array is copied into a vector because the expected codes are held in one and the two
        // types do not compare directly.
        EXPECT_EQ(std::vector<std::string>(pages->course_codes_array.begin(), pages->course_codes_array.end()), c.codes);
        EXPECT_EQ(d.active_scene(), "intro_scene") << "without a headset the pages stay";
        EXPECT_EQ(l.scenes.main_room_builds, 0);
        EXPECT_TRUE(d.errors().empty()) << d.errors().front();
    }
}

TEST(Launch, LoadedHeadsetSkipsThePagesAndOpensTheMainRoomOnce) {
    for (const char* device : {"daydream", "cardboard"}) {
        SCOPED_TRACE(device);
        Launch l({.vr_device = device});
        auto& d = l.d;
        l.begin();   // the scene begins
        EXPECT_EQ(shown_pages(d), "");
        EXPECT_FALSE(d.shown("canvas_background"));
        // The pages are already hidden, but the room changes only on the next frame; the check has
        // to come before that frame is run.
        EXPECT_EQ(d.active_scene(), "intro_scene");
        d.run_frames(1);
        l.expect_main_room_opened_once();
    }
}

// Only the names known to the launch skip the pages; an unfamiliar viewer is treated like no
// headset at all.
TEST(Launch, OtherHeadsetNamesKeepThePages) {
    Launch l({.vr_device = "some_other_viewer"});
    auto& d = l.d;
    d.load("intro_scene");
    d.run_for(1);
    EXPECT_EQ(shown_pages(d), "canvas_intro");
    EXPECT_EQ(l.scenes.main_room_builds, 0);
}

// Opening the guide or identity page from a page makes their back button lead to that page.
TEST(IntroPages, BackButtonsLeadToThePageThatOpenedThem) {
    struct Case {
        std::function<void(engine::Settings&)> stored;
        const char* page;
        const char* guide_back;
        const char* code_back;
    };
    const Case cases[] = {
        {fresh, "canvas_intro", "back_intro", "back_code_intro"},
        {registered, "canvas_free_user_end", "back_free_user_final", "back_code_free_user_final"},
        {identity, "canvas_code_end", "back_code_final", "back_code_code_final"},
    };
    // Every back button is listed so the loops below can check that the right one is shown and the
    // other two are hidden. A button left visible from an earlier page would lead to the wrong
    // place.
    const char* guide_backs[] = {"back_intro", "back_free_user_final", "back_code_final"};
    const char* code_backs[] = {"back_code_intro", "back_code_free_user_final", "back_code_code_final"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Launch l;
        auto& d = l.d;
        c.stored(d.settings());
        l.begin();

        ASSERT_TRUE(d.press("canvas_guide_fn"));
        EXPECT_EQ(shown_pages(d), "canvas_guide");
        EXPECT_FALSE(d.shown("RV_title"));
        // The conversion to std::string makes this compare the text; two const char pointers would
        // compare addresses.
        for (const char* b : guide_backs) EXPECT_EQ(d.shown(b), std::string(b) == c.guide_back) << b;
        ASSERT_TRUE(d.press(c.guide_back));
        EXPECT_EQ(shown_pages(d), c.page);
        EXPECT_TRUE(d.shown("RV_title"));

        ASSERT_TRUE(d.press("canvas_code_fn"));
        EXPECT_EQ(shown_pages(d), "canvas_code");
        EXPECT_TRUE(d.shown("RV_title")) << "the identity page leaves the title as it was";
        for (const char* b : code_backs) EXPECT_EQ(d.shown(b), std::string(b) == c.code_back) << b;
        ASSERT_TRUE(d.press(c.code_back));
        EXPECT_EQ(shown_pages(d), c.page);
    }
}

TEST(IntroPages, IdentityPagesLeaveTheTitleHiddenAfterTheGuide) {
    Launch l;
    auto& d = l.d;
    l.begin();
    auto* pages = d.get<app::intro_scene_to_main_cs>("intro_scene_to_main_cs");
    // The page methods are called directly, without going through a back button, because going
    // back from the guide would bring the title back. The guide hides it and the two pages opened
    // afterwards must not touch it.
    pages->canvas_guide_fn();
    pages->canvas_code_fn();
    EXPECT_EQ(shown_pages(d), "canvas_code");
    EXPECT_FALSE(d.shown("RV_title"));
    pages->canvas_free_user_fn();
    EXPECT_EQ(shown_pages(d), "canvas_free_user");
    EXPECT_FALSE(d.shown("RV_title"));
}

TEST(IntroPages, GuideTabsShowOneBodyAndMarkItsLink) {
    const engine::Color link{0.231f, 0.475f, 0.808f, 1};
    const engine::Color selected{1, 0.635f, 0.212f, 1};
    Launch l;
    auto& d = l.d;
    l.begin();
    ASSERT_TRUE(d.press("canvas_guide_fn"));
    auto* scroll = d.get<engine::ScrollArea>("scroll_view");
    ASSERT_NE(scroll, nullptr);

    struct Case { const char* tab; const char* body; const char* other_tab; const char* other_body; };
    // Both cases run in the same launch, so the second switches back from the first and shows that
    // the earlier body and link colour are undone.
    const Case cases[] = {
        {"guide_menu_features", "text_features_obj", "guide_menu_intro", "text_info_obj"},
        {"guide_menu_intro", "text_info_obj", "guide_menu_features", "text_features_obj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(d.press(c.tab));
        EXPECT_TRUE(d.shown(c.body));
        EXPECT_FALSE(d.shown(c.other_body));
        // The scroll area must be pointed at the new body as well, or it would go on scrolling the
        // hidden one.
        EXPECT_EQ(scroll->content.get(), d.rt().find(c.body));
        EXPECT_EQ(d.get<engine::Text>(c.tab)->color, selected);
        EXPECT_EQ(d.get<engine::Text>(c.other_tab)->color, link);
    }
}

TEST(IntroPages, PolicyLinksOpenTheProductSiteInTheBrowser) {
    // The configuration is filled before Launch is built from it, so the links are formed with
    // this test host.
    auto config = std::make_shared<engine::Config>();
    config->product_site_host = "https://site.example";
    Launch l({.config = config});
    auto& d = l.d;
    l.begin();
    ASSERT_TRUE(d.press("privacy_policy"));
    ASSERT_TRUE(d.press("terms_of_use"));
    EXPECT_EQ(d.android().opened_urls,
              (std::vector<std::string>{"https://site.example/privacy", "https://site.example/terms-and-conditions"}));
}

}  // namespace
