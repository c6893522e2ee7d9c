// The stats room as the user meets it: the history check, the progress graphs, the recordings
// list with playback and delete, the notes deletion.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/ui/button_interact.h"
#include "platform/audio_files.h"
#include "platform/sim/web_server.h"
#include "speech/stats_room/app_data_stats.h"
#include "drive/driver.h"

namespace {

namespace fs = std::filesystem;
using web::sim::Response;

// The simulated web is keyed by these paths, both to register replies and to look up the requests
// made.
constexpr const char* results_path = "/resources/get_user_special_info";
constexpr const char* list_path = "/resources/download_voice_recording";
constexpr const char* delete_path = "/resources/delete_voice_recording";

// The tests fill this by position, so the field order matters: {3599, 10, 40, 3, 300} is 3599
// seconds, eye contact 10, volume 40, hesitation 3 and pace 300.
struct Speech {
    double time_in_app;
    int eye_contact, volume, hesitation, pace;
};

// An empty vector gives {"data":[]}, a valid reply without results. The time is a double, so 3599
// is sent as 3599.000000.
std::string results_reply(const std::vector<Speech>& speeches) {
    std::string data;
    for (const Speech& s : speeches) {
        if (!data.empty()) data += ",";
        data += "{\"total_time_in_app\":" + std::to_string(s.time_in_app) + ",\"eye_contact\":" + std::to_string(s.eye_contact) +
                ",\"volume\":" + std::to_string(s.volume) + ",\"hesitation\":" + std::to_string(s.hesitation) +
                ",\"pace\":" + std::to_string(s.pace) + "}";
    }
    return "{\"data\":[" + data + "]}";
}

// The remainder keeps eye contact within 0 to 10 however many speeches are asked for; the other
// values are constant.
std::vector<Speech> speeches(int n) {
    std::vector<Speech> out;
    for (int i = 0; i < n; ++i) out.push_back({3599, i % 11, 50, 2, 120});
    return out;
}

// The constructor only prepares settings and replies; the scene loads in open(). A test that needs
// other settings or another reply must put them in place between the two.
struct StatsRoom {
    drive::Driver d;

    explicit StatsRoom(const std::string& results = results_reply({}), bool with_email = true) {
        if (with_email) d.settings().set_string("user_email", "ana@example.org");
        // A test may register the same path again before open(), and the later reply is then the
        // one served.
        d.web().on_post(results_path, Response::text(results));
    }
    // The three seconds give the request time to be answered and the graph time to be drawn.
    void open() {
        d.load("stats_room");
        d.run_for(3);
    }
    // Null when no graph was drawn. graph_parts(), line_end() and labels() dereference it
    // unchecked, so call them only once a graph is known to exist.
    engine::Object* graph() { return d.rt().find("h2"); }
    // Looks at direct children only and keeps their order, which is what lets labels() be compared
    // as a sequence.
    std::vector<engine::Object*> graph_parts(const std::string& name) {
        std::vector<engine::Object*> out;
        for (engine::Object* c : graph()->children())
            if (c->name() == name) out.push_back(c);
        return out;
    }
    // Segment k is the child named by its number, and its second position is data point k. Segment
    // 0 starts at the origin, so line_end(0) is the first result and not the start of the graph.
    engine::Vec3 line_end(int k) {
        return graph()->child(std::to_string(k))->get<engine::LineRenderer>()->positions.at(1);
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (engine::Object* l : graph_parts("xLineNumber(Clone)")) out.push_back(l->get<engine::Text>()->text());
        return out;
    }
};

// Compares each axis separately, so a failure tells which coordinate is off; the margin absorbs
// float rounding.
void expect_near(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(StatsRoomHistory, PastResultsOpenTheProgressTabWithTheEyeContactGraph) {
    StatsRoom room(results_reply({{3599, 10, 40, 3, 300}, {100, 5, 60, 1, 125}, {100, 0, 80, 7, 250}}));
    // Starting from 2 shows that the visit is added to the stored count, which becomes 3, and does
    // not restart it.
    room.d.settings().set_int("user_visits_to_statsRoom", 2);
    room.open();

    EXPECT_EQ(room.d.web().requests_to(results_path).front().field("user_email"), "ana@example.org");
    EXPECT_EQ(room.d.settings().get_int("user_visits_to_statsRoom"), 3);
    EXPECT_FALSE(room.d.shown("no_sessions_text"));
    EXPECT_TRUE(room.d.shown("analysis_desc"));
    EXPECT_TRUE(room.d.shown("eye_contact_progress"));
    EXPECT_FALSE(room.d.shown("pace_progress"));
    // Taken from the first result: 3599 / 60 = 59.98, cut to 59 and not rounded to 60. The other
    // two results last only 100 seconds.
    EXPECT_EQ(room.d.text("total_vr_time_txt"), "Total time in VR: 59 minutes");
    ASSERT_NE(room.graph(), nullptr);
    // Every graph root is called h2, so its parent is what tells which graph is on display.
    EXPECT_EQ(room.graph()->parent()->name(), "eye_contact");

    // Three points one unit apart from the origin, eye contact 10 at the top of the 3-unit scale.
    expect_near(room.line_end(0), {1, 3, 0});
    expect_near(room.line_end(1), {2, 1.5f, 0});
    expect_near(room.line_end(2), {3, 0, 0});
    EXPECT_EQ(room.graph_parts("pointerRed(Clone)").size(), 3u);
    EXPECT_EQ(room.labels(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(room.d.get<engine::Button>("progress_button")->colors.normal, speech::app_data_stats::selected_colour);
    EXPECT_TRUE(room.d.errors().empty());

    // The pace graph replaces it: 300 lies above the top of 250.
    ASSERT_TRUE(room.d.press("pace_btn"));
    room.d.run_for(3);
    EXPECT_TRUE(room.d.shown("pace_progress"));
    EXPECT_FALSE(room.d.shown("eye_contact_progress"));
    // Three segments for the three results plus the template. Had the eye contact graph stayed,
    // the count would be 7.
    EXPECT_EQ(room.d.rt().count_components<engine::LineRenderer>(), 3 + 1) << "the old graph is gone, the template stays";
    EXPECT_EQ(room.graph()->parent()->name(), "pace");
    // Heights are value / 250 * 3 and are not clamped: 300 gives 3.6, above the 3-unit scale, and
    // 125 gives 1.5.
    expect_near(room.line_end(0), {1, 3.6f, 0});
    expect_near(room.line_end(1), {2, 1.5f, 0});
    EXPECT_EQ(room.d.get<engine::Button>("pace_btn")->colors.normal, speech::app_data_stats::selected_colour);
    EXPECT_EQ(room.d.get<engine::Button>("eye_contact_btn")->colors.normal, speech::app_data_stats::unselected_colour);
}

// Checks the layout through the first and last points. Six results keep the full gap of 1, while
// 13 and 20 results both fill 6.5 units: 13 * 0.5 and 20 * 0.325. At 20 only every second result's
// worth of labels remains, 10 in all, in a larger font.
TEST(StatsRoomHistory, LongHistoriesNarrowTheGapAndThinTheLabels) {
    struct Case {
        int speeches;
        float gap;
        std::size_t labels;
        float font_size;
    };
    const Case cases[] = {{6, 1, 6, 25}, {13, 0.5f, 13, 25}, {20, 0.325f, 10, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speeches);
        StatsRoom room(results_reply(speeches(c.speeches)));
        room.open();
        ASSERT_NE(room.graph(), nullptr);
        // The last point lies n gaps from the origin, not n - 1, because the first point is
        // already one gap away.
        EXPECT_NEAR(room.line_end(c.speeches - 1).x, c.gap * static_cast<float>(c.speeches), 1e-4);
        EXPECT_NEAR(room.line_end(0).x, c.gap, 1e-4);
        EXPECT_EQ(room.labels().size(), c.labels);
        EXPECT_EQ(room.graph_parts("xLineNumber(Clone)").front()->get<engine::Text>()->font_size, c.font_size);
    }
}

// The request succeeds here, but its empty list must lead to the same display as a failed one.
TEST(StatsRoomHistory, NoPastResultsShowTheNoSessionsText) {
    StatsRoom room(results_reply({}));
    room.open();
    EXPECT_TRUE(room.d.shown("no_sessions_text"));
    EXPECT_FALSE(room.d.shown("progress_group"));
    EXPECT_FALSE(room.d.shown("analysis_desc"));
    EXPECT_EQ(room.graph(), nullptr);
}

TEST(StatsRoomHistory, AFailedRequestShowsTheNoSessionsText) {
    StatsRoom room;
    // Takes the place of the empty success reply that the constructor registered, and must come
    // before open() sends the request.
    room.d.web().on_post(results_path, Response::status(500));
    room.open();
    EXPECT_TRUE(room.d.shown("no_sessions_text"));
    EXPECT_EQ(room.graph(), nullptr);
    EXPECT_TRUE(room.d.log().contains("500"));
}

TEST(StatsRoomHistory, AReplyThatIsNotTheExpectedJsonIsLoggedAndDrawsNothing) {
    // Every entry in this reply is valid, so its length of 1001 entries is the only thing that can
    // get it refused.
    std::string huge = "{\"data\":[";
    for (int i = 0; i < 1001; ++i) huge += std::string(i ? "," : "") + R"({"total_time_in_app":1,"eye_contact":1,"volume":1,"hesitation":1,"pace":1})";
    huge += "]}";
    // Each reply breaks one expectation: not JSON at all, data that is no array, an array without
    // the data object, text for a number, a time far outside the integer range, a missing pace, an
    // entry that is no object, and too many entries.
    const std::string replies[] = {
        "<html>Bad gateway</html>",
        R"({"data":"none"})",
        R"([{"total_time_in_app":1,"eye_contact":1,"volume":1,"hesitation":1,"pace":1}])",
        R"({"data":[{"total_time_in_app":1,"eye_contact":"high","volume":1,"hesitation":1,"pace":1}]})",
        R"({"data":[{"total_time_in_app":1e300,"eye_contact":1,"volume":1,"hesitation":1,"pace":1}]})",
        R"({"data":[{"total_time_in_app":1,"eye_contact":1,"volume":1,"hesitation":1}]})",
        R"({"data":[7]})",
        huge,
    };
    for (const std::string& reply : replies) {
        // The cut keeps the failure message short for the 1001-entry reply.
        SCOPED_TRACE(reply.substr(0, 80));
        StatsRoom room(reply);
        room.open();
        EXPECT_TRUE(room.d.shown("no_sessions_text"));
        EXPECT_EQ(room.graph(), nullptr);
        // A bad reply must leave a trace in the log without counting as an error.
        EXPECT_FALSE(room.d.log().entries().empty());
        EXPECT_TRUE(room.d.errors().empty());
    }
}

// ---- Recordings ----

std::vector<std::uint8_t> wav_bytes(const fs::path& folder, float seconds) {
    // The low mono rate keeps long clips small: 95 seconds are 760000 samples.
    const int rate = 8000;
    auto clip = engine::AudioClip::create("speech", static_cast<int>(seconds * rate), 1, rate);
    const fs::path file = folder / "source.wav";
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(engine::write_wav(file, *clip));
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first argument stop the line from being parsed as a
    // function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The folder passed in is the room's own data folder, so the source file must not stay there
    // beside the room's downloads.
    fs::remove(file);
    return bytes;
}

// Ids start at 40 so that an id can't be mistaken for a row number: row 2 has id 42. The date has
// room for one digit of i, so n must not exceed 10.
std::string list_reply(int n) {
    std::string out = "[";
    for (int i = 0; i < n; ++i)
        out += std::string(i ? "," : "") + "{\"id\":" + std::to_string(40 + i) + ",\"link\":\"https://media.example/rec" +
               std::to_string(i) + ".wav\",\"date\":\"2024013" + std::to_string(i) + "T10:00\",\"label\":\"Talk " +
               std::to_string(i) + "\"}";
    return out + "]";
}

// Brings the room to an open recordings list. One past result is supplied, and the list reply is
// registered before the tab is pressed, since the press is what leads to the request. The three
// frames let the reply arrive and fill the rows.
struct RecordingsTab : StatsRoom {
    explicit RecordingsTab(const std::string& list = list_reply(4)) : StatsRoom(results_reply(speeches(1))) {
        // The first element is the code that a delete request sends as user_code.
        d.settings().set_string_array("business_code_string", {"ORGpub1", "", "", "", "", "", ""});
        d.web().on_post(list_path, Response::text(list));
        open();
        d.press("voice_button");
        d.run_frames(3);
    }
    // The player's source, hidden or not.
    engine::AudioSource& voice() { return *d.get<speech::app_data_stats>("app_data_stats")->audiosource_voice; }
    // Reads the button's state without pressing it, so checking a row starts no download.
    bool pressable(int row) { return d.get<engine::Button>("rec_button" + std::to_string(row))->interactable; }
};

TEST(StatsRoomRecordings, ListsUpToTenRecordingsWithTheirDatesAndNames) {
    RecordingsTab tab;
    EXPECT_EQ(tab.d.web().requests_to(list_path).back().field("user_email"), "ana@example.org");
    EXPECT_TRUE(tab.d.shown("voice_recording"));
    EXPECT_FALSE(tab.d.shown("load_speech"));
    EXPECT_FALSE(tab.d.shown("progress_group"));
    // Built from the first eight characters, 20240130, with the time dropped.
    EXPECT_EQ(tab.d.text("voice_time0"), "2024-01-30");
    EXPECT_EQ(tab.d.text("voice_name0"), "Talk 0");
    // The 33rd shows that the date is only cut into pieces, not checked against a calendar.
    EXPECT_EQ(tab.d.text("voice_time3"), "2024-01-33");
    EXPECT_EQ(tab.d.text("voice_name3"), "Talk 3");
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(tab.pressable(row)) << row;
    // The list has ten fixed rows. Those past the end of the reply are filled with a placeholder
    // and made unusable, not hidden.
    for (int row = 4; row < 10; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(tab.d.text("voice_name" + std::to_string(row)), "No speech");
        EXPECT_EQ(tab.d.text("voice_time" + std::to_string(row)), "");
        EXPECT_FALSE(tab.pressable(row));
        // The row has a second component that reacts to the user, and it must be off as well as
        // the button.
        EXPECT_FALSE(tab.d.get<app::ButtonInteract>("rec_button" + std::to_string(row))->enabled());
    }
    EXPECT_EQ(tab.d.get<engine::Button>("voice_button")->colors.normal, speech::app_data_stats::selected_colour);
}

TEST(StatsRoomRecordings, PlaysTheChosenRecordingWithItsMarkerAndRemainingTime) {
    RecordingsTab tab;
    tab.d.web().on_get("https://media.example/rec1.wav", Response::bytes(wav_bytes(tab.d.data_folder(), 95)));
    ASSERT_TRUE(tab.d.press("rec_button1"));
    // No frame has run since the press, so the loading panel must replace the list at once.
    EXPECT_TRUE(tab.d.shown("load_speech"));
    EXPECT_FALSE(tab.d.shown("voice_recording"));
    tab.d.run_frames(2);
    EXPECT_TRUE(tab.d.shown("video_play_display"));
    EXPECT_FALSE(tab.d.shown("load_speech"));
    EXPECT_TRUE(tab.voice().is_playing());
    // The sound is played from this downloaded copy in the data folder.
    EXPECT_TRUE(fs::exists(tab.d.data_folder() / "downloaded_user_speech.wav"));
    const auto fetched = tab.d.web().requests_to("https://media.example/rec1.wav");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0].method, web::Method::get);
    // Opening one recording must not fetch the others in the list.
    EXPECT_EQ(tab.d.web().count("https://media.example/rec0.wav"), 0u);

    // Just short of 30 s in: 65 s remain.
    ASSERT_TRUE(tab.d.run_until([&] { return tab.voice().playback_position() >= 29.95f; }, 31));
    // 95 - 29.95 = 65.05 seconds, cut to 65 and written as minutes and two-digit seconds.
    EXPECT_EQ(tab.d.text("audio_time_left"), "1:05");
    const float t = tab.voice().playback_position();
    // The marker moves from x = -6 at the start to x = 6 at the end. At 30 of 95 seconds it stands
    // at 30 / 95 * 12 - 6, about -2.2.
    EXPECT_NEAR(tab.d.rt().find("audio_time_market")->transform().local_position().x, t / 95 * 12 - 6, 0.05);

    ASSERT_TRUE(tab.d.press("pause_audio"));
    // Five seconds pass while paused and the display must not move. The ten seconds after resuming
    // then take it from 65 to 55.
    tab.d.run_for(5);
    EXPECT_EQ(tab.d.text("audio_time_left"), "1:05");
    ASSERT_TRUE(tab.d.press("play_audio"));
    tab.d.run_for(10);
    EXPECT_EQ(tab.d.text("audio_time_left"), "0:55");

    ASSERT_TRUE(tab.d.press("return_audio"));
    EXPECT_FALSE(tab.d.shown("video_play_display"));
    EXPECT_TRUE(tab.d.shown("voice_recording"));
    EXPECT_FALSE(tab.voice().is_playing());
}

TEST(StatsRoomRecordings, DeletingTheRecordingSendsItsIdAndReloadsTheList) {
    RecordingsTab tab;
    tab.d.web().on_get("https://media.example/rec2.wav", Response::bytes(wav_bytes(tab.d.data_folder(), 5)));
    tab.d.web().on_post(delete_path, Response::text("ok"));
    ASSERT_TRUE(tab.d.press("rec_button2"));
    tab.d.run_frames(2);
    // Swapped in after the first listing, so only the reload sees three recordings. An emptied row
    // 3 then proves that the new list was fetched and drawn.
    tab.d.web().on_post(list_path, Response::text(list_reply(3)));
    ASSERT_TRUE(tab.d.press("delete_speech"));
    EXPECT_FALSE(tab.d.shown("video_play_display"));
    // These frames cover two requests in sequence, the delete and then the list.
    tab.d.run_frames(4);

    const auto sent = tab.d.web().requests_to(delete_path);
    ASSERT_EQ(sent.size(), 1u);
    // The vectors are compared in order, so the sequence of the form fields is checked too.
    EXPECT_EQ(sent[0].field_names(), (std::vector<std::string>{"action", "recording_id", "user_email", "user_code"}));
    EXPECT_EQ(sent[0].field("action"), "delete");
    EXPECT_EQ(sent[0].field("recording_id"), "42");
    EXPECT_EQ(sent[0].field("user_email"), "ana@example.org");
    EXPECT_EQ(sent[0].field("user_code"), "ORGpub1");
    EXPECT_TRUE(tab.d.log().contains("ID to get deleted: 42"));
    EXPECT_TRUE(tab.d.log().contains("Speech deleted successfully"));
    // One listing came from opening the tab, the other from the reload after the delete.
    EXPECT_EQ(tab.d.web().count(list_path), 2u);
    EXPECT_EQ(tab.d.text("voice_name3"), "No speech");
    EXPECT_FALSE(tab.pressable(3));
    EXPECT_TRUE(tab.d.shown("voice_recording"));
    EXPECT_FALSE(tab.voice().is_playing());
}

TEST(StatsRoomRecordings, AFailedDeleteStillReloadsTheList) {
    RecordingsTab tab;
    tab.d.web().on_get("https://media.example/rec0.wav", Response::bytes(wav_bytes(tab.d.data_folder(), 5)));
    // The request gets no HTTP answer at all, so there is no status to log, only the connection
    // message.
    tab.d.web().on_post(delete_path, Response::network_failure());
    ASSERT_TRUE(tab.d.press("rec_button0"));
    tab.d.run_frames(2);
    ASSERT_TRUE(tab.d.press("delete_speech"));
    tab.d.run_frames(4);
    EXPECT_TRUE(tab.d.log().contains("Connection refused"));
    EXPECT_FALSE(tab.d.log().contains("Speech deleted successfully"));
    EXPECT_EQ(tab.d.web().count(list_path), 2u);
    EXPECT_TRUE(tab.d.shown("voice_recording"));
}

// The first recording leaves its copy on disk. The second download fails, and the room must then
// remove that copy and return to the list, not play the old sound under the new name.
TEST(StatsRoomRecordings, AFailedDownloadNeverPlaysTheCopyOfAnEarlierRecording) {
    RecordingsTab tab;
    tab.d.web().on_get("https://media.example/rec0.wav", Response::bytes(wav_bytes(tab.d.data_folder(), 5)));
    tab.d.web().on_get("https://media.example/rec1.wav", Response::status(404));
    ASSERT_TRUE(tab.d.press("rec_button0"));
    tab.d.run_frames(2);
    ASSERT_TRUE(tab.voice().is_playing());
    tab.d.press("return_audio");

    ASSERT_TRUE(tab.d.press("rec_button1"));
    tab.d.run_frames(3);
    EXPECT_FALSE(tab.voice().is_playing());
    // Still 1 from the first recording, which also rules out a playback that began and ended
    // between the checks.
    EXPECT_EQ(tab.voice().play_count(), 1);
    EXPECT_FALSE(tab.d.shown("video_play_display"));
    EXPECT_FALSE(tab.d.shown("load_speech"));
    EXPECT_TRUE(tab.d.shown("voice_recording"));
    EXPECT_FALSE(fs::exists(tab.d.data_folder() / "downloaded_user_speech.wav"));
    EXPECT_TRUE(tab.d.log().contains("404"));
}

TEST(StatsRoomRecordings, AListThatIsNotTheExpectedJsonShowsNoRecordings) {
    // In order: not JSON, an object in place of the array, a text id, a date shorter than eight
    // digits, and a number as the link.
    const std::string replies[] = {
        "Internal error",
        R"({"id":1})",
        R"([{"id":"one","link":"https://media.example/a.wav","date":"20240101","label":"A"}])",
        R"([{"id":1,"link":"https://media.example/a.wav","date":"2024","label":"A"}])",
        R"([{"id":1,"link":7,"date":"20240101","label":"A"}])",
    };
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        RecordingsTab tab(reply);
        EXPECT_TRUE(tab.d.shown("voice_recording"));
        for (int row = 0; row < 10; ++row) {
            EXPECT_EQ(tab.d.text("voice_name" + std::to_string(row)), "No speech");
            EXPECT_FALSE(tab.pressable(row));
        }
        EXPECT_FALSE(tab.d.log().entries().empty());
        EXPECT_TRUE(tab.d.errors().empty());
    }
}

TEST(StatsRoomRecordings, ALinkThatIsNotAWebAddressIsNotRead) {
    // The entry has the right form, so the list accepts it and the row can be pressed. The link is
    // refused only when the recording is opened.
    RecordingsTab tab(R"([{"id":1,"link":"file:///etc/passwd","date":"20240101","label":"A"}])");
    ASSERT_TRUE(tab.d.press("rec_button0"));
    tab.d.run_frames(3);
    EXPECT_FALSE(tab.voice().is_playing());
    EXPECT_TRUE(tab.d.shown("voice_recording"));
    EXPECT_TRUE(tab.d.log().contains("not a web address"));
}

// ---- Notes ----

TEST(StatsRoomNotes, DeletesTheDownloadedNotesAndTheExternalNotesFile) {
    struct Case {
        const char* name;
        std::optional<std::string> location;   // nullopt: the setting is missing
        bool external_deleted;
    };
    // Only a non-empty relative folder, resolved against the working directory, may lead to a
    // deletion outside the data folder.
    const Case cases[] = {
        {"stored folder", "mnt/sdcard/Rostrava", true},
        {"missing setting", std::nullopt, false},
        {"empty setting", "", false},
        {"absolute folder", "/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatsRoom room;
        const fs::path work = room.d.working_directory();
        const fs::path external = work / "mnt/sdcard/Rostrava/notes.txt";
        fs::create_directories(external.parent_path());
        std::ofstream(external) << "notes";
        // An empty folder name would resolve to exactly this file, which must survive in every
        // case.
        std::ofstream(work / "notes.txt") << "not ours";
        std::ofstream(room.d.data_folder() / "downloaded_notes.txt") << "notes";
        // Left unset for the missing case, which is not the same as storing an empty string.
        if (c.location) room.d.settings().set_string("internal_storage_location", *c.location);
        room.open();
        room.d.press("notes_button");
        ASSERT_TRUE(room.d.press("delete_notes"));

        EXPECT_FALSE(fs::exists(room.d.data_folder() / "downloaded_notes.txt"));
        EXPECT_EQ(!fs::exists(external), c.external_deleted);
        EXPECT_TRUE(fs::exists(work / "notes.txt"));
        // Success is reported even when the external file was left alone.
        EXPECT_TRUE(room.d.shown("notes_delete_message_success"));
        EXPECT_FALSE(room.d.shown("notes_delete_message"));
        EXPECT_TRUE(room.d.errors().empty());
    }
}

}  // namespace
