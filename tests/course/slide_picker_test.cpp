// The slide picker of the stats room and the slide-deck viewer it reloads.
#include <gtest/gtest.h>

#include <filesystem>

#include "course/slides/deck_list.h"
#include "course/slides/pick_pres.h"
#include "course/slides/slide_deck_viewer.h"
#include "platform/sim/web_server.h"
#include "drive/driver.h"
#include "tests/platform/pdf_files.h"

namespace {

namespace fs = std::filesystem;
using course::pick_pres;

// Deck i has i + 1 pages, so the preview's page count tells which deck it shows.
std::string deck_name(int i) { return "downloaded_slides" + std::to_string(i) + ".pdf"; }

// Sets up the stats room with its slides tab open. The deck files and presentation_num are written
// before the room loads, because the preview opens the deck at that index when it starts.
struct Picker {
    drive::Driver d;

    Picker(int decks, int presentation_num) {
        // Page counts wrap after seven: deck 6 has 7 pages and deck 7 has 1 again, so a page count
        // identifies a deck only among the first seven.
        for (int i = 0; i < decks; ++i) pdf_test::write_file(d.data_folder() / deck_name(i), pdf_test::pdf_text(i % 7 + 1));
        d.settings().set_int("presentation_num", presentation_num);
        // Registered before the load, so the empty reply is in place for a request the room makes
        // while starting.
        d.web().on_post("/resources/get_user_special_info", web::sim::Response::text(R"({"data":[]})"));
        d.load("stats_room");
        d.run_frames(2);
        d.press("pres_button");
        // The picker wakes when its tab first shows, the preview when the picker shows it.
        d.run_frames(2);
    }
    // Slots count from 1 while deck indices count from 0, so on the first page slot k shows deck k
    // - 1.
    bool slot_shown(int k) { return d.shown("pres" + std::to_string(k) + "_but_obj"); }
    // A slot without visible text yields a readable placeholder, so a failed comparison prints it
    // instead of reading an empty optional.
    std::string label(int k) { return d.text("pres" + std::to_string(k)).value_or("(hidden)"); }
    engine::Color colour(int k) { return d.get<engine::Button>("pres" + std::to_string(k) + "_but_obj")->colors.normal; }
    course::SlideDeckViewer& preview() { return *d.get<course::SlideDeckViewer>("slide_viewer_obj"); }
    int chosen() { return d.settings().get_int("presentation_num"); }
    bool deck_exists(int i) { return fs::exists(d.data_folder() / deck_name(i)); }
};

// Seven decks fill one page of five and leave two for the second, where deck 6 is in slot 2.
TEST(SlidePicker, SevenDecksTurnToASecondPageThatKeepsTheChosenDeck) {
    Picker p(7, 6);
    EXPECT_TRUE(p.d.shown("pres_slides"));
    EXPECT_FALSE(p.d.shown("no_pres_uploaded"));
    EXPECT_TRUE(p.d.shown("slides_preview"));
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.label(k), deck_name(k - 1));
    EXPECT_TRUE(p.d.shown("next_btn_pres_group"));
    EXPECT_FALSE(p.d.shown("previous_btn_pres_group"));
    EXPECT_EQ(p.preview().page_count(), 7) << "the preview opened the deck at presentation_num when it started";

    ASSERT_TRUE(p.d.press("next_btn_pres_group"));
    // The second page starts at deck index 5, so slots 1 and 2 hold decks 5 and 6 and the other
    // three hide.
    EXPECT_EQ(p.label(1), deck_name(5));
    EXPECT_EQ(p.label(2), deck_name(6));
    for (int k = 3; k <= 5; ++k) EXPECT_FALSE(p.slot_shown(k)) << k;
    EXPECT_TRUE(p.d.shown("previous_btn_pres_group"));
    EXPECT_FALSE(p.d.shown("next_btn_pres_group"));
    EXPECT_EQ(p.colour(2), pick_pres::chosen_colour) << "the chosen deck's slot is chosen again";
    EXPECT_EQ(p.colour(1), pick_pres::rest_colour);
    EXPECT_EQ(p.chosen(), 6);

    ASSERT_TRUE(p.d.press("previous_btn_pres_group"));
    // Index 6 lies outside the 0 to 4 shown here, so no slot is highlighted, yet turning the page
    // must not change the stored choice.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.colour(k), pick_pres::rest_colour) << k;
    EXPECT_EQ(p.chosen(), 6);
    EXPECT_TRUE(p.d.errors().empty());
}

TEST(SlidePicker, TheSlidesTabHighlightsTheCurrentDeck) {
    struct Case {
        int presentation_num;
        int chosen_slot;   // 0: none
    };
    // On the first page the highlighted slot is presentation_num + 1. Deck 6 exists but is on the
    // second page, and -1 means no deck is chosen.
    const Case cases[] = {{0, 1}, {2, 3}, {4, 5}, {6, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presentation_num);
        Picker p(7, c.presentation_num);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(p.colour(k), k == c.chosen_slot ? pick_pres::chosen_colour : pick_pres::rest_colour) << k;
        // The tab's own button keeps the chosen colour even in the cases where no slot has it.
        EXPECT_EQ(p.d.get<engine::Button>("pres_button")->colors.normal, pick_pres::chosen_colour);
    }
}

// Follows a choice from the pressed slot to the stored index and then to the preview, which lags
// some frames behind.
TEST(SlidePicker, ChoosingASlotStoresItsDeckAndReloadsThePreview) {
    Picker p(7, 0);
    EXPECT_EQ(p.preview().page_count(), 1);
    ASSERT_TRUE(p.d.press("pres3_but_obj"));
    EXPECT_EQ(p.chosen(), 2);
    EXPECT_EQ(p.colour(3), pick_pres::chosen_colour);
    EXPECT_EQ(p.colour(1), pick_pres::rest_colour);
    // Two frames after the press the old deck is still open; after four the new one is. Both
    // checks are needed to pin the delayed reload.
    p.d.run_frames(2);
    EXPECT_EQ(p.preview().page_count(), 1) << "the viewer reloads only when it is enabled again";
    p.d.run_frames(2);
    EXPECT_EQ(p.preview().page_count(), 3);
    EXPECT_EQ(p.preview().file_path, (p.d.data_folder() / deck_name(2)).string());

    p.d.press("next_btn_pres_group");
    // The stored index is the page's first deck plus the slot minus one: 5 + 2 - 1 = 6.
    ASSERT_TRUE(p.d.press("pres2_but_obj"));
    EXPECT_EQ(p.chosen(), 6);
    p.d.run_frames(4);
    EXPECT_EQ(p.preview().page_count(), 7);
}

TEST(SlidePicker, DeletingTheChosenDeckKeepsTheIndexOnTheDeckThatFollows) {
    struct Case {
        int decks, chosen, after;
    };
    // Removing deck 2 of five moves the next deck into index 2, so the index stays. Removing the
    // last steps back from 4 to 3, and removing the sole deck leaves -1.
    const Case cases[] = {{5, 2, 2}, {5, 4, 3}, {1, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chosen) + " of " + std::to_string(c.decks));
        Picker p(c.decks, c.chosen);
        ASSERT_TRUE(p.d.press("delete_pres"));
        EXPECT_FALSE(p.deck_exists(c.chosen));
        EXPECT_EQ(p.chosen(), c.after);
        const int left = c.decks - 1;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.slot_shown(k), k <= left) << k;
        EXPECT_EQ(p.d.shown("no_pres_uploaded"), left == 0);
        EXPECT_EQ(p.d.shown("delete_pres"), left > 0);
        // With no deck left, after is -1 and would ask for slot 0, which does not exist.
        if (c.after >= 0) {
            // Files keep their names when a neighbour is deleted, so names and indices drift
            // apart: after deleting deck 2, slot 3 shows the file numbered 3.
            EXPECT_EQ(p.label(c.after + 1), deck_name(c.after < c.chosen ? c.after : c.after + 1))
                << "presentation_num names the deck that followed the deleted one, or the one before the last";
        }
    }
}

TEST(SlidePicker, DeleteWithoutAChosenDeckDoesNothing) {
    Picker p(3, -1);
    // The button still accepts the press, since decks are listed; it is the index of -1 that makes
    // the deletion do nothing.
    ASSERT_TRUE(p.d.press("delete_pres"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(p.deck_exists(i));
    EXPECT_EQ(p.chosen(), -1);
    EXPECT_FALSE(p.preview().loaded());
}

TEST(SlidePicker, LogoutDeletesEveryDeck) {
    for (int decks : {3, 0}) {
        SCOPED_TRACE(decks);
        // With no decks, index 1 names nothing, and logging out must still reset it to -1.
        Picker p(decks, 1);
        p.d.get<pick_pres>("pick_pres")->logout_user_fn();
        EXPECT_TRUE(course::deck_list(p.d.data_folder()).empty());
        EXPECT_EQ(p.chosen(), -1);
        EXPECT_TRUE(p.d.shown("no_pres_uploaded"));
    }
}

// Three pages of five start at decks 0, 5 and 10, so the sixteenth deck, index 15, is never
// offered.
TEST(SlidePicker, SixteenDecksOfferOnlyTheFirstFifteen) {
    Picker p(16, 0);
    p.d.press("next_btn_pres_group");
    EXPECT_TRUE(p.d.shown("next_btn_pres_group"));
    EXPECT_TRUE(p.d.shown("previous_btn_pres_group"));
    p.d.press("next_btn_pres_group");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.label(k), deck_name(9 + k));
    EXPECT_FALSE(p.d.shown("next_btn_pres_group"));
    // The button is hidden by now, so the result of the press is not asserted; pres_group must
    // stay at 15 and not run on to a fourth page.
    p.d.press("next_btn_pres_group");
    EXPECT_EQ(p.d.get<pick_pres>("pick_pres")->pres_group, 15);
}

TEST(SlideDeckViewer, OpensTheChosenDeckOrNothing) {
    struct Case {
        int presentation_num;
        int pages;   // 0: no document
    };
    // Index 2 is one past the last of two decks and must behave like -1: no document.
    const Case cases[] = {{1, 2}, {-1, 0}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presentation_num);
        drive::Driver d;
        for (int i = 0; i < 2; ++i) pdf_test::write_file(d.data_folder() / deck_name(i), pdf_test::pdf_text(i + 1));
        d.settings().set_int("presentation_num", c.presentation_num);
        // Created before the viewer, so the overlay already exists when the viewer wakes and
        // starts.
        engine::Object& overlay = d.rt().create("Overlay");
        auto& viewer = d.load_fixture<course::SlideDeckViewer>("SlideViewer");
        // No frame has run yet, so the folder is listed on waking, while the deck is checked after
        // the first frame.
        EXPECT_EQ(viewer.get_files_from_folder.size(), 2u) << "listed when it woke";
        d.run_frames(1);
        EXPECT_EQ(viewer.page_count(), c.pages);
        EXPECT_EQ(overlay.active_self(), c.pages == 0);
        EXPECT_TRUE(d.errors().empty());
    }
}

TEST(SlideDeckViewer, NoDeckInTheFolderLeavesTheScreenEmpty) {
    drive::Driver d;
    d.settings().set_int("presentation_num", 0);
    auto& viewer = d.load_fixture<course::SlideDeckViewer>("SlideViewer");
    d.run_frames(1);
    EXPECT_EQ(viewer.file_source, engine::PdfFileSource::none);
    EXPECT_FALSE(viewer.loaded());
    // Stricter than checking for errors: an empty folder is a normal state and must not log even a
    // warning.
    EXPECT_TRUE(d.log().entries().empty());
}

TEST(SlideDeckPaths, SeparatorsBecomeSingleForwardSlashes) {
    const std::pair<std::string, std::string> cases[] = {
        {"/data//slides/a.pdf", "/data/slides/a.pdf"},
        {"C:\\\\data\\\\a.pdf", "C:/data/a.pdf"},
        {"C:\\data\\a.pdf", "C:/data/a.pdf"},
        {"/data/a.pdf", "/data/a.pdf"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(course::normalise_separators(in), out) << in;
    // The path comes back normalised, and an index equal to the list's size or below zero gives no
    // value.
    EXPECT_EQ(course::deck_at({"x//a.pdf"}, 0), "x/a.pdf");
    EXPECT_EQ(course::deck_at({"x//a.pdf"}, 1), std::nullopt);
    EXPECT_EQ(course::deck_at({"x//a.pdf"}, -1), std::nullopt);
}

}  // namespace
