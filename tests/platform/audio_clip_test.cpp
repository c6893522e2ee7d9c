/*
 * Covers the in-memory audio clip and the functions that derive new clips from it. Clips hold
 * interleaved float samples, and lengths and offsets count frames, one value per channel. Invalid
 * shapes and ranges come back as an empty clip or false, so the tests check for failure by plain
 * truth value. The resampler tests compare converting a whole clip at once with pushing blocks and
 * finishing, then judge the result against a computed tone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/audio.h"

namespace {

using engine::AudioClip;

TEST(AudioClip, CreatesFromSamplesAndReportsItsShape) {
    // Six interleaved values over 2 channels make 3 frames, and 3 frames at 4 Hz last 0.75 s.
    auto clip = AudioClip::from_samples("Recording", {0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f}, 2, 4);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Recording");
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 4);
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
}

// In turn: no samples, three values that cannot fill stereo frames, a zero rate, a zero length and
// zero channels.
TEST(AudioClip, RefusesShapesThatHoldNoWholeFrames) {
    EXPECT_FALSE(AudioClip::from_samples("x", {}, 1, 22050));
    EXPECT_FALSE(AudioClip::from_samples("x", {0, 0, 0}, 2, 22050));
    EXPECT_FALSE(AudioClip::from_samples("x", {0}, 1, 0));
    EXPECT_FALSE(AudioClip::create("x", 0, 1, 22050));
    EXPECT_FALSE(AudioClip::create("x", 10, 0, 22050));
}

TEST(AudioClip, ReadsAndWritesAtAnOffsetWrappingRoundTheEnd) {
    auto clip = AudioClip::create("loop", 4, 1, 8);
    ASSERT_TRUE(clip->set_data(std::vector<float>{1, 2, 3}, 2));  // 1, 2 at the end, 3 at the start
    std::vector<float> out(4);
    ASSERT_TRUE(clip->get_data(out, 0));
    // The write began at frame 2, so frame 1 was never written and keeps the 0 it was created
    // with.
    EXPECT_EQ(out, (std::vector<float>{3, 0, 1, 2}));
    std::vector<float> two(2);
    // Starting at frame 3 of 4, the first value is the last frame (2) and the second wraps round
    // to frame 0 (3).
    ASSERT_TRUE(clip->get_data(two, 3));
    EXPECT_EQ(two, (std::vector<float>{2, 3}));
    // Wrapping applies past the end only; a negative offset is refused.
    EXPECT_FALSE(clip->get_data(two, -1));
    auto stereo = AudioClip::create("st", 4, 2, 8);
    std::vector<float> odd(3);
    EXPECT_FALSE(stereo->get_data(odd, 0)) << "three values are no whole number of stereo frames";
}

TEST(AudioClip, JoinsClipsEndToEndAndRefusesMixedShapes) {
    auto a = AudioClip::from_samples("Recording", {1, 2}, 1, 22050);
    auto b = AudioClip::from_samples("Recording", {3}, 1, 22050);
    // The same clip may appear more than once, and its samples are copied in at each place.
    auto joined = engine::join_clips({a, b, a}, "joined");
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->data(), (std::vector<float>{1, 2, 3, 1, 2}));
    EXPECT_EQ(joined->frequency(), 22050);
    EXPECT_EQ(joined->name(), "joined");

    // An empty list, a null entry, a differing rate or a differing channel count each refuse the
    // whole join; nothing is converted to fit.
    EXPECT_FALSE(engine::join_clips({}, "none"));
    EXPECT_FALSE(engine::join_clips({a, nullptr}, "null"));
    EXPECT_FALSE(engine::join_clips({a, AudioClip::from_samples("r", {1}, 1, 16000)}, "rates"));
    EXPECT_FALSE(engine::join_clips({a, AudioClip::from_samples("r", {1, 1}, 2, 22050)}, "channels"));
}

// A tone keeps its level and frequency through resampling, whether converted at once or in blocks.
TEST(Resampler, KeepsATonesShapeAndLengthAcrossRatesAndBlocks) {
    constexpr int from = 22050, to = 16000;
    std::vector<float> tone(from);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / from));

    auto whole = engine::resample_mono(*AudioClip::from_samples("t", tone, 1, from), to);
    ASSERT_TRUE(whole);
    // One second in gives one second out: 22050 frames become 16000.
    EXPECT_EQ(whole->samples(), to);

    engine::Resampler r(from, to);
    std::vector<float> blocks;
    // The tone splits into exactly two blocks of 11025. A block size that did not divide its
    // length would make the last subspan run past the end.
    for (std::size_t at = 0; at < tone.size(); at += 11025)
        r.push(std::span<const float>(tone).subspan(at, 11025), blocks);
    // finish adds the output still held back for want of later input; the sizes are comparable
    // only after it.
    r.finish(blocks);
    ASSERT_EQ(blocks.size(), whole->data().size());
    for (std::size_t i = 0; i < blocks.size(); ++i) ASSERT_NEAR(blocks[i], whole->data()[i], 1e-6f) << i;

    // Away from the edges, the output is the same tone sampled at the new rate.
    double worst = 0;
    // The first and last 200 output samples are left out, since near the edges the filter has no
    // full set of neighbours to work from.
    for (int i = 200; i < to - 200; ++i) {
        const double expected = 0.5 * std::sin(2 * std::numbers::pi * 440.0 * i / to);
        worst = std::max(worst, std::abs(expected - whole->data()[static_cast<std::size_t>(i)]));
    }
    EXPECT_LT(worst, 0.005);
}

TEST(Resampler, RemovesWhatTheNewRateCannotHold) {
    constexpr int from = 22050, to = 16000;
    std::vector<float> high(from);  // 10 kHz: above the new rate's Nyquist frequency
    for (std::size_t i = 0; i < high.size(); ++i)
        high[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 10000.0 * static_cast<double>(i) / from));
    // Sampled at 16 kHz without filtering, 10 kHz would fold down to 16 - 10 = 6 kHz at nearly
    // full level. The limit of 0.02 is 4% of the input's 0.5.
    auto out = engine::resample_mono(*AudioClip::from_samples("h", high, 1, from), to);
    float peak = 0;
    for (int i = 200; i < to - 200; ++i) peak = std::max(peak, std::abs(out->data()[static_cast<std::size_t>(i)]));
    EXPECT_LT(peak, 0.02f) << "no alias of the 10 kHz tone may remain";
}

TEST(Resampler, MixesChannelsDown) {
    // The frames are (1.0, 0.0) and (0.5, 0.5), and both average to 0.5. Equal rates on both sides
    // leave the mixing as the only change.
    auto st = AudioClip::from_samples("s", {1.0f, 0.0f, 0.5f, 0.5f}, 2, 8000);
    auto mono = engine::resample_mono(*st, 8000);
    EXPECT_EQ(mono->data(), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(mono->channels(), 1);
}

}  // namespace
