// The live-audio writer on a member who created a meeting in the lobby, recording switched on by
// the configuration: what the capture saw is on disk as numbered float WAV files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "drive/driver.h"
#include "live/live_audio/live_audio_writer.h"
#include "platform/audio_files.h"
#include "platform/multiplayer.h"
#include "platform/voice_chat.h"

namespace {

struct CountedFrames : voice::CaptureHook {
    std::vector<float> recorded;   // the samples seen while both flags were on
    void frame(std::span<const float> s, int, const voice::Diagnostics& flags) override {
        if (flags.both()) recorded.insert(recorded.end(), s.begin(), s.end());
    }
    void stopped() override {}
};

host::Options recording_on() {
    auto config = std::make_shared<engine::Config>();
    config->voice_chat_recording = true;
    host::Options o;
    o.config = config;
    return o;
}

// The format tag of the "fmt " chunk and whether a "fact" chunk is there.
std::pair<int, bool> wav_format(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto fmt = bytes.find("fmt ");
    if (fmt == std::string::npos || fmt + 10 > bytes.size()) return {0, false};
    const int tag = static_cast<unsigned char>(bytes[fmt + 8]) | static_cast<unsigned char>(bytes[fmt + 9]) << 8;
    return {tag, bytes.find("fact") != std::string::npos};
}

class LiveAudioWriting : public ::testing::Test {
protected:
    void SetUp() override {
        d.settings().set_string("user_entered_name_voip", "speaker");
        d.load("voip_lobby");
        d.run_until([&] { return d.shown("SelectionPanel"); }, 2);
        chat().add_capture_hook(counted);
        d.press("SetActivePanel_CreateRoomPanelHolder");
        d.type("RoomNameInputField", "recorded");
        d.press("OnCreateRoomButtonClicked");
        ASSERT_TRUE(d.run_until([&] { return mp().in_room(); }, 2));
        std::vector<float> voice(voice::capture_rate * 3);
        for (std::size_t k = 0; k < voice.size(); ++k) voice[k] = static_cast<float>(k % 400) / 400.0f - 0.5f;
        d.mic().feed_samples(voice, voice::capture_rate);
    }
    voice::VoiceChat& chat() { return d.rt().service<voice::VoiceChat>(); }
    rooms::Multiplayer& mp() { return d.rt().service<rooms::Multiplayer>(); }
    std::filesystem::path file(int n) { return live::live_audio_file(d.data_folder(), n); }
    std::vector<float> samples(int n) {
        const auto read = engine::read_wav(file(n));
        EXPECT_TRUE(read) << read.error;
        return read ? read.clip->data() : std::vector<float>{};
    }

    drive::Driver d{recording_on()};
    std::shared_ptr<CountedFrames> counted = std::make_shared<CountedFrames>();
};

TEST_F(LiveAudioWriting, EveryRecordedFrameIsInAReadableFloatFileAfterEachFrame) {
    d.run_for(1);
    EXPECT_TRUE(chat().capturing());
    const auto [tag, fact] = wav_format(file(0));
    EXPECT_EQ(tag, 3);
    EXPECT_TRUE(fact);
    const auto info = engine::read_wav_info(file(0));
    EXPECT_EQ(info.rate, voice::capture_rate);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(samples(0), counted->recorded);   // flushed: whole on disk while still open
    EXPECT_GE(counted->recorded.size(), 45u * voice::frame_samples);
    EXPECT_FALSE(std::filesystem::exists(file(1)));
}

// Switching recording off closes the file; on again, and after a stop and start of the capture,
// the next number opens, and the earlier files keep what they held.
TEST_F(LiveAudioWriting, RecordingOffAndOnAndARestartOpenNewFiles) {
    d.run_for(0.5f);
    auto& flags = chat().diagnostics();
    flags.raw_microphone_recording = false;
    d.run_for(0.2f);
    const auto first = samples(0);
    flags.raw_microphone_recording = true;
    d.run_for(0.5f);
    chat().stop_mic_voip();
    EXPECT_FALSE(chat().capturing());
    const auto second = samples(1);
    chat().start();
    d.run_for(0.5f);
    const auto third = samples(2);
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(second.empty());
    EXPECT_FALSE(third.empty());
    EXPECT_EQ(first.size() + second.size() + third.size(), counted->recorded.size());
    EXPECT_EQ(samples(0), first);
    EXPECT_EQ(samples(1), second);
}

// A number freed by a deletion is not written over a kept recording: with file 0 gone and file 1
// kept, the next file is number 2.
TEST_F(LiveAudioWriting, TheNextFileTakesAFreeNumber) {
    d.run_for(0.3f);
    live::live_audio_writer(d.rt()).close();
    d.run_for(0.3f);
    live::live_audio_writer(d.rt()).close();
    const auto kept = samples(1);
    std::filesystem::remove(file(0));
    d.run_for(0.3f);
    EXPECT_EQ(samples(1), kept);
    EXPECT_TRUE(std::filesystem::exists(file(2)));
}

}  // namespace
