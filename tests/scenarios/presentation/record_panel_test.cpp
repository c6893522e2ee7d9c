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
    // A recording made and stopped, its 4 s of preparation begun.
    void record_and_stop() {
        d.mic().feed_signal([](double) { return 0.25f; });
        ASSERT_TRUE(d.press("btn_voice_record"));
        d.run_for(1.2f);
        ASSERT_TRUE(d.press("btn_voice_record_stop"));
    }
};

// The lessons that hold the panel: the family briefing, the story types (a room without the
// speech kit, whose widget the panel places itself) and the meeting that the user leads.
constexpr const char* panel_scenes[] = {"crisis_family", "pbs_story_type", "mws_lead_meeting"};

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
    for (const char* scene : panel_scenes) {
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

// A scene's own bindings may offer play while the recording is prepared (the panel keeps it
// hidden): a user's press of it then does not stop the timers, which end the preparation 4 s
// after the stop.
TEST(RecordButtonPanel, PlayDuringThePreparationDoesNotStopTheTimers) {
    Briefing room;
    room.record_and_stop();
    room.d.run_for(1);
    ASSERT_FALSE(room.d.press("btn_play_record")) << "the panel offers no play while it prepares";
    for (engine::Object* o : room.d.rt().roots())
        if (o->name() == "btn_play_record") o->set_active(true);
    ASSERT_TRUE(room.d.press("btn_play_record"));
    expect_panel(room.d, {"btn_loading_record", "btn_play_record_stop"});
    room.d.run_for(lesson::RecordButtonPanel::preparation_seconds - 1 - 0.1f);
    expect_panel(room.d, {"btn_loading_record", "btn_play_record_stop"});
    room.d.run_for(0.2f);
    expect_panel(room.d, {"btn_play_record", "btn_play_record_stop", "publish_audio"});
    EXPECT_TRUE(room.d.errors().empty());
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

// Played back, then published through the naming and save-or-share panels; whatever the upload
// does, publish stays up, and only an upload the server took is reported as done.
TEST(RecordButtonPanel, ARecordingIsPlayedBackAndPublished) {
    constexpr const char* upload_path = "/resources/voice_recording";
    struct Case {
        const char* what;
        const char* scene;
        web::sim::Response reply;
        const char* outcome;
    };
    const Case cases[] = {
        {"taken", "crisis_family", web::sim::Response::text("saved"), "Save and upload completed."},
        {"taken without the speech kit", "pbs_story_type", web::sim::Response::text("saved"),
         "Save and upload completed."},
        {"taken in the led meeting", "mws_lead_meeting", web::sim::Response::text("saved"), "Save and upload completed."},
        {"server error", "crisis_family", web::sim::Response::status(500, "down"), "Error saving and uploading speech."},
        {"no connection", "pbs_story_type", web::sim::Response::network_failure(),
         "Error saving and uploading speech."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Briefing room(c.scene);
        room.d.settings().set_string("user_email", "ada@example.org");
        room.d.web().on_post(upload_path, c.reply);
        room.record_and_stop();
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
        EXPECT_EQ(sent[0].field("room_name"), c.scene);
        EXPECT_EQ(sent[0].field("email_address"), "ada@example.org");
        EXPECT_EQ(sent[0].field("audio_upload_name"), "Unnamed");
        EXPECT_EQ(sent[0].field("share"), "1");
        const web::FilePart* file = sent[0].file("file");
        ASSERT_NE(file, nullptr);
        EXPECT_GT(file->bytes.size(), 44u);

        EXPECT_EQ(room.d.text("audio_save_upload_text"), c.outcome);
        EXPECT_TRUE(room.d.shown("publish_audio"));
        EXPECT_FALSE(room.d.shown("btn_voice_record"));
    }
}

}  // namespace
