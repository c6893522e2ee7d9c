#include <gtest/gtest.h>

#include "speech_room.h"

namespace {

using speech_test::SpeechRoom;

struct Shares {
    std::string quiet, medium, loud;
    bool operator==(const Shares&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shares& s) {
    return os << s.quiet << " " << s.medium << " " << s.loud;
}

Shares shown_shares(SpeechRoom& room) {
    room.show_statistics();
    return {room.d.text("voice_quiet_txt").value_or("?"), room.d.text("voice_med_txt").value_or("?"),
            room.d.text("voice_loud_txt").value_or("?")};
}

TEST(Loudness, BandsABlockByItsPeakWidenedToDouble) {
    struct Case {
        float peak;
        Shares expect;
    };
    const Case cases[] = {
        {0.049f, {"0%", "0%", "0%"}},     // below the quiet band: counted nowhere
        {0.05f, {"100%", "0%", "0%"}},    // the float lies just above 0.05
        {0.08f, {"100%", "0%", "0%"}},    // the float lies just below 0.08
        {0.3f, {"0%", "100%", "0%"}},
        {0.4f, {"0%", "0%", "100%"}},     // the float lies just above 0.4
        {-0.3f, {"0%", "100%", "0%"}},    // the deepest trough counts as well as the highest crest
    };
    for (const Case& c : cases) {
        SpeechRoom room;
        room.d.mic().feed_signal([peak = c.peak](double t) { return std::fmod(t, 0.01) < 0.005 ? peak : 0.0f; });
        room.speak_for(0.6f);
        ASSERT_EQ(room.d.speech().blocks.size(), 1u);
        EXPECT_FLOAT_EQ(room.mic().record.max_level, std::fabs(c.peak));
        room.stop_and_settle();
        EXPECT_EQ(shown_shares(room), c.expect) << c.peak;
    }
}

TEST(Loudness, SharesRoundHalvesToEvenAndTheLoudShareTakesTheRest) {
    struct Case {
        int quiet, medium, loud;
        Shares expect;
    };
    const Case cases[] = {
        {1, 1, 2, {"25%", "25%", "50%"}},
        {1, 0, 2, {"33%", "0%", "67%"}},
        {1, 7, 0, {"12%", "88%", "0%"}},   // 12.5 goes to the even 12
        {0, 0, 0, {"0%", "0%", "0%"}},     // a silent speech is not loud
    };
    for (const Case& c : cases) {
        SpeechRoom room;
        room.mic().count_q = c.quiet;
        room.mic().count_m = c.medium;
        room.mic().count_l = c.loud;
        room.mic().user_voice_vol();
        EXPECT_EQ(shown_shares(room), c.expect) << c.quiet << c.medium << c.loud;
    }
}

}  // namespace
