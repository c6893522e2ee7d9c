/*
 * Loads the main room against a simulated host and follows the course bundle downloads that it
 * starts: which requests go out when, what the progress display does meanwhile, and how a failure
 * or a restart is handled. The tests steer this through the latency of each served reply, then
 * step frames and read the request list, the log and the shown objects. The last two tests cover
 * the info panels: for whom they appear and how their sequence runs. Settings live in the driver,
 * so a second visit within a test sees what the first one stored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/branding/company_script.h"
#include "app/bundles/course_bundles.h"
#include "app/bundles/load_asset_bundle.h"
#include "course/course_main.h"
#include "tests/app/bundles/bundle_fixtures.h"

namespace {

using bundle_test::bundle_path;
using bundle_test::serve;
using web::sim::Response;

// Reads the bundled manifest, so that a served reply differs from the usual one in its timing and
// not in its content. A missing file gives an empty text.
std::string file_text(const std::string& bundle) {
    std::ifstream in(std::filesystem::path(ROSTRAVA_SOURCE_DIR) / "content" / "bundles" / (bundle + ".json"));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the main room showed while its downloads ran.
struct Watch {
    // Each flag stays set once a frame has set it, so a state that lasted a single frame is still
    // known at the end.
    bool canvases_went_off = false;
    bool panel_shown = false;
    bool course_menu_reset = false;   // the open course canvas went back to the main canvas
};

// Looks after each single frame, because the canvases can go off and come back within the watched
// time.
Watch watch_downloads(drive::Driver& d, float seconds) {
    Watch w;
    auto* loader = d.get<app::load_asset_bundle>("bundle_loader");
    const double end = d.rt().time().exact_time + seconds;
    while (d.rt().time().exact_time < end) {
        d.run_frames(1);
        if (!loader->main_canvas->get<engine::Canvas>()->pointer_receiver) w.canvases_went_off = true;
        if (d.shown("downloading_sub_desc")) w.panel_shown = true;
        // Means a reset only if the sales canvas was open before the watch began; otherwise the
        // main canvas alone would set it in the first frame.
        if (d.shown("canvas_main") && !d.shown("canvas_sales")) w.course_menu_reset = true;
    }
    return w;
}

TEST(MainRoomDownloads, SecondToFourthRequestWaitForTheFirstFinishedDownload) {
    drive::Driver d;
    d.load("main_room_1");
    d.run_for(1);
    std::map<std::string, std::uint64_t> sent_at;
    // emplace keeps the first entry of a path, so a repeated request cannot move its frame.
    for (const auto& r : d.web().requests()) sent_at.emplace(r.path, r.frame);
    ASSERT_EQ(sent_at.size(), 16u);
    const std::uint64_t first = sent_at.at(bundle_path("courses_pub7"));
    for (const app::CourseBundle& row : app::course_bundles) {
        // These three rows are held back; the others go out in the same frame as courses_pub7.
        // That leaves 16 - 3 = 13 requests at the start, the number the next test sees.
        const bool waits = row.code == "int" || row.code == "net" || row.code == "min";
        if (waits)
            EXPECT_GT(sent_at.at(bundle_path(row.bundle)), first) << row.bundle;
        else
            EXPECT_EQ(sent_at.at(bundle_path(row.bundle)), first) << row.bundle;
    }
    EXPECT_GT(d.log().count("Downloading 1"), 0u);
}

TEST(MainRoomDownloads, RequestsThreeAndFourWaitWhileNothingHasFinished) {
    drive::Driver d;
    for (const app::CourseBundle& row : app::course_bundles)
        serve(d, row.bundle, Response::text(file_text(std::string(row.bundle))).after_seconds(0.5f));
    d.load("main_room_1");
    // Each reply takes 0.5 s, so at 0.25 s none is finished and three requests are still held. At
    // 0.75 s the first replies are in and all 16 have gone out.
    d.run_for(0.25f);
    EXPECT_EQ(d.web().requests().size(), 13u);
    // A frame is 1/64 s, so 0.25 s is 16 frames; more than ten of each message means that it is
    // repeated while the wait lasts.
    EXPECT_GT(d.log().count("Downloading 1"), 10u);
    EXPECT_GT(d.log().count("Downloading 2"), 10u);
    EXPECT_GT(d.log().count("Downloading 3"), 10u);
    d.run_for(0.5f);
    EXPECT_EQ(d.web().requests().size(), 16u);
}

TEST(MainRoomDownloads, ProgressTicksByTransferLength) {
    struct Case {
        const char* what;
        float latency;
        bool canvases_off, panel, menu_reset;
    };
    // The first tick comes 0.109375 s after the request, so a transfer of 0.05 s ends before it.
    // One of 0.2 s passes the first tick but ends before the second, and one of 0.4 s reaches
    // both.
    const Case cases[] = {
        {"cached or quick: no tick", 0.05f, false, false, false},
        {"one tick: canvases off, no panel", 0.2f, true, false, false},
        {"two ticks: panel and course menu reset", 0.4f, true, true, true},
    };
    for (const Case& c : cases) {
        drive::Driver d;
        // Every transfer takes as long, so that no other download ends in a tick's frame.
        for (const app::CourseBundle& row : app::course_bundles)
            serve(d, row.bundle, Response::text(file_text(std::string(row.bundle))).after_seconds(c.latency).with_progress());
        d.load("main_room_1");
        // One frame passes before the course is opened, well ahead of the first tick in which the
        // canvases could change.
        d.run_frames(1);
        d.get<course::CourseMain>("CourseMain")->open_course(4);   // the sales canvas is open
        const Watch w = watch_downloads(d, 2);
        EXPECT_EQ(w.canvases_went_off, c.canvases_off) << c.what;
        EXPECT_EQ(w.panel_shown, c.panel) << c.what;
        EXPECT_EQ(w.course_menu_reset, c.menu_reset) << c.what;
        // The stored course follows the menu: a reset clears it, and without one it still names
        // the sales course.
        EXPECT_EQ(d.settings().get_string("show_course_canvas"), c.menu_reset ? "" : "sal") << c.what;
        // Afterwards the panel is gone and the menus respond.
        EXPECT_FALSE(d.shown("downloading_sub_desc")) << c.what;
        EXPECT_TRUE(d.get<app::load_asset_bundle>("bundle_loader")->main_canvas->get<engine::Canvas>()->pointer_receiver);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(d.errors().empty()) << c.what << ": " << d.errors().front();
    }
}

TEST(MainRoomDownloads, ProgressTextIsAWholePercentRoundedHalfToEven) {
    // The first tick comes 7 frames (0.109375 s) after the request: its progress is 0.109375 / latency.
    struct Case {
        float latency;
        const char* text;
    };
    // The latencies are worked back from the progress wanted at the first tick. 0.109375 / 0.875
    // is 0.125, and 12.5 lies halfway, so it goes to the even 12; the last case aims at 62.5,
    // which goes to 62. Rounding halves up would give 13 and 63. The first case is a plain 37.
    const Case cases[] = {{0.109375f / 0.37f, "37%"}, {0.875f, "12%"}, {0.109375f / 0.625f, "62%"}};
    for (const Case& c : cases) {
        drive::Driver d;
        serve(d, "courses_pub7", Response::text(file_text("courses_pub7")).after_seconds(c.latency).with_progress());
        d.load("main_room_1");
        // One frame sends the request and seven more bring the first tick; the text is read at
        // once, before a later tick replaces it.
        d.run_frames(8);
        auto* text = d.get<app::load_asset_bundle>("bundle_loader")->Text_downloading_sub->get<engine::Text>();
        EXPECT_EQ(text->text(), c.text) << c.latency;
    }
}

TEST(MainRoomDownloads, AFailedCourseBundleCountsAsFinished) {
    drive::Driver d;
    // Fails after the first tick at about 0.11 s, so the error ends a transfer whose progress was
    // already being followed.
    serve(d, "courses_pub7", Response::status(500).after_seconds(0.3f));
    d.load("main_room_1");
    d.run_for(1);
    EXPECT_EQ(d.web().requests().size(), 16u);   // the waiting requests went on
    EXPECT_TRUE(d.log().contains("HTTP/1.1 500 Internal Server Error"));
    EXPECT_FALSE(d.shown("downloading_sub_desc"));
}

TEST(MainRoomDownloads, TheTriggerRestartsTheDownloadsWhenItIsHiddenAgain) {
    drive::Driver d;
    d.load("main_room_1");
    d.run_for(1);
    // Counted in the log and not at the host, because a round served from the cache sends no
    // request there.
    const std::size_t first_round = d.log().count(bundle_test::bundle_address(d, "courses_pub7"));
    EXPECT_EQ(first_round, 1u);
    auto* loader = d.get<app::load_asset_bundle>("bundle_loader");
    loader->download_trigger->set_active(true);
    // Showing the trigger starts nothing, even over three seconds; the second round hangs on its
    // going from shown to hidden.
    d.run_for(3);
    EXPECT_EQ(d.log().count(bundle_test::bundle_address(d, "courses_pub7")), 1u);
    loader->download_trigger->set_active(false);
    d.run_for(1);
    EXPECT_EQ(d.log().count(bundle_test::bundle_address(d, "courses_pub7")), 2u);
    EXPECT_EQ(d.web().requests().size(), 16u);   // the second round came from the cache
}

// Counts the begins of the client edition on the event hub.
struct CountedEdition : branding::company_script {
    int begins = 0;
    void begin() override { ++begins; }
};

TEST(MainRoomDownloads, TheJoxAndQuinteraRowsApplyTheClientEditionAgain) {
    drive::Driver d;
    d.load("main_room_1");
    // In place of the room's own edition, one that counts how often it is applied.
    d.rt().find("EventHub")->set_active(false);
    auto& edition = d.load_fixture<CountedEdition>("EventHub");
    d.run_for(1);
    EXPECT_EQ(edition.begins, 3);   // its own begin, then one for each of the two rows
}

TEST(MainRoomDownloads, HighlightDecision) {
    struct Case {
        const char* email;
        const char* first_code;
        bool shown;
    };
    // The first three cases fix the shortest address that counts. The code is looked for inside a
    // longer text, as the letters around it show. The last address is long enough but lies in the
    // client domain configured below, so length alone does not decide.
    const Case cases[] = {
        {"", "", false},
        {"a@bc.org", "", false},              // 8 characters
        {"ab@cd.org", "", true},              // 9 characters
        {"ab@cd.org", "XXjoxYY", false},      // a jox organisation
        {"ab@cd.org", "XXpubYY", true},
        {"someone@halvorn.example", "", false},
    };
    for (const Case& c : cases) {
        auto config = std::make_shared<engine::Config>();
        config->client_domains["halvorn"] = {"halvorn.example"};
        drive::Driver d({.config = config});
        // An empty text in the table means that the setting is left unset, not that it is stored
        // empty. The settings go in before the load because the room decides from them as it
        // starts.
        if (*c.email) d.settings().set_string("user_email", c.email);
        if (*c.first_code) d.settings().set_string_array("business_code_string", {c.first_code});
        d.load("main_room_1");
        d.run_for(2);
        EXPECT_EQ(d.shown("info_panel1"), c.shown) << c.email << " " << c.first_code;
        // The setting is written just in the cases where the panel appears, and the second visit
        // below depends on it.
        EXPECT_EQ(d.settings().has("show_download_info_panels"), c.shown) << c.email << " " << c.first_code;
        if (!c.shown) continue;
        // Once taken, the decision shows nothing on a later visit.
        d.run_for(20);
        d.load("main_room_1");
        d.run_for(2);
        EXPECT_FALSE(d.shown("info_panel1"));
    }
}

TEST(MainRoomDownloads, TheHighlightRunsItsFlashesAndGivesTheMenuBack) {
    drive::Driver d;
    d.settings().set_string("user_email", "ab@cd.org");
    d.load("main_room_1");
    auto* loader = d.get<app::load_asset_bundle>("bundle_loader");
    auto* menu = loader->main_canvas->get<engine::Canvas>();
    // The checks fall at 1.2, 7.7, 12 and 20 s after the load, in the first panel, the flashing,
    // the second panel and after the end. They depend on each other, so changing one wait moves
    // all those after it.
    d.run_for(1.2f);
    EXPECT_TRUE(d.shown("info_panel1"));
    d.run_for(6.5f);   // panel one gone, flashing
    EXPECT_FALSE(d.shown("info_panel1"));
    EXPECT_EQ(d.get<engine::Image>("speech_analysis_panel1")->color, (engine::Color{0.7641510f, 0, 0.3090867f, 0.5882353f}));
    d.run_for(4.3f);
    EXPECT_TRUE(d.shown("info_panel2"));
    d.run_for(8);
    EXPECT_FALSE(d.shown("info_panel2"));
    EXPECT_TRUE(menu->pointer_receiver);
}

}  // namespace
