/*
 * Follows an audio source's playback state as the game clock advances, with no real sound needed.
 * The tests set a clip, play it, run the driver for a known time and compare the position with the
 * time elapsed. Pausing, delays and looping change how that time maps to a position, while the
 * play count shows which calls really started playback.
 */
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "drive/driver.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// The source is loaded through the driver and held by reference, so the driver is declared first.
struct Sources : ::testing::Test {
    drive::Driver d;
    AudioSource& src = d.load_fixture<AudioSource>("speaker");
    // Two seconds at 64 Hz: one sample a frame.
    engine::ClipPtr clip = AudioClip::create("two_seconds", 128, 1, 64);
};

TEST_F(Sources, PlaysForTheClipsLengthOnTheGameClock) {
    src.set_clip(clip);
    src.play();
    EXPECT_TRUE(src.is_playing());
    d.run_for(1.0f);
    EXPECT_TRUE(src.is_playing());
    EXPECT_NEAR(src.playback_position(), 1.0f, 1e-4f);
    d.run_for(1.0f);
    EXPECT_FALSE(src.is_playing()) << "two seconds have passed";
    // A clip that has ended reports position 0, not its full length.
    EXPECT_EQ(src.playback_position(), 0.0f);
}

TEST_F(Sources, LoopsUntilStopped) {
    src.set_clip(clip);
    src.loop = true;
    src.play();
    d.run_for(2.5f);
    EXPECT_TRUE(src.is_playing());
    // 2.5 s into a 2 s loop is 0.5 s into the second pass.
    EXPECT_NEAR(src.playback_position(), 0.5f, 1e-4f);
    src.stop();
    EXPECT_FALSE(src.is_playing());
}

TEST_F(Sources, WithNoClipPlayDoesNothing) {
    src.play();
    src.play_delayed(1);
    EXPECT_FALSE(src.is_playing());
    // A call without a clip is not counted, even when it was a delayed one.
    EXPECT_EQ(src.play_count(), 0);
}

TEST_F(Sources, DelayedPlayCountsAsPlayingAndStartsLater) {
    src.set_clip(clip);
    src.play_delayed(1.0f);
    d.run_for(0.5f);
    EXPECT_TRUE(src.is_playing());
    // During the delay the source already counts as playing, but its position stays at 0.
    EXPECT_EQ(src.playback_position(), 0.0f);
    d.run_for(2.0f);  // 1 s delay + 1.5 s of the clip
    EXPECT_NEAR(src.playback_position(), 1.5f, 1e-4f);
    // This reaches 3 s in all, the 1 s delay plus the clip's 2 s, so playback has just ended.
    d.run_for(0.5f);
    EXPECT_FALSE(src.is_playing());
}

TEST_F(Sources, ResumesFromWherePausedAndASecondPlayRestarts) {
    src.set_clip(clip);
    src.play();
    d.run_for(0.5f);
    src.pause();
    EXPECT_FALSE(src.is_playing());
    EXPECT_TRUE(src.is_paused());
    d.run_for(5.0f);
    src.resume();
    d.run_for(1.0f);
    EXPECT_TRUE(src.is_playing());
    // The five paused seconds do not count: 0.5 s before the pause and 1 s after it make 1.5 s.
    EXPECT_NEAR(src.playback_position(), 1.5f, 1e-4f);
    src.play();
    EXPECT_EQ(src.playback_position(), 0.0f);
    // Only the two play calls are counted; resuming is not a new play.
    EXPECT_EQ(src.play_count(), 2);
}

TEST_F(Sources, SettingAClipStopsWhatPlayed) {
    src.set_clip(clip);
    src.play();
    d.run_for(0.5f);
    src.set_clip(AudioClip::create("other", 64, 1, 64));
    EXPECT_FALSE(src.is_playing());
    EXPECT_EQ(src.clip()->name(), "other");
}

TEST(AudioSourceBegin, PlaysFromTheStartAsTheSceneBeginsOnlyWhenAskedTo) {
    for (const bool on_begin : {true, false}) {
        SCOPED_TRACE(on_begin);
        drive::Driver d;
        // The callback sets the clip and the flag while the fixture loads, before the first frame
        // acts on them.
        AudioSource& src = d.load_fixture<AudioSource>("background", [&](AudioSource& s) {
            s.set_clip(AudioClip::create("two_seconds", 128, 1, 64));
            s.play_on_begin = on_begin;
        });
        EXPECT_FALSE(src.is_playing()) << "nothing plays before the first frame";
        d.run_frames(1);
        EXPECT_EQ(src.is_playing(), on_begin);
        EXPECT_EQ(src.play_count(), on_begin ? 1 : 0);
    }
}

}  // namespace
