// The impromptu rooms, driven as a user would, with the default seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/asset_bundles.h"
#include "platform/sim/web_server.h"
#include "platform/ui.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;

constexpr const char* completed_path = "/resources/complete_scenario";

struct ImpromptuRoom {
    drive::Driver d;
    // `prepare` sets the simulated media host up before the room asks it for its bundles.
    explicit ImpromptuRoom(const char* scene, host::Options options = {},
                           const std::function<void(drive::Driver&)>& prepare = {})
        : d(std::move(options)) {
        // The address is set before the scene loads, so that it is there from the room's first
        // frame.
        d.settings().set_string("user_email", "ana@example.org");
        if (prepare) prepare(d);
        d.load(scene);
    }
    // The room once its deck is in, the intro panel up.
    void settle() {
        // The slide holder first shows an intro picture, so a name here does not mean that the
        // deck is in. The extra half second below gives the deck time to be filled.
        ASSERT_TRUE(d.run_until([&] { return !slide().empty(); }, 5.5f)) << "intro picture";
        d.run_for(0.5f);
    }
    // An empty result can mean that there is no holder or that it has no texture. The test without
    // bundles relies on the second.
    std::string slide() const {
        auto* holder = d.get<engine::Renderer>("slide_holder");
        return holder && holder->material->main_texture ? holder->material->main_texture->name : "";
    }
    std::string timer() const { return d.text("timer").value_or("(hidden)"); }
    std::string topics_left() const { return d.text("slide_count").value_or("(hidden)"); }
    // The slides of one run, one per topic, each collected in the frame it appears.
    std::vector<std::string> run(float seconds_per_topic, int topics) {
        std::vector<std::string> shown;
        EXPECT_TRUE(d.press("begin_impromptu"));
        for (int t = 0; t < topics; ++t) {
            // The name is read before the topic's time runs, so the first entry is the slide put
            // up by the button itself. The extra frame after the loop carries the run past its
            // last expiry.
            shown.push_back(slide());
            d.run_for(seconds_per_topic);
        }
        d.run_frames(1);
        return shown;
    }
};

TEST(Impromptu, TheTimerCountsDownInTwoDigits) {
    struct Row {
        float elapsed;
        const char* shown;
    };
    // The time left is rounded to the nearest second, not cut off: 30 - 20.6 = 9.4 shows 09, 30 -
    // 20.5 = 9.5 shows 10, and 30 - 29.7 = 0.3 shows 00 although the topic is still running.
    const Row rows[] = {{18, "12"}, {20.6f, "09"}, {20.5f, "10"}, {29.7f, "00"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.elapsed);
        ImpromptuRoom room("pub_impromptu");
        room.settle();
        ASSERT_TRUE(room.d.press("begin_impromptu"));
        room.d.run_for(r.elapsed);
        EXPECT_EQ(room.timer(), r.shown);
        EXPECT_EQ(room.topics_left(), "15");
    }
}

TEST(Impromptu, TheExpiryFrameShowsTheFullTimeAndTheNextTopic) {
    struct Case {
        const char* scene;
        float seconds;
        const char* full;
    };
    for (const Case& c : {Case{"pub_impromptu", 30, "30"}, Case{"pbs_analogies", 90, "90"}, Case{"sales_impromptu", 120, "120"}}) {
        SCOPED_TRACE(c.scene);
        ImpromptuRoom room(c.scene);
        room.settle();
        ASSERT_TRUE(room.d.press("begin_impromptu"));
        const std::string first = room.slide();
        ASSERT_TRUE(room.d.run_until([&] { return room.slide() != first; }, c.seconds + 1));
        // The timer is read in the very frame in which the slide changes. It must already show the
        // full time there and not 00, and one second later one less.
        EXPECT_EQ(room.timer(), c.full);
        room.d.run_for(1);
        EXPECT_EQ(room.timer(), std::to_string(static_cast<int>(c.seconds) - 1));
    }
}

TEST(Impromptu, EachFamilyRunsItsTopicsToTheFinishPanel) {
    struct Case {
        const char* scene;
        float seconds;
        int topics;
        std::size_t reports;
    };
    // The last column is the number of completion requests a whole run sends. The net room sends
    // none.
    const Case cases[] = {
        {"pub_impromptu", 30, 15, 1},   {"hip_impromptu", 30, 15, 1},   {"english_impromptu", 30, 15, 1},
        {"pbs_analogies", 90, 7, 1},    {"sales_impromptu", 120, 5, 1}, {"net_impromptu", 30, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ImpromptuRoom room(c.scene);
        room.settle();
        const std::string picture = room.slide();
        expect_shown(room.d, {"canvas_intro", "begin_impromptu"}, {"canvas_finish", "timer", "slides_left"});
        ASSERT_TRUE(room.d.press("begin_impromptu"));
        room.d.run_frames(1);
        EXPECT_EQ(room.topics_left(), std::to_string(c.topics));
        // All topics but one are run through, 14 x 30 = 420 s for the first row, which leaves the
        // last topic on screen with a count of 1.
        room.d.run_for(c.seconds * static_cast<float>(c.topics - 1));
        expect_shown(room.d, {"timer", "slides_left"}, {"canvas_finish", "canvas_intro"});
        EXPECT_EQ(room.topics_left(), "1");
        room.d.run_for(c.seconds);
        expect_shown(room.d, {"canvas_finish"}, {"timer", "slides_left"});
        // At the end the holder goes back to the intro picture instead of keeping the last topic.
        EXPECT_EQ(room.slide(), picture);
        room.d.run_frames(2);
        EXPECT_EQ(room.d.web().count(completed_path), c.reports);
        if (c.reports) {
            EXPECT_EQ(room.d.web().requests_to(completed_path)[0].field("room_name"), c.scene);
        }
        EXPECT_TRUE(room.d.errors().empty());
    }
}

TEST(Impromptu, TheAnxietyRoomOffersNoRun) {
    ImpromptuRoom room("anx_impromptu");
    // This waits past the 5 s that a room may spend on its deck, so the press below is not ignored
    // merely for coming too early.
    room.d.run_for(5.5f);
    EXPECT_EQ(room.slide(), "impromptu_anx");
    ASSERT_TRUE(room.d.press("begin_impromptu"));
    room.d.run_for(2);
    expect_shown(room.d, {"canvas_intro"}, {"timer", "slides_left", "canvas_finish"});
    EXPECT_EQ(room.d.web().count(completed_path), 0u);
}

TEST(Impromptu, TheResetButtonRestartsTheSameTopic) {
    ImpromptuRoom room("pub_impromptu");
    room.settle();
    ASSERT_TRUE(room.d.press("begin_impromptu"));
    const std::string topic = room.slide();
    room.d.run_for(27);
    EXPECT_EQ(room.timer(), "03");
    ASSERT_TRUE(room.d.press("reset_time_start"));
    room.d.run_frames(1);
    EXPECT_EQ(room.timer(), "30");
    // Since the start 27 + 29 = 56 s have gone, well beyond one topic's 30 s. The slide and the
    // count can be unchanged only because the reset began the time again.
    room.d.run_for(29);
    EXPECT_EQ(room.slide(), topic);
    EXPECT_EQ(room.topics_left(), "15");
}

TEST(Impromptu, ASecondRunGoesOnThroughTheShuffledDeck) {
    ImpromptuRoom room("pub_impromptu");
    room.settle();
    const std::vector<std::string> first = room.run(30, 15);
    expect_shown(room.d, {"canvas_finish"}, {"timer"});
    const std::vector<std::string> second = room.run(30, 15);

    // The first run shows deck slides 0 to 14; slide 15 goes up at its last expiry and is replaced
    // at once; the second run shows 16 to 24, then wraps to 0.
    std::set<std::string> seen(first.begin(), first.end());
    // Only the nine slides before the wrap are added. Of the 25 in the deck, one is replaced
    // before it can be collected, so 15 + 9 = 24 different names remain.
    seen.insert(second.begin(), second.begin() + 9);
    EXPECT_EQ(seen.size(), 24u);
    // The last 15 - 9 = 6 topics of the second run are the first six of the first run, in the same
    // order, so the deck is not shuffled again between runs.
    EXPECT_EQ(std::vector<std::string>(second.begin() + 9, second.end()),
              std::vector<std::string>(first.begin(), first.begin() + 6));
    for (const auto& s : seen) EXPECT_EQ(s.rfind("p_Slide", 0), 0u) << s;
    // This holds for the default seed. Another seed could leave slide 0 in first place without
    // anything being wrong.
    EXPECT_NE(first[0], "p_Slide0") << "shuffled with the default seed";
    EXPECT_EQ(room.d.web().count(completed_path), 2u);
}

TEST(Impromptu, ASecondRunShowsItsCountdown) {
    ImpromptuRoom room("pub_impromptu");
    room.settle();
    // The finish panel at the end of this run hides the timer and the count, so the second run has
    // to bring them back and start both from their full values.
    room.run(30, 15);
    ASSERT_TRUE(room.d.press("begin_impromptu"));
    room.d.run_frames(1);
    expect_shown(room.d, {"timer", "slides_left"}, {});
    EXPECT_EQ(room.timer(), "30");
    EXPECT_EQ(room.topics_left(), "15");
}

TEST(Impromptu, WithoutSlidesAfterFiveSecondsTheRunShowsEmptySlots) {
    const std::filesystem::path no_bundles = std::filesystem::temp_directory_path() / "rostrava_no_bundles";
    std::filesystem::create_directories(no_bundles);
    // With an empty bundle folder the slides can't be found, and 5.1 s is just past the time for
    // which the room waits for them.
    ImpromptuRoom room("pub_impromptu", host::Options{.bundle_folder = no_bundles});
    room.d.run_for(5.1f);
    ASSERT_TRUE(room.d.press("begin_impromptu"));
    room.d.run_frames(1);
    EXPECT_EQ(room.slide(), "") << "an empty slot shows no texture";
    EXPECT_EQ(room.timer(), "30");
    room.d.run_for(30);
    // The run keeps its pace without pictures: after 30 s the count goes from 15 to 14 as usual.
    EXPECT_EQ(room.topics_left(), "14");
}

// The course bundle with the slides arrives `seconds` after the room asks for it.
std::function<void(drive::Driver&)> slides_arrive_after(float seconds) {
    // The delay is captured by value because the returned function runs after this one has ended.
    return [seconds](drive::Driver& d) {
        std::ifstream in(std::string(ROSTRAVA_SOURCE_DIR) + "/content/bundles/courses_pub7.json", std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(bytes.empty());
        // The room must ask for exactly this address, so it is put together from the same folder
        // and extension settings. It has to be registered before the scene loads, which is why
        // this is handed to the room as prepare.
        d.web().on_get(std::string(bundles::host_folder) + "courses_pub7" + d.rt().config().bundle_extension,
                       web::sim::Response::bytes(std::move(bytes)).after_seconds(seconds));
    };
}

// While the first slide is missing the lesson waits, at most 5 s since the scene loaded: nothing
// moves on meanwhile, slides that come within the wait are in the deck a moment after they
// arrive (long before the 5 s), and slides that come later are not.
TEST(Impromptu, TheDeckWaitsForTheFirstSlideAtMostFiveSeconds) {
    struct Case {
        float arrives;
        bool deck_filled;
    };
    for (const Case c : {Case{1.5f, true}, Case{4.5f, true}, Case{5.5f, false}}) {
        SCOPED_TRACE(c.arrives);
        ImpromptuRoom room("pub_impromptu", {}, slides_arrive_after(c.arrives));
        // This stops a quarter of a second before the slides arrive, and the run below a quarter
        // of a second after. For 1.5 s the press comes at 1.75 s, so a deck filled by then shows
        // that the wait ends with the arrival and not at 5 s.
        room.d.run_for(c.arrives - 0.25f);
        EXPECT_EQ(room.slide(), "impromptu_pub") << "the intro picture while the slides are on their way";
        EXPECT_TRUE(room.d.shown("canvas_intro"));
        EXPECT_FALSE(room.d.shown("timer"));
        room.d.run_for(0.5f);
        ASSERT_TRUE(room.d.press("begin_impromptu"));
        room.d.run_frames(1);
        if (c.deck_filled) {
            EXPECT_EQ(room.slide().rfind("p_Slide", 0), 0u) << room.slide();
        } else {
            // These slides came at 5.5 s, after the wait was over. They are not added to the deck
            // afterwards, so the run begins with an empty slot.
            EXPECT_EQ(room.slide(), "") << "the lesson went on without slides at 5 s";
        }
    }
}

}  // namespace
