// The clock, the elapsed-time display, the transcript reader and the volume bar in their rooms.
#include <gtest/gtest.h>

#include <cmath>

#include "course/aids/clock.h"
#include "drive/driver.h"
#include "platform/ui.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace {

// The date is the same for every test; only the time of day matters to the clock.
engine::DateTime at(int hour, int minute, int second) { return {2026, 3, 14, hour, minute, second}; }

// A presentation room whose local time is fixed. The date source is set before the scene loads, so
// the clock starts from it. The source keeps returning the same time, so any later movement of the
// clock comes from counted frames. The constructor already runs one frame, which tests with long
// frames must add in.
struct Room {
    drive::Driver d;
    explicit Room(engine::DateTime time = at(9, 0, 0), host::Options options = {}) : d(options) {
        // The time is captured by value, because the source is called long after the constructor's
        // parameter is gone.
        d.rt().set_date_source([time] { return time; });
        d.load("presentation_conf");
        d.run_frames(1);
    }
    float z(const char* hand) {
        return d.rt().find(hand)->transform().local_euler_angles().z;
    }
};

// Brings an angle into 0 to 360, so a hand turned backwards compares with its clockwise angle: -30
// becomes 330, and 330 stays 330. It holds for angles from -360 up, because fmod keeps the sign of
// its first argument.
float degrees_mod_360(float deg) { return std::fmod(deg + 360.0f, 360.0f); }

// ---- Clock ----

TEST(Clock, StartsAtTheLocalTimeAndTurnsTheHands) {
    Room r(at(10, 59, 30));
    // The minute hand moves in whole minutes of 6 degrees: 59 gives 354, where counting the 30 s
    // as well would give 357.
    EXPECT_NEAR(degrees_mod_360(r.z("pointerMinutes")), 59 * 6, 0.01f);
    // Half a minute carries 10:59:30 over the hour, so minutes wrap to 0 and the hour goes up
    // together. The hour hand then stands at 11 times 30, or 330 degrees.
    r.d.run_for(30);
    const auto* clock = r.d.get<aids::Clock>("clock");
    EXPECT_EQ(clock->hour, 11);
    EXPECT_EQ(clock->minutes, 0);
    EXPECT_NEAR(degrees_mod_360(r.z("pointerMinutes")), 0, 0.01f);
    EXPECT_NEAR(degrees_mod_360(r.z("pointerHours")), 330, 0.01f);
}

TEST(Clock, AFrameOfSeveralSecondsCarriesThemAll) {
    host::Options options;
    options.dt = 2.5f;
    Room r(at(23, 59, 50), options);   // the first frame already counted 2 s
    r.d.run_frames(4);                 // 12.5 s in all
    // 23:59:50 plus 12.5 s is 2.5 s past midnight, so a single run carries through seconds,
    // minutes and hours, and the hour wraps from 23 to 0.
    const auto* clock = r.d.get<aids::Clock>("clock");
    EXPECT_EQ(clock->hour, 0);
    EXPECT_EQ(clock->minutes, 0);
    EXPECT_EQ(clock->seconds, 2);
    // msecs holds the left-over part of a second, in seconds: 0.5 here, not 500.
    EXPECT_NEAR(clock->msecs, 0.5f, 1e-4f);
}

// ---- Elapsed time ----

TEST(ElapsedTime, ShowsMinutesAndSecondsSinceTheReset) {
    struct Case { float elapsed; const char* shows; };
    // Seconds are cut off, not rounded: 59.6 still shows 59. 545 s is 9 times 60 plus 5, and 6000
    // s shows that minutes run past 99 without turning into hours.
    const Case cases[] = {
        {59.6f, "00:59"}, {60.2f, "01:00"}, {545, "09:05"}, {6000, "100:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        Room r;
        // The room has already run a frame, so the reset puts the display's zero at this point.
        r.d.press("reset_time_start");
        r.d.run_for(c.elapsed);
        EXPECT_EQ(r.d.text("time_change"), c.shows);
    }
}

TEST(ElapsedTime, StaysFrozenAfterStopEvenThroughAReset) {
    Room r;
    r.d.run_for(65);
    r.d.press("stop_timer");
    // A frame runs after the stop before the text is read, so the value compared later is the one
    // that really stays. Reset and ten more seconds must both leave it alone.
    r.d.run_frames(1);
    const auto frozen = r.d.text("time_change");
    r.d.press("reset_time_start");
    r.d.run_for(10);
    EXPECT_EQ(r.d.text("time_change"), frozen);
    EXPECT_EQ(frozen, "01:05");
}

// ---- Transcripts ----

const char* const readers[] = {"brennaway", "valdory", "pellidor"};

// Gives the numbers of the shown blocks as one string, so a test checks both that the right block
// is up and that no other is: two blocks at once would read \"12\".
std::string shown_blocks(drive::Driver& d, const std::string& name) {
    std::string out;
    for (int i = 1; i <= 4; ++i)
        if (d.shown("text_block" + std::to_string(i) + "_" + name)) out += std::to_string(i);
    return out;
}

TEST(Transcripts, StepThroughFourBlocksAndStartAgainOnReopen) {
    for (const std::string name : readers) {
        SCOPED_TRACE(name);
        Room r;
        ASSERT_TRUE(r.d.press("turn_transcript_on"));
        ASSERT_TRUE(r.d.press("transcript_section_" + name));
        EXPECT_FALSE(r.d.shown("pick_transcript"));
        EXPECT_FALSE(r.d.shown("turn_transcript_on"));
        EXPECT_EQ(shown_blocks(r.d, name), "1");
        for (const char* expect : {"2", "3", "4"}) {
            ASSERT_TRUE(r.d.press("next_section_button_" + name));
            EXPECT_EQ(shown_blocks(r.d, name), expect);
        }
        EXPECT_FALSE(r.d.shown("next_section_button_" + name)) << "the last block hides the button";
        EXPECT_FALSE(r.d.press("next_section_button_" + name)) << "a fourth press reaches nothing";
        EXPECT_EQ(shown_blocks(r.d, name), "4");

        // The reader is closed on block 4, where its Next button is hidden. Reopening must
        // therefore bring back both block 1 and the button, which the last press checks.
        ASSERT_TRUE(r.d.press("close_transcript_" + name));
        EXPECT_FALSE(r.d.shown("text_canvas_" + name));
        ASSERT_TRUE(r.d.press("turn_transcript_on"));
        ASSERT_TRUE(r.d.press("transcript_section_" + name));
        EXPECT_EQ(shown_blocks(r.d, name), "1");
        ASSERT_TRUE(r.d.press("next_section_button_" + name));
        EXPECT_EQ(shown_blocks(r.d, name), "2");
    }
}

TEST(Transcripts, ChoiceAndInformationPanelsOpenAndClose) {
    Room r;
    ASSERT_TRUE(r.d.press("turn_transcript_on"));
    ASSERT_TRUE(r.d.press("show_transcript_info"));
    EXPECT_TRUE(r.d.shown("transcript_info"));
    ASSERT_TRUE(r.d.press("hide_transcript_info"));
    EXPECT_FALSE(r.d.shown("transcript_info"));
    // The choice panel can also be closed without picking a reader.
    ASSERT_TRUE(r.d.press("close_pick_transcript_selected"));
    EXPECT_FALSE(r.d.shown("pick_transcript"));
}

// ---- Volume bar ----

struct Bar : Room {
    // Member initialisers run after the base class constructor, so the scene is loaded and the
    // widget exists when this reference is bound.
    speech::MicrophoneWidget& mic = *d.get<speech::MicrophoneWidget>("MicWidget");
    void level(float v) {
        // The level is written straight into the widget's recording and one frame is run, in which
        // the widget clamps it and the bar redraws. No sound is needed.
        mic.record.max_level = v;
        d.run_frames(1);
    }
    engine::Transform& bar() { return d.rt().find("progress_bar_green")->transform(); }
    engine::Color colour() { return d.get<engine::Renderer>("progress_bar_green")->material->color; }
};

TEST(VolumeBar, ALoudBlockFillsTheBarAndIsClampedInTheWidget) {
    Bar b;
    b.level(0.6f);
    // The widget writes the clamped level back: 0.6 becomes 0.45, the level at which the bar is
    // full.
    EXPECT_FLOAT_EQ(b.mic.record.max_level, 0.45f);
    EXPECT_NEAR(b.bar().local_scale().x, 1.0f, 0.001f);
    EXPECT_NEAR(b.bar().local_position().x, 0.0f, 0.001f);
    b.level(0.1f);
    EXPECT_NEAR(b.bar().local_scale().x, 0.261f, 0.001f);
    // Scaling works from the centre, so the bar has to shift left as it shrinks. At full width the
    // edge is 0 - 0.5; at 0.261 the centre must sit near -0.37 to keep the edge at -0.5.
    EXPECT_NEAR(b.bar().local_position().x - b.bar().local_scale().x / 2, -0.5f, 0.001f) << "left edge stays";
}

TEST(VolumeBar, ColourFollowsTheBandAndIsSetOncePerBand) {
    struct Case { float level; engine::Color colour; };
    // One level from each colour band. The second level of each case is a tenth higher, 0.055,
    // 0.11 and 0.33, and stays in the same band.
    const Case cases[] = {
        {0.05f, {150.0f / 255, 0, 0, 1}},
        {0.1f, {1, 140.0f / 255, 0, 1}},
        {0.3f, {0, 150.0f / 255, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Bar b;
        b.level(c.level);
        EXPECT_EQ(b.colour(), c.colour);
        // Within the band the bar leaves its material alone.
        b.d.get<engine::Renderer>("progress_bar_green")->material->color = engine::Color::cyan();
        // Cyan is none of the bar's own colours, so it survives only if the bar does not write its
        // colour again while the band is unchanged.
        b.level(c.level * 1.1f);
        EXPECT_EQ(b.colour(), engine::Color::cyan());
    }
}

TEST(VolumeBar, TogglesTheBarAndTheWholeDisplay) {
    Bar b;
    // The label names what the next press will do, not the present state: it reads Off while the
    // bar is shown.
    EXPECT_EQ(b.d.text("vol_text"), "Volume\nOff");
    ASSERT_TRUE(b.d.press("vol_bar_trigger"));
    EXPECT_FALSE(b.d.shown("progress_bar_green"));
    EXPECT_FALSE(b.d.shown("progress_bar_outline"));
    EXPECT_EQ(b.d.text("vol_text"), "Volume\nOn");
    ASSERT_TRUE(b.d.press("vol_bar_trigger"));
    EXPECT_TRUE(b.d.shown("progress_bar_green"));
    EXPECT_EQ(b.d.text("vol_text"), "Volume\nOff");
    ASSERT_TRUE(b.d.press("vol_bar_on_off"));
    EXPECT_FALSE(b.d.shown("vol_group"));
    // The switch still takes a press while vol_group is hidden, so it must not be hidden along
    // with the group, or the display could not be brought back.
    ASSERT_TRUE(b.d.press("vol_bar_on_off"));
    EXPECT_TRUE(b.d.shown("vol_group"));
}

TEST(VolumeBar, IdlesWithoutAShownMicWidget) {
    // The shared Room is not used here because its constructor runs a frame, and the widget has to
    // be hidden before the first one.
    drive::Driver d;
    d.load("presentation_conf");
    d.rt().find("MicWidget")->set_active(false);   // hidden before the bar begins
    d.run_frames(2);
    EXPECT_TRUE(d.errors().empty());
    // The scale is still 1, as the scene places it, so the bar was left alone and not drawn at
    // level zero.
    EXPECT_NEAR(d.rt().find("progress_bar_green")->transform().local_scale().x, 1.0f, 1e-6f) << "never drawn";
}

// ---- Rooms ----

TEST(PresentationAids, EachRoomHoldsItsAidsWithoutErrors) {
    enum Autocue { notes, roleplay };
    struct Case { const char* room; bool questions_and_transcripts; Autocue autocue; };
    const Case cases[] = {
        {"presentation_conf", true, notes}, {"presentation_meeting", true, notes}, {"pub_theatre", true, notes},
        {"pub_lecture_hall", true, notes},  {"classroom", true, notes},          {"english_presentation", true, notes},
        {"pub_meeting", false, notes},      {"ttt_explain_topic", false, notes}, {"net_event", false, notes},
        {"sales_pitch", false, roleplay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        drive::Driver d;
        d.load(c.room);
        d.run_for(2.1f);
        EXPECT_TRUE(d.shown("clock"));
        // The display counts from the loading of the room without a reset; 2.1 s is cut to 2.
        EXPECT_EQ(d.text("time_change"), "00:02");
        EXPECT_TRUE(d.shown("vol_bar_on_off"));
        EXPECT_TRUE(d.shown("autocue_canvas"));
        // The two kinds of autocue are told apart by a child object that only the roleplay kind
        // has, so the check fails if a room holds the wrong kind.
        EXPECT_EQ(d.rt().find("autocue")->child("start_pres_desc") != nullptr, c.autocue == roleplay);
        EXPECT_EQ(d.shown("start_button"), c.autocue == roleplay) << "notes autocues wait for notes";
        EXPECT_EQ(d.shown("turn_transcript_on"), c.questions_and_transcripts);
        EXPECT_EQ(d.shown("start_aud_questions"), c.questions_and_transcripts);
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the error messages themselves.
        EXPECT_EQ(d.errors(), std::vector<std::string>{});
    }
}

}  // namespace
