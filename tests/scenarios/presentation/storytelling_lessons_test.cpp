// The storytelling lessons in their scenes, driven as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drive/driver.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;
using lesson_test::Names;

// `all` but those in `shown`.
Names all_but(const Names& all, const Names& shown) {
    // Keeps the order of `all`. A name in `shown` that `all` lacks is ignored here.
    Names rest;
    for (const auto& n : all)
        if (std::find(shown.begin(), shown.end(), n) == shown.end()) rest.push_back(n);
    return rest;
}

// Names that the rows of CreatingLinks account for: nine texts, panels and rooms plus
// obj_highlight0 to obj_highlight11, 21 in all. A row that shows three of them thereby demands
// that the other 18 are hidden. A new room or highlight must be added here, or no row checks that
// it is hidden.
Names highlights_and_panels() {
    Names all = {"intro_text",  "link_kitchen",  "link_bedroom", "link_office", "nav_buttons",
                 "finish_scene", "env_kitchen", "env_bedroom",  "env_open_office"};
    for (int i = 0; i < 12; ++i) all.push_back("obj_highlight" + std::to_string(i));
    return all;
}

TEST(CreatingLinks, EachNextShowsTheNextRoomOrHighlight) {
    struct Row {
        // Counted from the start of the scene, not from the row before, so rows must ascend: the
        // loop below can only press forward.
        int presses;   // Nexts so far
        Names shown;
    };
    // Each room's link page takes one press, so the highlight number is the presses minus 2 in the
    // kitchen, minus 3 in the bedroom and minus 4 in the office: 7 presses give obj_highlight4, 12
    // give obj_highlight8. Presses 8, 9, 13 and 14 have no row; there only the press itself is
    // checked.
    const Row rows[] = {
        {0, {"intro_text", "env_kitchen"}},
        {1, {"link_kitchen", "env_kitchen"}},
        {2, {"nav_buttons", "obj_highlight0", "env_kitchen"}},
        {3, {"nav_buttons", "obj_highlight1", "env_kitchen"}},
        {4, {"nav_buttons", "obj_highlight2", "env_kitchen"}},
        {5, {"nav_buttons", "obj_highlight3", "env_kitchen"}},
        {6, {"link_bedroom", "env_bedroom"}},
        {7, {"nav_buttons", "obj_highlight4", "env_bedroom"}},
        {10, {"nav_buttons", "obj_highlight7", "env_bedroom"}},
        {11, {"link_office", "env_open_office"}},
        {12, {"nav_buttons", "obj_highlight8", "env_open_office"}},
        {15, {"nav_buttons", "obj_highlight11", "env_open_office"}},
        {16, {"finish_scene", "env_open_office"}},
    };
    drive::Driver d;
    d.load("pbs_creating_links");
    // Row 0 wants the kitchen shown and the office hidden, so the wait covers both before any row
    // is checked.
    ASSERT_TRUE(d.run_until([&] { return d.shown("env_open_office") == false && d.shown("env_kitchen"); }, 5.5f));
    const Names all = highlights_and_panels();
    int presses = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.presses);
        // `presses` carries over between rows: the first row presses nothing, and the row for 10
        // adds three presses to the 7 already made.
        for (; presses < r.presses; ++presses) ASSERT_TRUE(d.press("next_obj_highlight"));
        d.run_frames(1);
        expect_shown(d, r.shown, all_but(all, r.shown));
    }
    EXPECT_FALSE(d.press("next_obj_highlight")) << "the finish panel has no Next";
    EXPECT_TRUE(d.errors().empty());
}

// Brings a fresh scene to the point where the first story type can be picked. The constructor uses
// EXPECT because GoogleTest's ASSERT macros return from the function and cannot be used in a
// constructor; a failed setup therefore does not stop the test by itself.
struct StoryTypes {
    drive::Driver d;
    StoryTypes() {
        d.load("pbs_story_type");
        EXPECT_TRUE(d.run_until([&] { return d.shown("intro_scene"); }, 5.5f));
        EXPECT_FALSE(d.shown("avatars_sal_pitch"));
        EXPECT_TRUE(d.press("next_sentence"));
    }
    // The fallback keeps "no text to read" apart from a title that is there but empty, which
    // PickNextPickFinish expects after Next.
    std::string title() const { return d.text("Text_desired_outcome_title").value_or("(hidden)"); }
};

TEST(StoryTypes, PickNextPickFinish) {
    StoryTypes room;
    drive::Driver& d = room.d;
    ASSERT_TRUE(d.shown("canvas_story_type"));
    EXPECT_EQ(d.text("Text_story_type_bar_top"), "5 Types of Story - Pick 1st Story Type");

    ASSERT_TRUE(d.press("social_resistance"));
    EXPECT_EQ(room.title(), "Resistance Stories\nSituation / desired outcome");
    expect_shown(d, {"Text_desired_outcome_resistance", "next_button", "avatars_sal_pitch"},
                 {"canvas_story_type", "finish_button", "Text_desired_outcome_social"});

    // Next undoes what the first pick showed: the outcome, the avatars and the button itself go,
    // and the type canvas returns with its bar asking for the 2nd pick.
    ASSERT_TRUE(d.press("next_story_type"));
    EXPECT_EQ(room.title(), "");
    EXPECT_EQ(d.text("Text_story_type_bar_top"), "5 Types of Story - Pick 2nd Story Type");
    expect_shown(d, {"canvas_story_type"},
                 {"next_button", "finish_button", "avatars_sal_pitch", "Text_desired_outcome_resistance"});

    ASSERT_TRUE(d.press("social_engage"));
    EXPECT_EQ(room.title(), "Stories that Engage\nSituation / desired outcome");
    expect_shown(d, {"Text_desired_outcome_engage", "finish_button", "avatars_sal_pitch"},
                 {"canvas_story_type", "next_button"});

    ASSERT_TRUE(d.press("finish_scene"));
    expect_shown(d, {"canvas_finish"}, {"finish_button", "avatars_sal_pitch"});
    EXPECT_TRUE(d.errors().empty());
}

TEST(StoryTypes, EachTypeHasItsTitleAndOutcome) {
    struct Case {
        const char* button;
        const char* title;
        const char* outcome;
    };
    const Case cases[] = {
        {"social_type", "Social Proof Stories\nSituation / desired outcome", "Text_desired_outcome_social"},
        {"social_resistance", "Resistance Stories\nSituation / desired outcome", "Text_desired_outcome_resistance"},
        {"social_embedded", "Embedded Strategy Stories\nSituation / desired outcome", "Text_desired_outcome_embedded"},
        {"social_inspiring", "Inspiring Stories\nSituation / desired outcome", "Text_desired_outcome_inspiring"},
        {"social_engage", "Stories that Engage\nSituation / desired outcome", "Text_desired_outcome_engage"},
    };
    const Names outcomes = {"Text_desired_outcome_social", "Text_desired_outcome_resistance",
                            "Text_desired_outcome_embedded", "Text_desired_outcome_inspiring",
                            "Text_desired_outcome_engage"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Picks are counted within a room, so each type gets a new one and is tested as the first
        // pick.
        StoryTypes room;
        ASSERT_TRUE(room.d.press(c.button));
        EXPECT_EQ(room.title(), c.title);
        // Exactly one of the five outcomes may show; the other four must be hidden.
        expect_shown(room.d, {c.outcome}, all_but(outcomes, {c.outcome}));
    }
}

// Without a Next between them a second pick is still counted and shows neither Next nor Finish;
// the third then shows Finish.
TEST(StoryTypes, ASecondPickWithoutNextStillCounts) {
    StoryTypes room;
    drive::Driver& d = room.d;
    ASSERT_TRUE(d.press("social_type"));
    ASSERT_TRUE(d.shown("next_button"));
    // The type buttons must still take a press here, although a pick hides canvas_story_type.
    ASSERT_TRUE(d.press("social_embedded"));
    EXPECT_EQ(room.title(), "Embedded Strategy Stories\nSituation / desired outcome");
    EXPECT_TRUE(d.shown("next_button")) << "the first pick's Next stays";
    EXPECT_FALSE(d.shown("finish_button"));
    ASSERT_TRUE(d.press("social_engage"));
    EXPECT_TRUE(d.shown("finish_button"));
}

TEST(TellStory, TwoPagesThenNothing) {
    drive::Driver d;
    d.load("pbs_tell_story");
    ASSERT_TRUE(d.run_until([&] { return d.shown("canvas_start"); }, 1));
    d.run_frames(3);
    EXPECT_EQ(d.active_scene(), "pbs_tell_story");
    ASSERT_TRUE(d.press("next_sentence"));
    expect_shown(d, {"canvas_start2"}, {"canvas_start"});
    // The second Next closes the last page and opens none, which is why the third has nothing to
    // press and must leave both pages hidden.
    ASSERT_TRUE(d.press("next_sentence"));
    expect_shown(d, {}, {"canvas_start", "canvas_start2"});
    EXPECT_FALSE(d.press("next_sentence")) << "a third Next finds nothing to press";
    expect_shown(d, {}, {"canvas_start", "canvas_start2"});
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
