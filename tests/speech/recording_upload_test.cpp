/*
 * Follows a recorded speech from the statistics panel through naming and the save choice to the
 * form that reaches the server, then back to the statistics. The simulated server supplies each
 * reply and keeps what it received, so the tests can check the fields and the bytes of the WAV.
 * They also check that no temporary WAV stays in the data folder, whether the upload succeeds,
 * fails or is not sent.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/sim/web_server.h"
#include "speech_room.h"

namespace {

using speech_test::block_samples;
using speech_test::SpeechRoom;
using web::sim::Response;

constexpr const char* upload_path = "/resources/voice_recording";

// A room after a speech, with its statistics shown. The capture runs on through the stop
// sequence's grace period, so the recording holds every block the recogniser was handed.
struct AfterSpeech : SpeechRoom {
    // Speaking, stopping and showing the statistics have to come in this order: the stop sequence
    // joins the blocks and shows the save button, and the statistics panel is where the save
    // begins. The default voice is a steady level, for tests that do not care about the sound.
    explicit AfterSpeech(std::function<float(double)> voice = [](double) { return 0.25f; }) {
        d.mic().feed_signal(std::move(voice));
        speak_for(1.2f);
        stop_and_settle();
        show_statistics();
    }

    // The panel chain up to the save choice, naming the recording when `name` is not empty.
    void choose_name(const std::string& name) {
        // Both ways end at the save choice: button 0 skips the naming, and button 1 opens the
        // keyboard and waits for its confirm.
        ASSERT_TRUE(d.press("save_audio_button"));
        EXPECT_TRUE(d.shown("rename_audio_recording"));
        EXPECT_FALSE(d.shown("canvas_stats_display"));
        if (name.empty()) {
            ASSERT_TRUE(d.press("rename_audio_keyboard_0"));
        } else {
            ASSERT_TRUE(d.press("rename_audio_keyboard_1"));
            EXPECT_TRUE(d.shown("keyboard_obj"));
            ASSERT_TRUE(d.keyboard(name));
            d.get<engine::VirtualKeyboard>("keyboard_obj")->confirm();
        }
        EXPECT_FALSE(d.shown("keyboard_obj"));
        EXPECT_TRUE(d.shown("save_and_or_upload_obj"));
    }

    // Two bytes for each 16-bit sample, over all the blocks the recogniser was handed. The count
    // is read when called, so call it after the speech has settled.
    std::size_t recorded_bytes() { return 2u * block_samples * d.speech().blocks.size(); }
    bool temporary_wav_exists() const { return std::filesystem::exists(d.data_folder() / "user_voice_temp.wav"); }
};

// Reads four bytes, lowest first: 68, 172, 0, 0 give 68 + 172 * 256 = 44100. The top byte is
// widened before its shift, because a byte of 128 or more shifted by 24 does not fit an int. There
// is no bounds check, so the caller makes sure of the size first.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
// Reads the four characters that name a chunk of the file.
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

TEST(RecordingUpload, SendsTheFormAndShowsTheOutcomeForThreeSeconds) {
    struct Case {
        std::string name;
        int share;
        bool email_stored;
        const char* saving;
        const char* done;
        const char* sent_name;
    };
    // Share 0 and share 1 both post the form; they differ in the share field and in the texts on
    // the panel. The cases also mix given and empty names with stored and absent email addresses.
    const Case cases[] = {
        {"", 0, true, "Saving speech, this may take up to a minute.", "Save completed.", "Unnamed"},
        {"", 1, false, "Saving and uploading speech, this may take up to a minute.", "Save and upload completed.",
         "Unnamed"},
        {"Quarterly review", 0, false, "Saving speech, this may take up to a minute.", "Save completed.",
         "Quarterly review"},
        {"Quarterly review", 1, true, "Saving and uploading speech, this may take up to a minute.",
         "Save and upload completed.", "Quarterly review"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent_name + std::string(" share ") + std::to_string(c.share));
        AfterSpeech room;
        if (c.email_stored) room.d.settings().set_string("user_email", "ada@example.org");
        // The reply is held back for a second, so that the "Saving" text can be seen before the
        // outcome replaces it.
        room.d.web().on_post(upload_path, Response::text("saved").after_seconds(1));
        room.choose_name(c.name);

        ASSERT_TRUE(room.d.press("upload_save_audio_" + std::to_string(c.share)));
        EXPECT_FALSE(room.d.shown("save_and_or_upload_obj"));
        EXPECT_EQ(room.d.text("audio_save_upload_text"), c.saving);
        // The temporary file is already gone when the press returns, although the server has not
        // answered yet.
        EXPECT_FALSE(room.temporary_wav_exists());
        room.d.run_for(1.1f);
        EXPECT_EQ(room.d.text("audio_save_upload_text"), c.done);

        const auto sent = room.d.web().requests_to(upload_path);
        ASSERT_EQ(sent.size(), 1u);
        const web::sim::Received& r = sent[0];
        EXPECT_EQ(r.url, room.mic().upload_server);
        EXPECT_EQ(r.encoding, web::Encoding::multipart);
        EXPECT_EQ(r.field_names(),
                  (std::vector<std::string>{"room_name", "email_address", "audio_upload_name", "share"}));
        EXPECT_EQ(r.field("room_name"), "speech_room");
        // Without a stored address the field is still sent, but empty, so the form has the same
        // four fields each time.
        EXPECT_EQ(r.field("email_address"), c.email_stored ? "ada@example.org" : "");
        EXPECT_EQ(r.field("audio_upload_name"), c.sent_name);
        EXPECT_EQ(r.field("share"), std::to_string(c.share));
        const web::FilePart* file = r.file("file");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->file_name, "audio_file.gz");
        EXPECT_EQ(file->content_type, "application/octet-stream");
        // The WAV header takes 44 bytes and the samples follow uncompressed, so the size can be
        // worked out from the number of blocks.
        EXPECT_EQ(file->bytes.size(), 44u + room.recorded_bytes());
        EXPECT_TRUE(room.d.log().contains("Audio byte length: " + std::to_string(file->bytes.size())));

        // The outcome appeared after about one second and stays for three, so by now, 4.1 seconds
        // after the press, the panel has closed and the statistics are back.
        room.d.run_for(3.0f);
        EXPECT_FALSE(room.d.shown("audio_save_upload_canvas"));
        EXPECT_TRUE(room.d.shown("canvas_stats_display"));
        EXPECT_FALSE(room.temporary_wav_exists());
        EXPECT_TRUE(room.d.errors().empty());
    }
}

TEST(RecordingUpload, AFailedUploadShowsTheErrorTextAndLeavesNoFile) {
    struct Case {
        Response reply;
        int share;
        const char* shown;
        const char* logged;
    };
    // A server's refusal is logged by its status line. A network failure has no status, so its own
    // message is logged instead.
    const Case cases[] = {
        {Response::status(500), 1, "Error saving and uploading speech.", "HTTP/1.1 500 Internal Server Error"},
        {Response::status(404), 0, "Error saving speech.", "HTTP/1.1 404 Not Found"},
        {Response::network_failure("Could not resolve host"), 0, "Error saving speech.", "Could not resolve host"},
    };
    for (const Case& c : cases) {
        AfterSpeech room;
        room.d.web().on_post(upload_path, c.reply);
        room.choose_name("");
        room.d.press("upload_save_audio_" + std::to_string(c.share));
        room.d.run_for(0.5f);
        EXPECT_EQ(room.d.text("audio_save_upload_text"), c.shown);
        // Exactly one error for each failed upload, so a failure reported twice would show here.
        ASSERT_EQ(room.d.errors().size(), 1u);
        EXPECT_NE(room.d.errors()[0].find(c.logged), std::string::npos) << room.d.errors()[0];
        EXPECT_FALSE(room.temporary_wav_exists());
        // A failure also closes its panel after the wait, so the user is not left on the error
        // text.
        room.d.run_for(3.0f);
        EXPECT_TRUE(room.d.shown("canvas_stats_display"));
    }
}

TEST(RecordingUpload, WithoutAJoinedRecordingNothingIsSent) {
    SpeechRoom room;
    room.show_statistics();
    // The stop sequence normally shows this button. No speech was made here, so the test shows it
    // itself to reach the save without a recording.
    room.mic().save_audio_button->set_active(true);
    room.d.press("save_audio_button");
    room.d.press("rename_audio_keyboard_0");
    room.d.press("upload_save_audio_1");
    room.d.run_for(0.5f);
    EXPECT_EQ(room.d.text("audio_save_upload_text"), "Error saving and uploading speech.");
    EXPECT_TRUE(room.d.log().contains("There is no joined recording to save."));
    // The user sees the same text as after a failed upload, but no request was made; only the log
    // tells the two apart.
    EXPECT_EQ(room.d.web().count(upload_path), 0u);
    room.d.run_for(3.0f);
    EXPECT_TRUE(room.d.shown("canvas_stats_display"));
    EXPECT_FALSE(std::filesystem::exists(room.d.data_folder() / "user_voice_temp.wav"));
}

TEST(RecordingUpload, TheFileIsA16BitWavOfTheRecordingWithLoudSamplesClamped) {
    // Two blocks: a loud first one beyond full scale, then a quiet second one.
    AfterSpeech room([](double t) { return t < 0.5 ? (std::fmod(t, 0.01) < 0.005 ? 1.5f : -1.5f) : 0.5f; });
    room.d.web().on_post(upload_path, Response::text("saved"));
    room.choose_name("");
    room.d.press("upload_save_audio_0");
    room.d.run_frames(2);
    const auto sent = room.d.web().requests_to(upload_path);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<std::uint8_t>& wav = sent[0].file("file")->bytes;

    const auto data_bytes = static_cast<std::uint32_t>(room.recorded_bytes());
    // ASSERT, because the reads below go to fixed offsets and must not run past the end of a
    // shorter file.
    ASSERT_EQ(wav.size(), 44u + data_bytes);
    EXPECT_EQ(tag(wav, 0), "RIFF");
    // The RIFF size leaves out the first eight bytes, the tag and the size itself: 44 - 8 = 36,
    // plus the samples.
    EXPECT_EQ(le32(wav, 4), 36u + data_bytes);
    EXPECT_EQ(tag(wav, 8), "WAVE");
    EXPECT_EQ(tag(wav, 12), "fmt ");
    // The length of the format chunk's body, from offset 20 up to the data tag at 36.
    EXPECT_EQ(le32(wav, 16), 16u);
    EXPECT_EQ(le16(wav, 20), 1u);       // PCM
    EXPECT_EQ(le16(wav, 22), 1u);       // one channel
    EXPECT_EQ(le32(wav, 24), 22050u);
    EXPECT_EQ(le32(wav, 28), 44100u);   // bytes per second
    // The bytes in one sample frame: one channel of two bytes. Together with the rate it gives the
    // line above, 22050 * 2 = 44100.
    EXPECT_EQ(le16(wav, 32), 2u);
    EXPECT_EQ(le16(wav, 34), 16u);
    EXPECT_EQ(tag(wav, 36), "data");
    EXPECT_EQ(le32(wav, 40), data_bytes);

    // Sample i starts at 44 + 2 * i. The cast to a signed type brings the sign back: 32769 as read
    // becomes -32767.
    auto sample = [&](std::size_t i) { return static_cast<std::int16_t>(le16(wav, 44 + 2 * i)); };
    std::int16_t low = 0, high = 0;
    for (std::size_t i = 0; i < block_samples; ++i) {
        low = std::min(low, sample(i));
        high = std::max(high, sample(i));
    }
    EXPECT_EQ(high, 32767);
    // The scale is 32767 in both directions, so the lowest sample is -32767 and not -32768.
    // Without the clamp, 1.5 times the scale would not fit 16 bits.
    EXPECT_EQ(low, -32767);
    // Half of full scale is 16383.5, which no whole sample can hold; the tolerance takes both
    // 16383 and 16384. The sample lies 100 past the start of the second block, so it also shows
    // that the blocks are joined in order.
    EXPECT_NEAR(sample(block_samples + 100), 0.5 * 32767, 0.5);
}

}  // namespace
