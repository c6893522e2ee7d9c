// Listenability from the platform's punctuation, and the storing step: which speeches store
// their eight results and have the usage tracker upload them.
#include <gtest/gtest.h>

#include <random>

#include "platform/settings.h"
#include "platform/web.h"
#include "runner/speech_report.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "room_stats_room.h"

namespace {

using room_stats_test::punctuate_path;
using room_stats_test::special_path;
using room_stats_test::StatsRoom;
using room_stats_test::transcript_of_parts;

// 100 parts (99 words and the empty one) of 140 syllables: "hello" has two, "cat" one; a mark
// after the first word adds none.
std::string hundred_parts_of_140_syllables(const char* first = "hello") {
    // The first word and the 40 at i = 1 to 40 are "hello", the 58 at i = 41 to 98 are "cat": 41 *
    // 2 + 58 = 140 syllables. The recogniser's trailing space adds the hundredth part.
    std::string t = first;
    for (int i = 1; i < 99; ++i) t += std::string(" ") + (i < 41 ? "hello" : "cat");
    return t;
}

TEST(RoomStatsStoring, ListenabilityUsesWholeNumberQuotientsOfSentencesAndSyllables) {
    struct Case {
        const char* first_word;
        const char* punctuated;
        const char* score;
        const char* band;
    };
    const Case cases[] = {
        {"hello", "Hello. Hello? Cat!", "89", "Easy to listen to. Conversational English for consumers."},
        {"hello", "hello cat", "21", "Very difficult to listen to. Best understood by university graduates."},
        // The reply holds fewer marks than the transcript: still one sentence, not minus one.
        {"hello.", "hello cat", "21", "Very difficult to listen to. Best understood by university graduates."},
    };
    for (const Case& c : cases) {
        StatsRoom room;
        room.punctuate(c.punctuated);
        room.speak(hundred_parts_of_140_syllables(c.first_word), 60);
        ASSERT_TRUE(room.finish());
        room.show_statistics();
        EXPECT_TRUE(room.d.shown("flesch_panel"));
        EXPECT_EQ(room.d.text("flesch_number"), c.score);
        EXPECT_EQ(room.d.text("flesch_meaning"), c.band);
        EXPECT_EQ(std::to_string(room.d.settings().get_int("user_listenability")), c.score);
    }
}

// Each row after the first changes one thing from a speech that meets every condition, so the gate
// it reports can have one cause. The limits are tested from both sides where they are tight: 10
// and 11 parts, and scores of 1 and 2. A gaze of 5 s in 20 s gives 2.5, which rounds to 2 and
// still passes.
TEST(RoomStatsStoring, OnlyAScoredSpeechOfOverFifteenSecondsWithEyeContactAndElevenWordsIsStored) {
    struct Case {
        const char* what;
        float seconds;
        std::optional<float> gazed;   // the whole speech when unset
        int parts;
        float reply_after;
        bool text_fails;
        speech::StoringGate gate;
    };
    using G = speech::StoringGate;
    const Case cases[] = {
        {"all met", 20, std::nullopt, 12, 0, false, G::none},
        {"exactly 11 words", 20, std::nullopt, 11, 0, false, G::none},
        {"a speech of 15.0 s", 15, std::nullopt, 12, 0, false, G::short_speech},
        {"eye-contact score 1", 20, 2.0f, 12, 0, false, G::low_eye_contact},
        {"eye-contact score 2 (from 2.5)", 20, 5.0f, 12, 0, false, G::none},
        {"10 parts: no punctuation", 20, std::nullopt, 10, 0, false, G::short_transcript},
        {"the score after 11 s", 20, std::nullopt, 12, 11, false, G::no_score_in_time},
        {"the first punctuation POST fails", 20, std::nullopt, 12, 0, true, G::punctuation_failed},
    };
    for (const Case& c : cases) {
        StatsRoom room;
        room.punctuate("Word word. Word word.", c.reply_after);
        // This takes the place of the answer set by punctuate() above, so the very first request,
        // the one that sends the text, already fails.
        if (c.text_fails)
            room.d.web().on_post(punctuate_path, web::sim::Response::status(500, "Internal Server Error"));
        room.speak(transcript_of_parts(c.parts), c.seconds, c.gazed);
        ASSERT_TRUE(room.finish()) << c.what;
        // The upload comes from the usage tracker after the results are stored, so it needs some
        // time beyond the end of the storing step.
        room.d.run_for(1);
        const bool stored = c.gate == G::none;
        EXPECT_EQ(room.stats().storing_gate, c.gate) << c.what;
        EXPECT_EQ(room.d.settings().has("user_listenability"), stored) << c.what;
        EXPECT_EQ(room.d.settings().get_int("num_analyse_sessions"), stored ? 1 : 0) << c.what;
        EXPECT_EQ(room.d.web().count(special_path), stored ? 1u : 0u) << c.what;
        // The count is fixed in these two cases alone: a short transcript sends nothing, and a
        // failed first request is followed by neither a poll nor another try. Elsewhere it depends
        // on how many polls were needed.
        if (c.text_fails || c.parts <= 10) {
            EXPECT_EQ(room.d.web().count(punctuate_path), c.text_fails ? 1u : 0u) << c.what;
        }
    }
}

// The text has 11 words and the empty part, 12 in all, so 30 s give a pace of 24, and 24 of 30 s
// of gaze give a score of 8. The one hesitation is "uh". The session count goes on from the stored
// 4 and is not set anew.
TEST(RoomStatsStoring, TheStoredResultsAreTheSpeechsFiguresAndTheTrackerUploadsThem) {
    StatsRoom room;
    room.d.settings().set_int("num_analyse_sessions", 4);
    room.punctuate("So uh this is it. Word word word word word word.");
    room.speak("so uh this is it word word word word word word", 30, 24.0f);
    ASSERT_TRUE(room.finish());
    room.d.run_for(1);
    const engine::Settings& s = room.d.settings();
    EXPECT_EQ(s.get_int("num_analyse_sessions"), 5);
    EXPECT_EQ(s.get_int("user_hesitation"), 1);
    EXPECT_EQ(s.get_int("user_eye_contact"), 8);
    EXPECT_EQ(s.get_int("user_total_number_words"), 12);
    EXPECT_EQ(s.get_int("user_speaking_pace"), 24);
    EXPECT_EQ(s.get_int("user_speech_time"), 30);
    EXPECT_EQ(s.get_int("user_eye_contact_left"), -1);
    EXPECT_EQ(s.get_int("user_volume"), 0);   // the simulated microphone heard silence
    EXPECT_TRUE(s.has("user_listenability"));
    const auto uploads = room.d.web().requests_to(special_path);
    ASSERT_EQ(uploads.size(), 1u);
    // The upload uses field names of its own, so each is paired with the setting it is filled
    // from. A new stored result needs a pair here as well as its field in the tracker.
    for (const auto& [field, key] : std::initializer_list<std::pair<const char*, const char*>>{
             {"hesitation", "user_hesitation"}, {"eye_contact", "user_eye_contact"}, {"volume", "user_volume"},
             {"listenability", "user_listenability"}, {"number_words", "user_total_number_words"},
             {"words_per_min", "user_speaking_pace"}, {"speech_time", "user_speech_time"},
             {"eye_contact_left", "user_eye_contact_left"}})
        EXPECT_EQ(uploads[0].field(field), std::to_string(s.get_int(key))) << field;
    EXPECT_EQ(uploads[0].field("user_email"), "ana@example.org");
    EXPECT_TRUE(room.d.log().contains("app_analysis script has been triggered"));
}

TEST(RoomStatsStoring, PollsRunOneAtATimeAndEndWithTheStoringWindow) {
    StatsRoom room;
    room.d.web().on_post(punctuate_path, [](const web::sim::Received& r) {
        // Each poll takes 2.5 s to answer and never brings the text.
        return r.has_field("results") ? web::sim::Response::text("None").after_seconds(2.5f)
                                      : web::sim::Response::text("");
    });
    room.speak(transcript_of_parts(12), 20);
    ASSERT_TRUE(room.finish());
    // The first request carries the text, and the others are polls, hence the minus one.
    const auto polls_at_close = room.d.web().count(punctuate_path) - 1;
    // A poll still waiting for its answer when the window closes must not lead to another. 10 s is
    // long enough for several more if it did.
    room.d.run_for(10);
    const auto requests = room.d.web().requests_to(punctuate_path);
    EXPECT_EQ(requests.size() - 1, polls_at_close) << "no poll after the window closed";
    // Request 0 is the text and request 1 the first poll, so the first pair of polls to compare is
    // 1 and 2.
    for (std::size_t i = 2; i < requests.size(); ++i)
        EXPECT_GE(requests[i].time - requests[i - 1].time, 2.5) << "a poll waits for the previous answer";
    // With fewer than two polls the loop above would compare nothing and pass, so this makes sure
    // it had work to do.
    EXPECT_GE(polls_at_close, 3u);
    EXPECT_EQ(room.stats().storing_gate, speech::StoringGate::no_score_in_time);
}

// The second stop comes while the first analysis is under way. A second run would raise the
// session count to 2, send the text again and upload twice, so all three are checked.
TEST(RoomStatsStoring, ASecondStopDuringTheAnalysisRunsNoSecondAnalysis) {
    StatsRoom room;
    room.punctuate("Word word. Word word.");
    room.speak(transcript_of_parts(12), 20);
    room.d.run_for(1);
    ASSERT_EQ(room.d.text("speech_finish_text"), "True");
    room.stats().stop_stats_record();   // as a lesson that stops the speech itself would
    room.stats().eye_contact_precentage();
    ASSERT_TRUE(room.finish());
    // A second analysis would need time to send its requests and store, so the counts are read
    // well after the first has finished.
    room.d.run_for(15);
    EXPECT_EQ(room.d.settings().get_int("num_analyse_sessions"), 1);
    EXPECT_EQ(room.d.web().requests_to(punctuate_path).front().field("text"), transcript_of_parts(12) + " ");
    std::size_t texts = 0;
    // A request that sends the transcript has the field "text", while a poll has "results", so
    // this sum is the number of analyses begun.
    for (const auto& r : room.d.web().requests_to(punctuate_path)) texts += r.has_field("text");
    EXPECT_EQ(texts, 1u);
    EXPECT_EQ(room.d.web().count(special_path), 1u);
}

// A poll reply that is not text, or larger than a reply may be, is a failed poll: logged, never
// scored or stored, and the report says why.
TEST(RoomStatsStoring, APunctuationReplyThatIsNotTextIsAFailedPollAndNothingIsStored) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(26);
    std::string noise(1024, '\0');
    for (char& c : noise) c = static_cast<char>(random() & 0xff);
    struct Case {
        const char* what;
        std::string reply;
        const char* why;   // nullptr: scored and stored
    };
    // The byte 0xff cannot occur in UTF-8, while 0x01 and the escape byte 0x1b are valid there and
    // are refused as control characters. Tab, carriage return and line feed are control characters
    // too but must pass, as must the two-byte accented letter in the last row. The size row is one
    // byte over the limit.
    const Case cases[] = {
        {"1 KiB of random bytes", noise, "the punctuated text is not valid UTF-8"},
        {"a stray byte", "Word word. \xff Word word.", "the punctuated text is not valid UTF-8"},
        {"a control character", "Word word.\x01 Word word.", "the punctuated text holds control characters"},
        {"a terminal escape", "Word word. \x1b[2J Word word.", "the punctuated text holds control characters"},
        {"larger than a reply may be", std::string(web::reply_limits::text + 1, 'a'), "reply too large"},
        {"text with white space and accents", "Word w\xc3\xb6rd.\tWord\r\nword.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatsRoom room;
        room.punctuate(c.reply);
        room.speak(transcript_of_parts(12), 20);
        ASSERT_TRUE(room.finish());
        room.d.run_for(1);
        EXPECT_EQ(room.d.settings().has("user_listenability"), c.why == nullptr);
        const auto* widget = room.d.get<speech::MicrophoneWidget>(speech::mic_widget_name);
        // The report is read through this pointer, so a missing widget has to end the test here.
        ASSERT_NE(widget, nullptr);
        const runner::SpeechReport report = runner::read_report(room.stats(), *widget, true);
        if (!c.why) {
            EXPECT_TRUE(report.stored) << report.not_stored_because;
            continue;
        }
        // A bad reply does not end the analysis at once. The polls go on until the window closes,
        // so the gate is the one for a late score, and the reason for the last failure is found in
        // the report's text.
        EXPECT_EQ(room.stats().storing_gate, speech::StoringGate::no_score_in_time);
        EXPECT_EQ(room.stats().readability_ready, 0);
        EXPECT_TRUE(room.d.log().contains(c.why));
        EXPECT_NE(report.not_stored_because.find(std::string("(the last poll failed: ") + c.why + ")"), std::string::npos)
            << report.not_stored_because;
    }
}

}  // namespace
