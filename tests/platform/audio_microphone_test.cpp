/*
 * Drives the microphone service against a simulated device whose capture advances with game time.
 * A test feeds the device a sound or a fault, starts a capture, runs the driver for a while and
 * then reads the clip that start returned, which fills while recording goes on. An empty device
 * name selects the default device throughout.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "drive/driver.h"
#include "platform/audio_files.h"
#include "drive/script.h"

namespace {

// The two references are taken from the driver, so it has to be declared before them.
struct Mic : ::testing::Test {
    drive::Driver d;
    engine::sim::SimMicrophone& mic = d.mic();
    engine::Microphone& service = d.rt().service<engine::Microphone>();
};

TEST_F(Mic, WritePositionFollowsGameTimeRoundTheLoop) {
    auto clip = service.start("", true, 1, 22050);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_EQ(service.position(""), 0);
    d.run_for(0.5f);
    EXPECT_EQ(service.position(""), 11025);
    d.run_for(0.75f);  // 1.25 s in all
    // 1.25 x 22050 is 27562.5, floored to 27562, and less one loop of 22050 that leaves 5512.
    EXPECT_EQ(service.position(""), 5512) << "floor(1.25 x 22050) modulo 22050";
    EXPECT_TRUE(service.is_recording(""));
    service.end("");
    EXPECT_FALSE(service.is_recording(""));
}

TEST_F(Mic, ANonLoopingCaptureStopsWhenFull) {
    ASSERT_TRUE(service.start("", false, 1, 8000));
    d.run_for(1.5f);
    EXPECT_FALSE(service.is_recording(""));
    // A full capture rests at its length, 8000, and does not wrap to 0 as a looping one would.
    EXPECT_EQ(service.position(""), 8000);
}

TEST_F(Mic, WritesWhatItIsFedAtTheCaptureRateThenSilence) {
    // One second at 8 kHz fed to a 16 kHz capture: two seconds of capture hold one of sound.
    mic.feed_samples(std::vector<float>(8000, 0.25f), 8000);
    auto clip = service.start("", true, 2, 16000);
    d.run_for(1.0f);
    std::vector<float> heard(16000);
    ASSERT_TRUE(clip->get_data(heard, 0));
    // Frame 8000 at 16 kHz lies 0.5 s in, halfway through the fed second, so it still carries the
    // sound.
    EXPECT_NEAR(heard[8000], 0.25f, 1e-3f);
    d.run_for(0.5f);
    std::vector<float> after(4000);
    // Frames 20000 to 23999 cover 1.25 s to 1.5 s, past the end of the sound at frame 16000 and
    // just within what has been captured.
    ASSERT_TRUE(clip->get_data(after, 20000));
    EXPECT_NEAR(after.back(), 0.0f, 1e-6f) << "the fed sound has ended";
}

TEST_F(Mic, GeneratedSignalIsSampledAtTheCaptureRate) {
    // The signal's value is its own time in seconds, so each frame shows when it was sampled:
    // frame 10 at 100 Hz reads 0.1.
    mic.feed_signal([](double t) { return static_cast<float>(t); });
    auto clip = service.start("", true, 1, 100);
    d.run_for(0.5f);
    std::vector<float> heard(50);
    ASSERT_TRUE(clip->get_data(heard, 0));
    EXPECT_FLOAT_EQ(heard[10], 0.1f);
    EXPECT_FLOAT_EQ(heard[49], 0.49f);
}

TEST_F(Mic, InjectedFailures) {
    mic.no_clip = true;
    EXPECT_FALSE(service.start("", true, 1, 22050));
    mic.no_clip = false;
    // An unknown device name is refused; it does not fall back to the default device.
    EXPECT_FALSE(service.start("no such device", true, 1, 22050));
    EXPECT_EQ(service.devices(), (std::vector<std::string>{"Simulated Microphone"}));

    mic.disconnect_at = d.rt().time().exact_time + 0.25;
    ASSERT_TRUE(service.start("", true, 1, 22050));
    d.run_for(0.5f);
    EXPECT_FALSE(service.is_recording(""));
    // The device goes after 0.25 s, and 0.25 x 22050 is 5512.5. The tolerance of 1 allows for
    // rounding either way.
    EXPECT_NEAR(service.position(""), 5512, 1) << "writing stopped when the device was lost";
}

TEST_F(Mic, FeedFromAnUnreadableFileIsAClearError) {
    const auto bad = d.data_folder() / "broken.wav";
    // An output stream creates no directories, so without this the file would never exist and the
    // test would see a different failure.
    std::filesystem::create_directories(d.data_folder());
    std::ofstream(bad) << "RIFF, but not really";
    const engine::FileStatus status = mic.feed_file(bad);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("broken.wav"), std::string::npos) << status.error;
}

TEST_F(Mic, ScriptCommandFeedsTheFile) {
    const auto wav = d.working_directory() / "speech.wav";
    ASSERT_TRUE(engine::write_wav(wav, *engine::AudioClip::from_samples("speech", std::vector<float>(22050, 0.5f), 1, 22050)));
    std::ostringstream out;
    drive::ScriptRunner(d, out).run(drive::parse_script("mic " + wav.string() + "\n"));
    auto clip = service.start("", true, 1, 22050);
    // Only half of the second is captured, which gives exactly the 11025 frames read back below.
    d.run_for(0.5f);
    std::vector<float> heard(11025);
    ASSERT_TRUE(clip->get_data(heard, 0));
    EXPECT_NEAR(heard[5000], 0.5f, 1e-3f);
}

}  // namespace
