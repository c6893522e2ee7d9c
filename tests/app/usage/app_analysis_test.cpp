/*
 * Runs the usage tracker against a simulated web and checks what it posts. The tracker fetches the
 * user's stored totals, adds the sessions, visits and seconds of this run, and uploads the sums on
 * a five-second tick, holding uploads back until the totals have arrived. The tests load scenes,
 * advance simulated time and read the recorded requests. Tests on the Tracked fixture start with a
 * user email set, while the UsageTracker tests build their own driver to choose another device or
 * leave the identity out. Quiz, speech and scenario reports are separate posts sent on demand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/usage/app_analysis.h"
#include "app/usage/room_table.h"
#include "drive/driver.h"

namespace {

using web::sim::Received;
using web::sim::Response;

constexpr const char* totals_path = "/resources/get_user_info/2";
constexpr const char* usage_path = "/resources/update_user_info";

// A totals reply; rooms maps a 1-based room number to its visits and seconds on the platform.
std::string totals_reply(int sessions, const char* seconds, std::vector<std::pair<int, std::pair<int, int>>> rooms = {}) {
    // Rooms not named in the argument report zero visits and zero seconds, so the reply has one
    // entry for each row of the room table.
    std::vector<std::string> data(usage::num_rooms, R"({"entries":0,"time":0})");
    // Room numbers must lie between 1 and num_rooms, since n - 1 indexes the array unchecked: room
    // 2 fills data[1].
    for (const auto& [n, room] : rooms)
        data[n - 1] = R"({"entries":)" + std::to_string(room.first) + R"(,"time":)" + std::to_string(room.second) + "}";
    std::string out = R"({"total_app_sessions":)" + std::to_string(sessions) + R"(,"total_app_time":)" + seconds +
                      R"(,"room_data":[)";
    for (std::size_t i = 0; i < data.size(); ++i) out += (i ? "," : "") + data[i];
    return out + "]}";
}

// On a controller headset the main room starts its own tracker when none runs yet.
host::Options standalone_headset() { return {.vr_device = "daydream"}; }

// Counts the shown root objects that carry the tracker, so a copy that has hidden or removed
// itself is left out.
int running_trackers(drive::Driver& d) {
    int n = 0;
    for (const engine::Object* o : d.rt().roots())
        if (o->name() == "app_analysis" && o->shown() && o->get<usage::app_analysis>()) ++n;
    return n;
}

// The driver is created anew for each test, and SetUp stores the email before any scene is loaded,
// so the tracker finds it when it starts.
struct Tracked : ::testing::Test {
    drive::Driver d{standalone_headset()};
    void SetUp() override { d.settings().set_string("user_email", "ana@example.org"); }
    std::vector<Received> uploads() { return d.web().requests_to(usage_path); }
    // Looks the tracker up on each call and dereferences the result, so a scene that starts one
    // must have been loaded.
    usage::app_analysis& tracker() { return *d.get<usage::app_analysis>("app_analysis"); }
};

// stoi throws on text without leading digits, so an empty or malformed field fails the test
// instead of reading as zero.
int field_int(const Received& r, const std::string& name) { return std::stoi(r.field(name)); }

TEST_F(Tracked, FirstUploadAddsThisSessionAndItsSecondsToThePlatformTotals) {
    d.web().on_post(totals_path, Response::text(totals_reply(7, "100.9")));
    d.web().on_post(usage_path, Response::text("ok"));
    d.run_for(7.6f);   // the tracker's scene opens 7.6 s after the start
    d.load("stats_room");
    d.run_for(4.9f);
    // 7.6 s + 4.9 s = 12.5 s since the start, a tenth of a second before the first tick at 12.6 s.
    EXPECT_TRUE(uploads().empty()) << "the first upload waits 5 s";
    ASSERT_TRUE(d.run_until([&] { return !uploads().empty(); }, 0.2f));
    const Received first = uploads().front();
    EXPECT_NEAR(first.time, 12.6, 0.05);
    EXPECT_EQ(first.field("user_email"), "ana@example.org");
    EXPECT_EQ(first.field("app_sessions"), "8");
    // The stored 100.9 s count as 100, and the 12.6 s of this run bring the sum to 112.6, sent as
    // 112. Adding the unrounded values would give 113.
    EXPECT_EQ(first.field("app_time"), "112");
    EXPECT_TRUE(d.log().contains("Getting user data of: ana@example.org"));
    EXPECT_TRUE(d.log().contains("Total app sessions: 7"));
    EXPECT_TRUE(d.log().contains("Total app time: 100.9s"));
    EXPECT_TRUE(d.log().contains("User email app analysis: ana@example.org"));
    d.run_frames(1);
    EXPECT_TRUE(d.log().contains("Usage data upload complete!"));
}

TEST_F(Tracked, UsageUploadSendsEveryFieldInItsOrderEveryFiveSeconds) {
    d.web().on_post(totals_path, Response::text(totals_reply(1, "0")));
    d.load("main_room_1");
    d.run_for(20.1f);
    const auto sent = uploads();
    // Ticks fall at 5, 10, 15 and 20 s; the extra tenth of a second lets the last one go out.
    ASSERT_EQ(sent.size(), 4u);
    for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_NEAR(sent[i].time - sent[i - 1].time, 5.0, 1e-3);
    std::vector<std::string> expected = {"user_email", "app_sessions", "app_time"};
    for (int n = 1; n <= usage::num_rooms; ++n) {
        expected.push_back("room_num" + std::to_string(n));
        expected.push_back("room_time" + std::to_string(n));
    }
    // Names are compared as a sequence, so both a missing field and a changed order fail: three
    // user fields, then a visit count and a time for each room in turn.
    EXPECT_EQ(sent.back().field_names(), expected);
    EXPECT_EQ(sent.back().encoding, web::Encoding::url_encoded);
}

TEST_F(Tracked, CountsVisitsAndSecondsPerRoomAcrossSceneChanges) {
    // main_room_1 is room 2, stats_room room 10, culture_room_london is in no row.
    d.web().on_post(totals_path, Response::text(totals_reply(3, "50", {{2, {4, 400}}, {10, {1, 60}}})));
    d.load("main_room_1");
    d.run_for(30);
    d.load("stats_room");
    d.run_for(10);
    d.load("culture_room_london");
    d.run_for(3);
    d.load("main_room_1");
    // Drops the uploads made so far, so the front one below is the first sent after the last scene
    // change.
    d.web().clear_requests();
    ASSERT_TRUE(d.run_until([&] { return !uploads().empty(); }, 5.1f));
    const Received r = uploads().front();
    // Read in the frame the upload appears, so it matches the length of the unfinished stay that
    // the upload includes.
    const float current_stay = d.rt().time().since_scene_load;
    EXPECT_EQ(field_int(r, "room_num2"), 4 + 2);
    // Fields are whole seconds and the upload may be a few frames away from the reading, hence the
    // tolerance. The 3 s in the scene without a row go to no room.
    EXPECT_NEAR(field_int(r, "room_time2"), 400 + 30 + current_stay, 2);
    EXPECT_EQ(field_int(r, "room_num10"), 1 + 1);
    EXPECT_NEAR(field_int(r, "room_time10"), 60 + 10, 1);
    EXPECT_EQ(field_int(r, "room_num1"), 0) << "rooms never opened keep the platform's values";
    EXPECT_EQ(field_int(r, "room_time1"), 0);
}

TEST_F(Tracked, ReopeningTheSameRoomDirectlyCountsNoVisitAndKeepsTheEarlierStay) {
    d.web().on_post(totals_path, Response::text(totals_reply(0, "0")));
    d.load("stats_room");
    d.run_for(8);
    d.load("stats_room");
    d.run_for(4);
    d.web().clear_requests();
    ASSERT_TRUE(d.run_until([&] { return !uploads().empty(); }, 5.1f));
    const Received r = uploads().front();
    // Loading the open scene again resets the time since the scene load but is no new visit. The 8
    // s before the reload must therefore be kept and added to the current stay.
    EXPECT_EQ(field_int(r, "room_num10"), 1);
    EXPECT_NEAR(field_int(r, "room_time10"), 8 + d.rt().time().since_scene_load, 1.5);
}

TEST_F(Tracked, ARoomWithItsOwnTrackerNeitherDoublesUploadsNorVisits) {
    d.web().on_post(totals_path, Response::text(totals_reply(0, "0")));
    d.load("main_room_1");
    d.run_for(2);
    usage::app_analysis* first = &tracker();
    d.load("stats_room");
    d.run_frames(2);
    d.load("main_room_1");
    EXPECT_EQ(running_trackers(d), 1);
    // Comparing addresses tells the surviving first tracker from a copy that took its place, which
    // a count of one could not.
    EXPECT_EQ(&tracker(), first) << "the first tracker stays; the copies remove themselves";
    d.run_for(18.1f);
    // 2 s, two frames and 18.1 s make just over 20 s, enough for four ticks of one tracker. The
    // first tick stays tied to the first load, whatever scenes follow.
    EXPECT_EQ(uploads().size(), 4u);
    EXPECT_EQ(d.web().count(totals_path), 1u);
    EXPECT_EQ(field_int(uploads().back(), "room_num2"), 2);
    EXPECT_EQ(field_int(uploads().back(), "room_num10"), 1);
}

TEST(UsageTracker, OnAPhoneTheStartSceneTrackerCarriesOnThroughTheMainRoom) {
    drive::Driver d({.vr_device = "cardboard"});
    d.settings().set_string("user_email", "ana@example.org");
    d.web().on_post(totals_path, Response::text(totals_reply(0, "0")));
    d.load("intro_scene");
    // The change to the main room comes without a load call from the test; the limit of 2 s keeps
    // a start scene that never moves on from hanging the run.
    ASSERT_TRUE(d.run_until([&] { return d.active_scene() == "main_room_1"; }, 2));
    d.run_for(10.2f);
    EXPECT_EQ(running_trackers(d), 1);
    const auto sent = d.web().requests_to(usage_path);
    // Ticks count from the start scene. Even if the move took the full 2 s, the run ends at about
    // 12.2 s, after the ticks at 5 and 10 s and before the one at 15 s.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(field_int(sent.back(), "room_num1"), 1);
    EXPECT_EQ(field_int(sent.back(), "room_num2"), 1);
}

TEST_F(Tracked, StartingTwiceKeepsOneTimedUpload) {
    d.web().on_post(totals_path, Response::text(totals_reply(0, "0")));
    d.load("main_room_1");
    d.run_for(2);
    tracker().initialise_user_info();
    d.run_for(18.1f);
    // The second start comes at 2 s. A second timer would add uploads at 7, 12 and 17 s, and a
    // restarted one would leave only those three, so four means the first schedule went on alone.
    EXPECT_EQ(uploads().size(), 4u);
}

TEST_F(Tracked, NoUploadGoesOutUntilTheTotalsArriveAndEachTickAsksForThemAgain) {
    // The replies are used in turn: the request at the start gets the 500, the tick at 5 s the
    // network failure and the tick at 10 s the totals. The first upload then goes out at 15 s.
    d.web().on_post(totals_path, std::vector<Response>{Response::status(500), Response::network_failure(),
                                                       Response::text(totals_reply(7, "100"))});
    d.load("main_room_1");
    d.run_for(10.1f);
    EXPECT_TRUE(uploads().empty()) << "an upload now would report this run alone as the user's totals";
    EXPECT_EQ(d.web().count(totals_path), 3u) << "at the start, then at each tick";
    EXPECT_TRUE(d.log().contains("HTTP/1.1 500 Internal Server Error"));
    d.run_for(5);
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(uploads().front().field("app_sessions"), "8");
    // Seconds from before the totals arrived still count: an upload at 15 s reports 100 + 15 =
    // 115.
    EXPECT_EQ(uploads().front().field("app_time"), std::to_string(100 + static_cast<int>(uploads().front().time)));
}

TEST_F(Tracked, AReplyWithoutTotalsCountsAsNotFetched) {
    // The first reply has status 200 but no totals in it, so success has to be judged by the
    // content. The tick at 5 s fetches again and the tick at 10 s uploads 2 + 1 = 3 sessions.
    d.web().on_post(totals_path, std::vector<Response>{Response::text("<html>maintenance</html>"),
                                                       Response::text(totals_reply(2, "10"))});
    d.load("main_room_1");
    d.run_for(5.1f);
    EXPECT_TRUE(uploads().empty());
    d.run_for(5);
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(uploads().front().field("app_sessions"), "3");
}

TEST(UsageTracker, WithoutAnIdentityNothingIsTimedOrPostedButReportsStillGo) {
    // Built without the Tracked fixture, whose SetUp would store an email.
    drive::Driver d(standalone_headset());
    d.load("main_room_1");
    d.run_for(20);
    // The main room fetches its course bundles from the media host; nothing goes to the platform.
    for (const auto& r : d.web().requests()) EXPECT_NE(r.path.rfind("/resources/", 0), 0u) << r.path;
    auto& tracker = *d.get<usage::app_analysis>("app_analysis");
    // Index 1 is room 2, the main room, which has been open for 20 s by now.
    EXPECT_EQ(tracker.room_counter[1], 0) << "the per-frame timing does nothing";
    tracker.send_quiz_results(83);
    d.run_frames(2);
    const auto quiz = d.web().requests_to("/resources/quiz_results");
    ASSERT_EQ(quiz.size(), 1u);
    EXPECT_EQ(quiz[0].field("user_email"), "");
    EXPECT_EQ(quiz[0].field("quiz_results"), "83");
    EXPECT_EQ(tracker.quiz_score, 0) << "cleared after the reply, success or error";
}

TEST_F(Tracked, ReportsPostTheirFormsAndLogTheirOutcome) {
    d.settings().set_int("user_hesitation", 4);
    d.settings().set_int("user_eye_contact", 7);
    d.settings().set_int("user_volume", 60);
    d.settings().set_int("user_listenability", 55);
    d.settings().set_int("user_total_number_words", 120);
    d.settings().set_int("user_speaking_pace", 140);
    // Missing settings are left out on purpose here, so the expected speech_time of 0 checks the
    // default.
    d.settings().set_int("user_eye_contact_left", 2);   // user_speech_time missing: sent as 0
    d.web().on_post(totals_path, Response::text(totals_reply(0, "0")));
    d.web().on_post("/resources/complete_scenario", Response::status(503));
    for (const char* path : {"/resources/update_user_special_info", "/resources/quiz_results"})
        d.web().on_post(path, Response::text("ok"));
    // The name of the loaded scene is what the reports send as room_name.
    d.load("pub_charity");
    d.run_frames(1);

    // One row per report: the call that sends it, the path it must reach, its fields in order and
    // the line logged after the reply.
    struct Case {
        std::function<void(usage::app_analysis&)> report;
        const char* path;
        std::vector<web::Field> fields;
        const char* log;
    };
    using F = web::Field;
    const Case cases[] = {
        {[](auto& t) { t.trigger_user_analysis(); }, "/resources/update_user_special_info",
         {F{"user_email", "ana@example.org"}, F{"hesitation", "4"}, F{"eye_contact", "7"}, F{"volume", "60"},
          F{"listenability", "55"}, F{"room_name", "pub_charity"}, F{"number_words", "120"}, F{"words_per_min", "140"},
          F{"speech_time", "0"}, F{"eye_contact_left", "2"}},
         "Special data upload complete!"},
        {[](auto& t) { t.send_quiz_results(83); }, "/resources/quiz_results",
         {F{"user_email", "ana@example.org"}, F{"room_name", "pub_charity"}, F{"quiz_results", "83"}},
         "Quiz data upload complete!"},
        {[](auto& t) { t.send_completed_scenario(); }, "/resources/complete_scenario",
         {F{"user_email", "ana@example.org"}, F{"room_name", "pub_charity"}, F{"scenario_status", "complete"}},
         "HTTP/1.1 503 Service Unavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.report(tracker());
        d.run_frames(2);
        const auto sent = d.web().requests_to(c.path);
        ASSERT_EQ(sent.size(), 1u);
        // Stops the test on a size mismatch, because the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(sent[0].fields.size(), c.fields.size());
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            EXPECT_EQ(sent[0].fields[i].name, c.fields[i].name);
            EXPECT_EQ(sent[0].fields[i].value, c.fields[i].value);
        }
        EXPECT_TRUE(d.log().contains(c.log));
    }
    // The scenario report was answered with 503, so its success line must not appear beside the
    // logged error.
    EXPECT_FALSE(d.log().contains("Completed scenario data upload complete!"));
}

TEST(RoomTable, NamesScenesThatExist) {
    drive::Driver d;
    // Goes through the whole table, so a misspelt scene name is reported with the name itself.
    for (std::string_view room : usage::room_table)
        EXPECT_TRUE(d.rt().registry().contains(room)) << room;
}

}  // namespace
