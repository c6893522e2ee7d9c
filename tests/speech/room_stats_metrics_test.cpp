// The transcript metrics after a speech: hesitations, keywords, the hesitation sentence, the
// speaking pace (without the interviewer's time in the interview rooms) and the eye-contact score.
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "room_stats_room.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace {

using room_stats_test::StatsRoom;
using room_stats_test::transcript_of_parts;

// The transcript has seven words and the empty last part. The fillers are "uh", "like" and "um",
// and the marker counts twice, so 3 + 2 = 5; "so" is not a filler.
TEST(RoomStatsMetrics, FillersCountAsWordsAndTheMarkerOnceMoreAsAResult) {
    StatsRoom room;
    room.speak("so uh I like um %HESITATION this", 20);
    ASSERT_TRUE(room.finish());
    room.show_statistics();
    EXPECT_EQ(room.stats().total_num_words, 8);   // the last part is the empty one after the trailing space
    EXPECT_EQ(room.d.text("stats_filler_words"), "5");
    EXPECT_EQ(room.d.text("stats_filler_words_text"),
              "You had 5 hesitation word(s) out of 8 in your speech lasting 0min 20sec.");
    EXPECT_EQ(room.d.text("ResultsField"), "") << "the transcript text is emptied for the analysis";
    EXPECT_TRUE(room.d.log().contains("Total hesitation count:5"));
}

// Matching ignores case, so "Sale" and "sale" make 2. The transcript is compared part by part, so
// a keyword of two words such as "cost saving" finds no match. With no stored keywords the three
// lines carry the hints instead.
TEST(RoomStatsMetrics, KeywordLinesCountSinglePartsOrShowTheHints) {
    struct Case {
        std::optional<std::vector<std::string>> keywords;
        const char* lines[3];
    };
    const Case cases[] = {
        {std::vector<std::string>{"sale", "help", "cost saving"}, {"Sale: 2", "Help: 1", "Cost saving: 0"}},
        {std::nullopt, {"No keywords selected", "Select after pressing Analyse", "Pick 3 keywords from the list"}},
        // The picker left without saving: its empty slots match nothing, not even the empty part.
        {std::vector<std::string>{"", "", ""}, {"", "", ""}},
        {std::vector<std::string>{"help", "", ""}, {"Help: 1", "", ""}},
    };
    for (const Case& c : cases) {
        StatsRoom room;
        room.d.run_frames(1);   // the room forgets an earlier choice as it begins; this one is saved in the visit
        if (c.keywords) room.d.settings().set_string_array("keywords_pos", *c.keywords);
        room.speak("Sale help sale", 20);
        ASSERT_TRUE(room.finish());
        room.show_statistics();
        for (int j = 0; j < 3; ++j) EXPECT_EQ(room.d.text("keyword_display_" + std::to_string(j)), c.lines[j]);
        // The trailing space leaves an empty part in the transcript, which equals an empty slot.
        // Without a guard for empty keywords this count would be 1, although the line on screen
        // stays blank.
        if (c.keywords && (*c.keywords)[1].empty()) {
            EXPECT_EQ(room.stats().keyword_count[1], 0);
        }
    }
}

// Over 60 s the number of parts is the pace itself, so 60 and 59 sit on either side of the lower
// limit.
TEST(RoomStatsMetrics, PaceAdviceAboveOneHundredFortyAndBelowSixtyWordsAMinute) {
    struct Case {
        int parts;
        const char* advice;
    };
    const Case cases[] = {
        {150, "Try and slow down your speaking speed."},
        {60, "Good speaking pace."},
        {59, "Try to speak a little faster."},
    };
    for (const Case& c : cases) {
        StatsRoom room;
        room.speak(transcript_of_parts(c.parts), 60);
        ASSERT_TRUE(room.finish());
        room.show_statistics();
        EXPECT_EQ(room.d.text("stats_pace"), std::to_string(c.parts));
        EXPECT_EQ(room.d.text("stats_pace_text"), c.advice);
    }
}

// The room cannot know this type, so it has to find the interviewer's time through the base class,
// as it must for any room's own script.
struct Interviewer : speech::InterviewerSpeech {};

// The interviewer's seconds are taken off the speech before dividing: 120 parts in 120 - 60 = 60 s
// make 120 a minute. With 130 s the rest would be negative, so the full 120 s are used and the
// pace is 60.
TEST(RoomStatsMetrics, TheInterviewRoomsLeaveTheInterviewersTimeOutOfThePace) {
    struct Case {
        const char* scene;
        float interviewer;
        int pace;
    };
    const Case cases[] = {
        {"interview_room", 60, 120},
        {"int_general", 60, 120},
        {"interview_room", 130, 60},   // more than the speech: the whole speech counts
        {"plain_room", 60, 60},        // only the interview rooms read it
    };
    for (const Case& c : cases) {
        StatsRoom room(c.scene);
        room.d.rt().find("EventHub")->add<Interviewer>().audio_spoken_length = c.interviewer;
        room.speak(transcript_of_parts(120), 120);
        ASSERT_TRUE(room.finish());
        EXPECT_EQ(room.stats().words_per_min, c.pace) << c.scene << " " << c.interviewer;
    }
}

// A variant adds its base room on top of itself: its own "EventHub" comes first and holds no
// script, the base room's one does.
TEST(RoomStatsMetrics, TheInterviewersTimeIsReadFromTheEventHubThatHoldsTheScript) {
    for (const char* scene : {"interview_room", "int_general"}) {
        SCOPED_TRACE(scene);
        StatsRoom room(scene);
        // This adds a second object of the same name after the one from the kit. A search that
        // stopped at the first would find no script and give a pace of 60 instead of 120.
        room.d.load_fixture<Interviewer>("EventHub").audio_spoken_length = 60;
        room.speak(transcript_of_parts(120), 120);
        ASSERT_TRUE(room.finish());
        EXPECT_EQ(room.stats().words_per_min, 120);
    }
}

// The total is rounded before it is split: 119.6 s becomes 120 s and reads 2min 0sec. Rounding the
// seconds after the split would read 1min 60sec.
TEST(RoomStatsMetrics, TheSpeechLengthReadsMinutesAndSecondsOfOneRoundedTotal) {
    struct Case {
        float seconds;
        const char* ends;
    };
    const Case cases[] = {
        {125.6f, "lasting 2min 6sec."},
        {119.6f, "lasting 2min 0sec."},
        {59.4f, "lasting 0min 59sec."},
    };
    for (const Case& c : cases) {
        StatsRoom room;
        room.speak(transcript_of_parts(12), c.seconds);
        ASSERT_TRUE(room.finish());
        room.show_statistics();
        const std::string sentence = room.d.text("stats_filler_words_text").value_or("");
        EXPECT_TRUE(sentence.ends_with(c.ends)) << sentence;
    }
}

// The score is gazed / seconds * 10, rounded: 45 of 100 s gives 4.5 and so 4, 25 of 100 s gives
// 2.5 and so 2. Rounding halves up would give 5 and 3.
TEST(RoomStatsMetrics, EyeContactScoreOutOfTenRoundsHalvesToEven) {
    struct Case {
        float seconds, gazed;
        const char* score;
        const char* text;
    };
    const Case cases[] = {
        {100, 45, "4/10", "Some eye contact, focus more on the audience to keep them engaged."},
        {100, 25, "2/10", "Lacking eye contact, try to focus more on the audience."},
        {100, 70, "7/10", "Good eye contact, audience is more likely to remain attentive."},
        {20, 20, "10/10", "Good eye contact, audience is more likely to remain attentive."},
    };
    for (const Case& c : cases) {
        StatsRoom room;
        // When the gaze lasts the whole speech no value is passed, so the gaze is still on the box
        // at the stop and its open interval has to be counted then.
        room.speak(transcript_of_parts(12), c.seconds, c.gazed < c.seconds ? std::optional(c.gazed) : std::nullopt);
        // There is no wait for the storing step here, because the eye-contact score is ready once
        // the speech has stopped.
        room.show_statistics();
        EXPECT_EQ(room.d.text("Text_eye_stats_score"), c.score) << c.gazed;
        EXPECT_EQ(room.d.text("Text_eye_stats"), c.text) << c.gazed;
    }
}

// The gaze rests in the box for 30 s before the speech and 20 s during it. Just the 20 s may
// count, so the interval opened earlier has to begin anew at the start.
TEST(RoomStatsMetrics, GazeBeforeTheStartCountsFromTheStartAndTheScoreStaysWithinTen) {
    StatsRoom room;
    room.d.press("button_stats_start");
    room.stats().eye_contact_box();   // the gaze already rests in the central box
    room.d.run_for(30);
    room.start(transcript_of_parts(12));
    room.d.run_for(20);
    room.stop();
    EXPECT_FLOAT_EQ(room.stats().eye_contact_time, 20);
    room.stats().total_eye_contact_time();   // the box's interval added once more
    // The doubled time, 40 s of a 20 s speech, would score 20 out of 10. Scoring again shows that
    // the result is capped.
    room.stats().eye_contact_precentage();
    room.show_statistics();
    EXPECT_EQ(room.d.text("Text_eye_stats_score"), "10/10");
}

// Start and stop are called directly with no frame between them, so the speech has no length. The
// pace would be a division by zero, and 0 is given in its place without an error being logged.
TEST(RoomStatsMetrics, NoSpeakingTimeGivesNoPace) {
    StatsRoom room;
    room.d.speech().set_transcript("");
    room.stats().start_stats_record();
    room.stats().stop_stats_record();
    room.d.get<speech::MicrophoneWidget>("MicWidget")->stop_recording();
    ASSERT_TRUE(room.finish());
    EXPECT_EQ(room.stats().words_per_min, 0);
    EXPECT_TRUE(room.d.errors().empty());
}

}  // namespace
