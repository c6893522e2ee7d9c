// The record-button panel in the family briefing and the meeting the user leads, driven as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "course/lesson/record_button_panel.h"
#include "drive/driver.h"
#include "platform/audio.h"
#include "platform/sim/web_server.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;
using lesson_test::Names;

const Names panel = {"btn_voice_record", "btn_voice_record_stop", "btn_loading_record",
                     "btn_play_record",  "btn_play_record_stop",  "publish_audio"};

// The panel's objects shown, the others of the six hidden.
void expect_panel(drive::Driver& d, const Names& shown) {
    Names hidden;
    for (const auto& n : panel)
        if (std::find(shown.begin(), shown.end(), n) == shown.end()) hidden.push_back(n);
    expect_shown(d, shown, hidden);
}

struct Briefing {
    drive::Driver d;
    explicit Briefing(const char* scene = "crisis_family") {
        d.load(scene);
        d.run_frames(2);
    }
    lesson::RecordButtonPanel& record_panel() { return *d.get<lesson::RecordButtonPanel>("course_cca_family"); }
};

// The rooms whose lesson holds the panel: the family briefing and the meeting that the user leads.
constexpr const char* panel_rooms[] = {"crisis_family", "mws_lead_meeting"};

TEST(RecordButtonPanel, EachOperationAndTimerSwitchesItsButtons) {
    struct Row {
        const char* what;
        const char* press;   // nullptr: time passes
        float then_wait;
        Names shown;
    };
    constexpr float preparation = lesson::RecordButtonPanel::preparation_seconds;
    const Row rows[] = {
        {"scene state", nullptr, 0, {"btn_voice_record"}},
        {"record", "btn_voice_record", 0, {"btn_voice_record_stop"}},
        {"stop", "btn_voice_record_stop", 0, {"btn_loading_record"}},
        {"just before the timers", nullptr, preparation - 0.05f, {"btn_loading_record"}},
        {"the timers", nullptr, 0.1f, {"btn_play_record", "publish_audio"}},
        {"play", "btn_play_record", 0, {"btn_play_record_stop"}},
        {"stop playback", "btn_play_record_stop", 0, {"btn_play_record", "publish_audio"}},
        {"play again", "btn_play_record", 0, {"btn_play_record_stop"}},
    };
    for (const char* scene : panel_rooms) {
        SCOPED_TRACE(scene);
        Briefing room(scene);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            if (r.press) {
                ASSERT_TRUE(room.d.press(r.press));
            }
            room.d.run_for(r.then_wait);
            expect_panel(room.d, r.shown);
        }
        EXPECT_TRUE(room.d.errors().empty());
    }
}

// The scene's bindings could offer play while the recording is prepared: the timers still end
// the preparation 4 s after the stop.
TEST(RecordButtonPanel, PlayDuringThePreparationDoesNotStopTheTimers) {
    Briefing room;
    ASSERT_TRUE(room.d.press("btn_voice_record"));
    ASSERT_TRUE(room.d.press("btn_voice_record_stop"));
    room.d.run_for(1);
    room.record_panel().play_voice_record();
    expect_panel(room.d, {"btn_loading_record", "btn_play_record_stop"});
    room.d.run_for(lesson::RecordButtonPanel::preparation_seconds - 1 + 0.05f);
    expect_panel(room.d, {"btn_play_record", "btn_play_record_stop", "publish_audio"});
}

TEST(RecordButtonPanel, TheQuestionPanelGoesOnlyInTheBriefingItself) {
    struct Case {
        const char* scene;
        bool questions_shown;
    };
    for (const Case& c : {Case{"crisis_family", false}, Case{"ttt_test", true}}) {
        SCOPED_TRACE(c.scene);
        Briefing room(c.scene);
        room.d.run_frames(2);
        EXPECT_EQ(room.d.active_scene(), c.scene);
        EXPECT_EQ(room.d.shown("ask_questions_canvas"), c.questions_shown);
        EXPECT_TRUE(room.d.shown("btn_voice_record"));
    }
}

TEST(RecordButtonPanel, ARecordingIsPlayedBackAndPublished) {
    constexpr const char* upload_path = "/resources/voice_recording";
    for (const char* scene : panel_rooms) {
        SCOPED_TRACE(scene);
        Briefing room(scene);
        room.d.settings().set_string("user_email", "ada@example.org");
        room.d.web().on_post(upload_path, web::sim::Response::text("saved"));
        room.d.mic().feed_signal([](double) { return 0.25f; });

        ASSERT_TRUE(room.d.press("btn_voice_record"));
        room.d.run_for(1.2f);
        ASSERT_TRUE(room.d.press("btn_voice_record_stop"));
        room.d.run_for(lesson::RecordButtonPanel::preparation_seconds + 0.1f);

        auto& playback = *room.d.get<engine::AudioSource>("MicWidget_audio");
        ASSERT_TRUE(room.d.press("btn_play_record"));
        room.d.run_frames(1);
        EXPECT_TRUE(playback.is_playing());
        ASSERT_TRUE(room.d.press("btn_play_record_stop"));
        room.d.run_frames(1);
        EXPECT_FALSE(playback.is_playing());

        ASSERT_TRUE(room.d.press("publish_audio"));
        EXPECT_TRUE(room.d.shown("rename_audio_recording"));
        ASSERT_TRUE(room.d.press("rename_audio_keyboard_0"));
        ASSERT_TRUE(room.d.press("upload_save_audio_1"));
        room.d.run_for(0.5f);

        const auto sent = room.d.web().requests_to(upload_path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("room_name"), scene);
        EXPECT_EQ(sent[0].field("email_address"), "ada@example.org");
        EXPECT_EQ(sent[0].field("audio_upload_name"), "Unnamed");
        EXPECT_EQ(sent[0].field("share"), "1");
        const web::FilePart* file = sent[0].file("file");
        ASSERT_NE(file, nullptr);
        EXPECT_GT(file->bytes.size(), 44u);
        // The panel's publish stays up whatever the upload does.
        EXPECT_TRUE(room.d.shown("publish_audio"));
        EXPECT_FALSE(room.d.shown("btn_voice_record"));
    }
}

}  // namespace
