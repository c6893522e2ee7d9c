// The job-interview rooms: the employer interview, the general interview with its analysis
// panels, and the interview record panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/bundles/load_asset_bundle.h"
#include "drive/driver.h"
#include "platform/audio.h"
#include "scenarios/business/course_job_int_general.h"
#include "scenarios/business/int_q_comp.h"
#include "speech/room_stats/room_stats.h"
#include "tests/platform/mp3_frames.h"

namespace {

// A source without a clip gives "(none)", so the helper never reads through a null clip and a list
// of heard names still compares as plain text.
std::string clip_name(const engine::AudioSource& voice) { return voice.clip() ? voice.clip()->name() : "(none)"; }

// Each room owns its own driver, so a test that changes the shared clip arrays or the lesson's
// fields works on the arrays of its own runtime.
struct EmployerRoom {
    drive::Driver d;

    EmployerRoom() {
        d.load("int_company");
        auto& shared = app::load_asset_bundle::arrays(d.rt());
        // Both conditions are needed: the intro must be up before anything can be pressed, and the
        // first Tesla clip must be loaded before a test compares clips. Only slot 0 of that one
        // array is waited for. A timeout after 10 s records a failure but the test body still
        // runs, because GoogleTest does not allow the fatal ASSERT macros in a constructor.
        EXPECT_TRUE(d.run_until([&] { return shared.tesla_q_gen[0] && d.shown("scene_intro"); }, 10));
    }
    business::int_q_comp& lesson() { return *d.get<business::int_q_comp>("int_q_comp"); }
    engine::AudioSource& voice() { return *d.get<engine::AudioSource>("int_q_comp"); }
    // Leaves the intro first, then picks the employer. A failed ASSERT returns from this helper
    // alone, so the calling test carries on and may report further failures that follow from the
    // first.
    void choose(const char* employer) {
        ASSERT_TRUE(d.press("scene_desc_fn"));
        ASSERT_TRUE(d.press(employer));
    }
};

TEST(EmployerInterview, TheLoadingMessageStandsForThreeSecondsBeforeTheIntro) {
    drive::Driver d;
    d.load("int_company");
    d.run_frames(1);
    EXPECT_TRUE(d.shown("loading_message_panel"));
    EXPECT_FALSE(d.shown("scene_intro"));
    // These 3 s come on top of the one frame already run, so the check falls just after the
    // message's time is up.
    d.run_for(3);
    EXPECT_FALSE(d.shown("loading_message_panel"));
    EXPECT_TRUE(d.shown("scene_intro"));
}

TEST(EmployerInterview, OnlyTheTwoEmployersWithATechnicalSetShowItsButtonInPlace) {
    struct Case {
        const char* button;
        const char* company;
        bool technical;
    };
    const Case cases[] = {{"tesla_selected", "Tesla", false}, {"google_selected", "Google", true}, {"goldman_selected", "Goldman", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh room for each employer keeps the buttons shown for the previous choice from
        // leaking into the next case.
        EmployerRoom room;
        room.choose(c.button);
        EXPECT_EQ(room.lesson().company_selected, c.company);
        EXPECT_FALSE(room.d.shown("questions_canvas"));
        EXPECT_TRUE(room.d.shown("company_info"));
        EXPECT_TRUE(room.d.shown("general_button"));
        EXPECT_EQ(room.d.shown("tech_button"), c.technical);
        // The position is compared only where the button is shown. The numbers are local to the
        // button's parent, so moving the parent keeps this check passing while moving the button
        // itself breaks it.
        if (c.technical) {
            const engine::Vec3 at = room.d.rt().find("tech_button")->transform().local_position();
            EXPECT_FLOAT_EQ(at.x, 0);
            EXPECT_FLOAT_EQ(at.y, -1.261f);
            EXPECT_FLOAT_EQ(at.z, 0);
        }
    }
}

TEST(EmployerInterview, AsksTheSetInOrderAndTheTwentyFirstPressAsksTheFirstAgain) {
    struct Case {
        const char* set_button;
        // A pointer to member names the array without needing a runtime. It is applied with .* to
        // the arrays of the room built inside the loop, so one loop body serves both sets.
        std::array<engine::ClipPtr, 20> app::shared_arrays::*shared;
    };
    for (const Case& c : {Case{"general_button", &app::shared_arrays::google_q_gen}, Case{"tech_button", &app::shared_arrays::google_q_tech}}) {
        SCOPED_TRACE(c.set_button);
        EmployerRoom room;
        const auto& shared = app::load_asset_bundle::arrays(room.d.rt()).*c.shared;
        room.choose("google_selected");
        ASSERT_TRUE(room.d.press(c.set_button));
        EXPECT_FALSE(room.d.shown("company_info"));
        // With i from 0 to 20, press 20 expects shared[19] and press 21 expects shared[20 % 20],
        // which is shared[0].
        for (std::size_t i = 0; i < 21; ++i) {
            ASSERT_TRUE(room.d.press("button_pressed_next_q"));
            EXPECT_EQ(room.voice().clip(), shared[i % 20]) << "press " << i + 1;
            EXPECT_TRUE(room.voice().is_playing());
        }
        // The count tells a real replay from a clip that was merely left in place: repeating must
        // add one play while the clip stays shared[0], the one the twenty-first press reached.
        const int plays = room.voice().play_count();
        ASSERT_TRUE(room.d.press("repeat_question"));
        EXPECT_EQ(room.voice().play_count(), plays + 1);
        EXPECT_EQ(room.voice().clip(), shared[0]);
        ASSERT_TRUE(room.d.press("reset_comp_questions"));
        // The counter goes back to zero and the two canvases swap, so the user chooses again
        // before another question is asked.
        EXPECT_EQ(room.lesson().question_num, 0);
        EXPECT_TRUE(room.d.shown("questions_canvas"));
        EXPECT_FALSE(room.d.shown("next_question_canvas"));
    }
}

TEST(EmployerInterview, AnEmptySlotIsSilentAndTheQuestionsMoveOn) {
    EmployerRoom room;
    // Taken by reference, so the null lands in the room's own array. It has to be written before
    // the set is opened, so that the lesson meets the gap however it gets at the clips.
    auto& shared = app::load_asset_bundle::arrays(room.d.rt()).tesla_q_gen;
    shared[1] = nullptr;
    room.choose("tesla_selected");
    ASSERT_TRUE(room.d.press("general_button"));
    ASSERT_TRUE(room.d.press("button_pressed_next_q"));
    EXPECT_TRUE(room.voice().is_playing());
    ASSERT_TRUE(room.d.press("button_pressed_next_q"));
    // The first question was playing one press earlier, so the empty slot must also silence what
    // was there. The counter still moves: two presses give question_num 2, and the third press
    // plays shared[2] instead of trying slot 1 again.
    EXPECT_FALSE(room.voice().is_playing());
    EXPECT_EQ(room.lesson().question_num, 2);
    ASSERT_TRUE(room.d.press("button_pressed_next_q"));
    EXPECT_EQ(room.voice().clip(), shared[2]);
}

TEST(EmployerInterview, AnUnknownEmployerFillsNothing) {
    EmployerRoom room;
    room.choose("google_selected");
    // The name is overwritten after a real choice because the set is picked by company_selected
    // when general_button is pressed. With a name that matches no set, every slot stays null and
    // the next press leaves the voice without a clip.
    room.lesson().company_selected = "Nokia";
    ASSERT_TRUE(room.d.press("general_button"));
    ASSERT_TRUE(room.d.press("button_pressed_next_q"));
    EXPECT_EQ(room.voice().clip(), nullptr);
    for (const auto& clip : room.lesson().company_questions_array_gen) EXPECT_EQ(clip, nullptr);
}

// Opens either room that holds the general lesson. The identity is the stored user_email, and it
// is written before the load so that code running as the scene starts already finds it; with
// identity false the setting is not written at all.
struct GeneralInterview {
    drive::Driver d;

    explicit GeneralInterview(const char* scene = "interview_room", bool identity = true) {
        if (identity) d.settings().set_string("user_email", "ana@example.org");
        d.load(scene);
        d.run_frames(2);
    }
    // The lesson is found by its type, not by an object name, so the same fixture works in both
    // scenes. The voice is the audio source on the lesson's own object.
    business::course_job_int_general& lesson() { return *d.rt().find_component<business::course_job_int_general>(); }
    engine::AudioSource& voice() { return *lesson().object().get<engine::AudioSource>(); }
    void pick(const char* sector) {
        ASSERT_TRUE(d.press("scene_desc_fn"));
        ASSERT_TRUE(d.press(sector));
    }
    // Presses without letting time pass in between and notes the clip after each press, so a
    // question may be cut off by the next one. It uses EXPECT because a function that returns a
    // value cannot hold ASSERT; the list has one entry per press even when a press fails.
    std::vector<std::string> ask(int presses) {
        std::vector<std::string> heard;
        for (int i = 0; i < presses; ++i) {
            EXPECT_TRUE(d.press("button_pressed_next_q"));
            heard.push_back(clip_name(voice()));
        }
        return heard;
    }
};

// Both ends are included: "sal", 1, 3 gives sal1, sal2, sal3. An empty prefix gives bare numbers,
// and from greater than to gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

TEST(GeneralInterview, EachSectorAsksItsThreeQuestionsThenTheGeneralOnesAndWrapsAtThirty) {
    struct Case {
        const char* button;
        const char* own;
    };
    const Case cases[] = {{"engineering_questions", "eng"}, {"finance_questions", "fin"}, {"sales_questions", "sal"},
                          {"marketing_questions", "mar"},   {"IT_questions", "it"},       {"HR_questions", "hr"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GeneralInterview room("int_general");
        room.pick(c.button);
        EXPECT_TRUE(room.d.shown("next_question_canvas"));
        EXPECT_FALSE(room.d.shown("questions_canvas"));
        // The expected order is 3 own questions and 26 general ones, 29 in all, so the thirtieth
        // press is back at the sector's first. For finance that reads fin1 to fin3, 1 to 26, fin1.
        std::vector<std::string> expected = numbered(c.own, 1, 3);
        for (const auto& name : numbered("", 1, 26)) expected.push_back(name);
        expected.push_back(std::string(c.own) + "1");
        EXPECT_EQ(room.ask(30), expected);
    }
}

TEST(GeneralInterview, AResetShufflesTheGeneralQuestionsWithTheSeededDraws) {
    GeneralInterview room;
    room.pick("HR_questions");
    // Five presses reach the second general question, so the sequence checked after the reset also
    // proves that asking starts over from the first place.
    room.ask(5);
    // The draw for place i comes from i to 25: the first moves general question 6 to the front,
    // the rest keep their places.
    std::vector<int> draws{5};
    // There is one draw for each of the 26 places. Place 0 draws 5 and swaps general questions 1
    // and 6, giving 6, 2, 3, 4, 5, 1, 7; places 1 to 25 draw themselves and change nothing.
    for (int i = 1; i < 26; ++i) draws.push_back(i);
    for (int j : draws) room.d.rt().random().queue({j});
    ASSERT_TRUE(room.d.press("reset_sector_questions"));
    // An empty queue shows that the shuffle used up all 26 draws. With draws left over, a later
    // user of the random source would get them.
    EXPECT_EQ(room.d.rt().random().queued(), 0u);
    EXPECT_TRUE(room.d.shown("questions_canvas"));
    EXPECT_FALSE(room.d.shown("next_question_canvas"));
    ASSERT_TRUE(room.d.press("sales_questions"));
    const std::vector<std::string> expected{"sal1", "sal2", "sal3", "6", "2", "3", "4", "5", "1", "7"};
    EXPECT_EQ(room.ask(10), expected);
}

TEST(GeneralInterview, EveryStartedQuestionAddsItsWholeLength) {
    GeneralInterview room;
    room.pick("engineering_questions");
    room.ask(2);                                   // two own questions of 3 s, at once
    ASSERT_TRUE(room.d.press("repeat_question"));   // the second again
    room.d.run_for(1);
    room.ask(2);                                   // the third own one and general question 1 of 4 s
    ASSERT_TRUE(room.d.press("repeat_question"));
    // In press order this is own question 1, own question 2, its repeat, own question 3, general
    // question 1 and its repeat: 20 s. Question 1 counts in full although the second press cut it
    // off at once.
    EXPECT_FLOAT_EQ(room.lesson().audio_spoken_length, 3 + 3 + 3 + 3 + 4 + 4);
    ASSERT_TRUE(room.d.press("reset_sector_questions"));
    EXPECT_FLOAT_EQ(room.lesson().audio_spoken_length, 20) << "never reset";
}

// The interviewer's 60 s come out of a 120 s speech of 120 words.
TEST(GeneralInterview, ASpeechAnalysedInEitherRoomLeavesTheInterviewerOut) {
    for (const char* scene : {"interview_room", "int_general"}) {
        SCOPED_TRACE(scene);
        GeneralInterview room(scene);
        room.d.speech().words_per_block = 4;
        std::string transcript;
        for (int i = 1; i < 120; ++i) transcript += (i > 1 ? " word" : "word");
        room.d.speech().set_transcript(transcript);
        room.pick("engineering_questions");
        ASSERT_TRUE(room.d.press("button_stats_start"));
        ASSERT_TRUE(room.d.press("StartRecording"));
        room.ask(3);
        ASSERT_TRUE(room.d.press("repeat_question"));
        room.ask(12);
        // Three own questions of 3 s make 9, the repeat makes 12, and twelve general ones of 4 s
        // add 48. This is an ASSERT because the rate checked below rests on the 60 s.
        ASSERT_FLOAT_EQ(room.lesson().audio_spoken_length, 60);
        room.d.run_for(120);
        ASSERT_TRUE(room.d.press("button_stats_stop"));
        auto& stats = *room.d.get<speech::room_stats_cs>("room_stats");
        // The figures are worked out after the stop, over further frames, so words_per_min is read
        // only once storing_finished is set. Taking 60 s from the 120 s recorded leaves one
        // minute; counting the interviewer's time as well would give about half the rate.
        ASSERT_TRUE(room.d.run_until([&] { return stats.storing_finished; }, 30));
        EXPECT_EQ(stats.words_per_min, 120);
    }
}

TEST(GeneralInterview, TheAnalysisPanelsComeBackAsTheyWereHidden) {
    GeneralInterview room;
    room.pick("IT_questions");
    ASSERT_TRUE(room.d.press("button_stats_start"));
    EXPECT_FALSE(room.d.shown("next_question_canvas"));
    ASSERT_TRUE(room.d.press("StartRecording"));
    EXPECT_TRUE(room.d.shown("next_question_canvas"));
    EXPECT_FALSE(room.d.shown("questions_canvas")) << "only the panel that was hidden comes back";

    // The reset brings up questions_canvas, so this second hiding marks that panel too. The mark
    // on next_question_canvas from the first round is still set, which is why the one call to show
    // brings back both.
    ASSERT_TRUE(room.d.press("reset_sector_questions"));
    room.lesson().hide_panels_analysis_instructions();
    EXPECT_FALSE(room.d.shown("questions_canvas"));
    room.lesson().show_panels_analysis_instructions();
    EXPECT_TRUE(room.d.shown("questions_canvas"));
    EXPECT_TRUE(room.d.shown("next_question_canvas")) << "the flags are never cleared";
}

TEST(GeneralInterview, TheStopOffersTheAnalysisOnlyWithAnIdentityAndItsResultsHideTheQuestions) {
    for (bool identity : {true, false}) {
        SCOPED_TRACE(identity ? "identity" : "none");
        GeneralInterview room("interview_room", identity);
        room.pick("sales_questions");
        auto& lesson = room.lesson();
        // Called directly, so this part tests the identity rule alone, without a recording. The
        // second half of the test reaches the same button through a real start and stop.
        lesson.show_analyse_button();
        EXPECT_EQ(room.d.shown("analyse_button"), identity);
    }
    GeneralInterview room;
    room.pick("sales_questions");
    ASSERT_TRUE(room.d.press("button_stats_start"));
    ASSERT_TRUE(room.d.press("StartRecording"));
    room.d.run_for(2);
    ASSERT_TRUE(room.d.press("button_stats_stop"));
    EXPECT_TRUE(room.d.shown("analyse_button"));
    EXPECT_TRUE(room.d.shown("exit_button"));
    ASSERT_TRUE(room.d.press("button_stats_display"));
    // The results take the place of both the question panel and the exit button; closing them must
    // bring the exit button back.
    EXPECT_FALSE(room.d.shown("next_question_canvas"));
    EXPECT_FALSE(room.d.shown("exit_button"));
    ASSERT_TRUE(room.d.press("close_speaking_stats"));
    EXPECT_TRUE(room.d.shown("exit_button"));
}

// Creates the folder when it is missing and replaces a file of the same name. Binary mode keeps
// the bytes as given, and the temporary stream closes at the end of its statement, so the file is
// complete before the test presses anything.
void put_question(drive::Driver& d, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(d.data_folder() / "questions");
    std::ofstream(d.data_folder() / "questions" / name, std::ios::binary) << bytes;
}

TEST(GeneralInterview, WithoutCustomQuestionsTheMessageShowsAndTheSectorPanelStays) {
    for (bool empty_folder : {false, true}) {
        SCOPED_TRACE(empty_folder ? "empty folder" : "no folder");
        GeneralInterview room;
        // A missing folder and an existing but empty one are separate paths through the listing,
        // and both must end in the same message.
        if (empty_folder) std::filesystem::create_directories(room.d.data_folder() / "questions");
        ASSERT_TRUE(room.d.press("scene_desc_fn"));
        ASSERT_TRUE(room.d.press("custom_q"));
        room.d.run_frames(3);
        EXPECT_EQ(room.d.text("custom_q_panel_text"),
                  "You have not added any custom questions. See our App Guide for more info.");
        EXPECT_TRUE(room.d.shown("questions_canvas"));
        EXPECT_FALSE(room.d.shown("next_question_canvas"));
    }
}

TEST(GeneralInterview, TheReadableCustomQuestionsAreAskedFromTheFirstInListingOrder) {
    GeneralInterview room;
    put_question(room.d, "custom_q1.mp3", mp3_test::silent_seconds(1));
    put_question(room.d, "custom_q2.mp3", "not audio at all");
    put_question(room.d, "custom_q3.mp3", mp3_test::silent_seconds(2));
    room.pick("finance_questions");
    // Two finance questions come first so that the place in the list and the spoken length are no
    // longer zero when the custom set is opened. The custom questions must still begin at the
    // first, and the length is measured as a difference from here.
    room.ask(2);
    ASSERT_TRUE(room.d.press("reset_sector_questions"));
    ASSERT_TRUE(room.d.press("custom_q"));
    ASSERT_TRUE(room.d.run_until([&] { return room.d.shown("next_question_canvas"); }, 1));
    EXPECT_FALSE(room.d.shown("questions_canvas"));
    const auto& custom = room.lesson().questions_array_custom;
    // All three files are listed, but the second does not decode and is dropped, so the playable
    // list is shorter than the folder list and has no gap in it.
    ASSERT_EQ(custom.size(), 2u);
    EXPECT_EQ(room.lesson().get_audio_from_folder.size(), 3u);
    const float before = room.lesson().audio_spoken_length;
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(room.d.press("button_pressed_next_q"));
        // Presses 1, 2 and 3 expect custom[0], custom[1] and custom[0], which makes the wrap
        // follow the two playable clips and not the three files. The sum below therefore counts
        // the first clip twice.
        EXPECT_EQ(room.voice().clip(), custom[i % 2]) << "press " << i + 1;
    }
    EXPECT_NEAR(room.lesson().audio_spoken_length - before, custom[0]->length() * 2 + custom[1]->length(), 1e-4);
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(GeneralInterview, WhenNoCustomFileLoadsAPressAsksNothing) {
    GeneralInterview room;
    put_question(room.d, "custom_q1.mp3", "noise");
    put_question(room.d, "custom_q2.mp3", "more noise");
    ASSERT_TRUE(room.d.press("scene_desc_fn"));
    ASSERT_TRUE(room.d.press("custom_q"));
    // The question panel opens even when no file could be read, so the lesson has to cope with
    // next and repeat on an empty list: no play is started and no length is added.
    ASSERT_TRUE(room.d.run_until([&] { return room.d.shown("next_question_canvas"); }, 1));
    const int plays = room.voice().play_count();
    ASSERT_TRUE(room.d.press("button_pressed_next_q"));
    ASSERT_TRUE(room.d.press("repeat_question"));
    EXPECT_EQ(room.voice().play_count(), plays);
    EXPECT_FLOAT_EQ(room.lesson().audio_spoken_length, 0);
}

TEST(InterviewRecordPanel, OffersRecordingEyeContactAndCustomQuestionsOnlyWithAnIdentity) {
    for (bool identity : {true, false}) {
        SCOPED_TRACE(identity ? "identity" : "none");
        GeneralInterview room("interview_room", identity);
        ASSERT_TRUE(room.d.press("scene_desc_fn"));
        // Comparing with identity checks both directions: the panel must be there with a
        // user_email and must be absent without one.
        EXPECT_EQ(room.d.shown("btn_voice_record"), identity);
        EXPECT_EQ(room.d.shown("custom_q_panel"), identity);
        EXPECT_TRUE(room.d.shown("button_start")) << "the scene shows the eye-contact start itself";
    }
}

TEST(Classroom, ItsButtonClosesTheIntro) {
    drive::Driver d;
    d.load("int_classroom");
    // The button is waited for because it comes up by itself some time after the load, within 2 s.
    ASSERT_TRUE(d.run_until([&] { return d.shown("close_intro_canvas"); }, 2));
    ASSERT_TRUE(d.press("close_intro_canvas"));
    EXPECT_FALSE(d.shown("canvas_intro"));
}

}  // namespace
