// Lip-sync players: independent lines with delays, stopping with or without the audio, and the
// audio-driven mouth that talks only while its source plays its clip.
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "platform/lipsync.h"

namespace {

// Makes a mono clip at 8000 samples a second, so 3 seconds become 24000 samples. The mouth takes
// shape A from the start and O from half a second on.
engine::LipSyncPtr line(std::string name, float seconds) {
    return std::make_shared<const engine::LipSyncData>(engine::LipSyncData{
        name, engine::AudioClip::create(name, static_cast<int>(seconds * 8000), 1, 8000), {{0, "A"}, {0.5f, "O"}}});
}

// The members are initialised in the order they are declared and each uses those above it, so the
// driver must stay first. The constructor then runs one frame before any test plays a line.
struct Avatar {
    drive::Driver d;
    engine::Object& o = d.rt().create("avatar");
    engine::AudioSource& source = o.add<engine::AudioSource>();
    engine::LipSyncPlayer& player = o.add<engine::LipSyncPlayer>();
    Avatar() { d.run_frames(1); }
};

TEST(LipSyncPlayer, TwoLinesOneSecondApartBothPlayAndNeitherDelaysTheOther) {
    Avatar a;
    a.player.play(line("first", 3), 1);
    a.d.run_for(1);
    // The first line is due at 1 s and this one at about 1.5 s. At 1.1 s only the first speaks, at
    // 1.6 s both do, and by 4.6 s both three-second lines are over.
    a.player.play(line("second", 3), 0.5f);   // asked while the first was still pending
    EXPECT_TRUE(a.player.is_playing());
    a.d.run_for(0.1f);
    EXPECT_EQ(a.player.speaking(), std::vector<std::string>{"first"});
    a.d.run_for(0.5f);
    EXPECT_EQ(a.player.speaking(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(a.player.lines_started(), 2);
    EXPECT_EQ(a.source.clip()->name(), "second") << "the newer line's audio took the source";
    a.d.run_for(3);
    EXPECT_FALSE(a.player.is_playing());
}

TEST(LipSyncPlayer, StopEndsTheMouthAndPendingLinesAndTheAudioOnlyWhenAsked) {
    for (const bool stop_audio : {false, true}) {
        SCOPED_TRACE(stop_audio);
        Avatar a;
        a.player.play(line("now", 4));
        a.player.play(line("later", 2), 2);
        // Late enough for the O at 0.5 s, but well before the second line's delay of 2 s is up.
        a.d.run_for(0.6f);
        EXPECT_EQ(a.player.mouth_shape(), "O");
        a.player.stop(stop_audio);
        EXPECT_FALSE(a.player.is_playing());
        EXPECT_EQ(a.player.mouth_shape(), "");
        // The clip lasts 4 s, so without the request it is still playing here.
        EXPECT_EQ(a.source.is_playing(), !stop_audio);
        // Brings the total to 2.6 s, past the moment when the pending line would have started.
        a.d.run_for(2);
        EXPECT_EQ(a.player.lines_started(), 1) << "the pending line never started";
    }
}

TEST(LipSyncPlayer, NoDataIsWarnedAndPlaysNothing) {
    Avatar a;
    a.player.play(nullptr, 0);
    EXPECT_FALSE(a.player.is_playing());
    EXPECT_TRUE(a.d.log().contains("was given no lip-sync data"));
}

TEST(AudioLipSync, TalksWhileItsSourcePlaysItsClipAndNeverWithoutOne) {
    drive::Driver d;
    engine::Object& o = d.rt().create("presenter");
    auto& source = o.add<engine::AudioSource>();
    auto& mouth = o.add<engine::AudioLipSync>();
    d.run_frames(1);
    mouth.play();
    EXPECT_FALSE(mouth.is_talking()) << "no clip";
    EXPECT_TRUE(d.log().contains("has no clip to play"));

    mouth.clip = engine::AudioClip::create("answer", 8000, 1, 8000);
    // Giving the mouth a clip does not start it; only play does.
    d.run_frames(1);
    EXPECT_FALSE(mouth.is_talking()) << "not yet played";
    mouth.play();
    d.run_frames(1);
    EXPECT_TRUE(mouth.is_talking());
    source.set_clip(engine::AudioClip::create("other", 8000, 1, 8000));
    source.play();
    // The source is playing, but its clip is not the mouth's own, and this shows at once without a
    // frame.
    EXPECT_FALSE(mouth.is_talking()) << "the source plays another clip";
    mouth.play();
    // The clip holds 8000 samples at 8000 a second, so 1.1 s runs past its end.
    d.run_for(1.1f);
    EXPECT_FALSE(mouth.is_talking()) << "the clip has ended";
}

}  // namespace
