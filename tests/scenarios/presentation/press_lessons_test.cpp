// The press conferences in their rooms: the crisis room's statements and journalists, the
// question-set rooms, the set-up narration and the large press conference, driven as a user would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/audio.h"
#include "scenarios/presentation/course_crisis_press.h"
#include "scenarios/presentation/course_press_conf_large.h"
#include "tests/app/bundles/bundle_fixtures.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;
using presentation::course_crisis_press;
using presentation::course_press_conf_large;

// The clips a source began to play, with the game time of each start.
struct Listener {
    // Not owned: the source belongs to the loaded scene and has to outlive the listener. look()
    // reads it without asking whether it is null.
    const engine::AudioSource* source;
    int plays = 0;
    std::vector<std::pair<float, std::string>> heard;
    // A start is noticed by a change in the play count, so this has to run every frame for the
    // times to be exact to a frame. Two starts between looks give one entry, with the later clip.
    // A start without a clip is counted but not entered, and a source that had already played
    // before the first look is entered then.
    void look(float now) {
        if (source->play_count() == plays) return;
        plays = source->play_count();
        if (source->clip()) heard.emplace_back(now, source->clip()->name());
    }
};

// Opens a press room and steps it while listeners record what is said. It serves both kinds of
// lesson, the crisis one and the large conference, and the tests press buttons through its driver.
struct PressRoom {
    drive::Driver d;
    // Waits until the lesson has found the journalists of its room.
    explicit PressRoom(const char* scene, const char* first_panel) {
        d.load(scene);
        EXPECT_TRUE(d.run_until([&] { return found_the_room() && d.shown(first_panel); }, 5.5f)) << scene;
        d.run_frames(1);
    }
    // The crisis lesson is asked first and its answer stands when the scene has one; otherwise the
    // large conference is asked. A scene with neither gives false, so the constructor's wait runs
    // out and fails.
    bool found_the_room() const {
        if (auto* press = d.get<course_crisis_press>("course_crisis_press")) return press->people_group[1].get() != nullptr;
        auto* large = d.get<course_press_conf_large>("course_press_conf_large");
        return large && large->objects_all.get() != nullptr;
    }
    float now() const { return d.rt().time().time; }
    // Runs frames until `pred` holds, letting `listeners` hear each frame.
    bool run_until(const std::function<bool()>& pred, float max_seconds, std::vector<Listener*> listeners = {}) {
        return d.run_until(
            [&] {
                // Listeners look before the predicate is asked, so a predicate that reads a
                // listener's entries already sees a clip begun in this frame.
                for (Listener* l : listeners) l->look(now());
                return pred();
            },
            max_seconds);
    }
    Listener listen(const char* name) { return Listener{d.get<engine::AudioSource>(name)}; }
};

TEST(CrisisPress, EachRoomOpensAndClosesItsOwnIntro) {
    struct Case {
        const char* scene;
        const char* intro;
        lesson_test::Names after_close, hidden_after_close;
    };
    // The crisis room goes from its intro to the statements and keeps the questions back. The
    // other three go straight to the slides and the button that starts the questions.
    const Case cases[] = {
        {"crisis_press", "scene_intro1", {"crisis_statement", "txt_statement0", "next_statement_btn"},
         {"scene_intro1", "start_questions_button", "press_slides", "start_questions_btn"}},
        {"media_press", "scene_intro2", {"start_questions_button", "press_slides"}, {"scene_intro2", "crisis_statement"}},
        {"jox_press", "scene_intro2", {"start_questions_button", "press_slides"}, {"scene_intro2", "crisis_statement"}},
        {"lea_press_release", "lea_intro", {"start_questions_button", "press_slides"}, {"lea_intro", "crisis_statement"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        PressRoom r(c.scene, c.intro);
        expect_shown(r.d, {c.intro}, {"cameras", "sit_chair", "standing_idle", "questions_canvas"});
        for (const char* other : {"scene_intro1", "scene_intro2", "lea_intro"}) {
            if (std::string(other) != c.intro) {
                EXPECT_FALSE(r.d.shown(other)) << other;
            }
        }
        ASSERT_TRUE(r.d.press("close_intro"));
        expect_shown(r.d, c.after_close, c.hidden_after_close);
        expect_shown(r.d, {"cameras", "standing_idle", "sit_chair"}, {});
        EXPECT_TRUE(r.d.errors().empty());
    }
}

TEST(CrisisPress, AnotherSceneShowsNoIntro) {
    drive::Driver d;
    d.load("stats_room");
    auto& lesson = d.load_fixture<course_crisis_press>("course_crisis_press", [&](course_crisis_press& l) {
        // The lesson is given five panels of its own, all switched off, by pairing each member
        // with a name. Any panel seen later must then have been switched on by the lesson itself,
        // which should not happen in a scene it does not know.
        for (auto [field, name] : {std::pair{&course_crisis_press::crisis_intro, "crisis_intro"},
                                   std::pair{&course_crisis_press::press_intro, "press_intro"},
                                   std::pair{&course_crisis_press::lea_intro, "lea_intro"},
                                   std::pair{&course_crisis_press::crisis_statement, "crisis_statement"},
                                   std::pair{&course_crisis_press::start_questions_button, "start_questions_button"}}) {
            engine::Object& panel = d.rt().create(name);
            panel.set_active(false);
            l.*field = panel;
        }
    });
    d.run_for(5.5f);
    lesson.close_intro();
    d.run_frames(1);
    for (const char* panel : {"crisis_intro", "press_intro", "lea_intro", "crisis_statement", "start_questions_button"})
        EXPECT_FALSE(d.shown(panel)) << panel;
    EXPECT_EQ(lesson.audio_trigger, 0) << "no ambience to fade";
    EXPECT_TRUE(d.errors().empty());
}

TEST(CrisisPress, TheStatementPanelWalksItsThreeStatements) {
    PressRoom r("crisis_press", "scene_intro1");
    ASSERT_TRUE(r.d.press("close_intro"));
    struct Case {
        const char* press;
        int shown_statement;
        bool next_shown, start_shown;
    };
    // From statement 0 the presses walk 1, 2, 1, 0, 0, 1. Previous at the first statement stays
    // there, and the button to start the questions replaces Next at statement 2 alone.
    const Case cases[] = {
        {"next_statement_btn", 1, true, false}, {"next_statement_btn", 2, false, true},
        {"previous_statement", 1, true, false}, {"previous_statement", 0, true, false},
        {"previous_statement", 0, true, false}, {"next_statement_btn", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " to " + std::to_string(c.shown_statement));
        ASSERT_TRUE(r.d.press(c.press));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r.d.shown("txt_statement" + std::to_string(i)), i == c.shown_statement) << i;
        EXPECT_EQ(r.d.shown("next_statement_btn"), c.next_shown);
        EXPECT_EQ(r.d.shown("start_questions_btn"), c.start_shown);
    }
    auto* lesson = r.d.get<course_crisis_press>("course_crisis_press");
    // The walk above ended at statement 1, so the first call reaches 2 and the second has nowhere
    // to go. They are direct calls because the Next button is hidden at statement 2.
    lesson->next_statement();
    lesson->next_statement();
    EXPECT_EQ(lesson->statement_num, 2) << "a Next past the last statement keeps it";
    expect_shown(r.d, {"txt_statement2", "start_questions_btn"}, {"txt_statement1", "next_statement_btn"});
}

TEST(CrisisPress, FiveJournalistsAskFromTheirOwnGroups20SecondsApart) {
    PressRoom r("crisis_press", "scene_intro1");
    ASSERT_TRUE(r.d.press("close_intro"));
    // Two presses reach the last statement, where the button that starts the questions appears.
    ASSERT_TRUE(r.d.press("next_statement_btn"));
    ASSERT_TRUE(r.d.press("next_statement_btn"));
    std::vector<Listener> journalists;
    for (int j = 0; j < 5; ++j) journalists.push_back(r.listen(("avatar_question" + std::to_string(j)).c_str()));
    std::vector<Listener*> all;
    // Pointers are taken in a second loop, after the vector has its full size, because growing it
    // would move the listeners and leave earlier pointers dangling.
    for (Listener& l : journalists) all.push_back(&l);
    const float started = r.now();
    ASSERT_TRUE(r.d.press("start_questions_btn"));
    EXPECT_FALSE(r.d.shown("crisis_statement"));
    // The predicate never holds, so this listens for the whole 90 seconds. The last journalist is
    // due at 2 + 20 * 4 = 82 seconds, which leaves time to catch a question asked twice.
    r.run_until([] { return false; }, 90, all);
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        ASSERT_EQ(journalists[static_cast<std::size_t>(j)].heard.size(), 1u);
        const auto& [at, clip] = journalists[static_cast<std::size_t>(j)].heard[0];
        EXPECT_NEAR(at - started, 2.0f + 20.0f * static_cast<float>(j), 1.5f / 64);
        // The clip's number follows the prefix, and journalist j has four of them: j = 0 asks from
        // 1 to 4, j = 2 from 9 to 12 and j = 4 from 17 to 20.
        const int number = std::stoi(clip.substr(std::string("cri_conf_").size()));
        EXPECT_GE(number, 4 * j + 1);
        EXPECT_LE(number, 4 * j + 4);
    }
    EXPECT_TRUE(r.d.errors().empty());
}

TEST(CrisisPress, TheAmbienceStopsFadingAtTheFirstFrameAtOrBelowATenth) {
    PressRoom r("media_press", "scene_intro2");
    auto* ambience = r.d.get<engine::AudioSource>("audio_source_conf");
    ASSERT_NE(ambience, nullptr);
    EXPECT_EQ(ambience->volume, 1.0f);
    ASSERT_TRUE(r.d.press("close_intro"));
    float previous = ambience->volume;
    int frames = 0;
    // The frame limit, five seconds at 64 frames a second, turns a fade that never gets there into
    // a failed check instead of an endless loop.
    while (previous > 0.1f && frames < 64 * 5) {
        r.d.run_frames(1);
        ++frames;
        EXPECT_NEAR(previous - ambience->volume, 0.25f / 64, 1e-5f);
        previous = ambience->volume;
    }
    // The fall from 1 to 0.1 at 0.25 a second takes 3.6 seconds, or 230.4 frames. The fade ends on
    // a whole frame, so 231 frames, about 3.61 seconds, are expected.
    EXPECT_NEAR(static_cast<float>(frames) / 64, 3.6f, 1.5f / 64);
    r.d.run_for(2);
    EXPECT_EQ(ambience->volume, previous) << "the fade ended";
    EXPECT_EQ(r.d.get<course_crisis_press>("course_crisis_press")->audio_trigger, 0);
}

TEST(CrisisPress, AQuestionSetRoomAsksEightQuestionsAndClosesAtStepNine) {
    PressRoom r("media_press", "scene_intro2");
    Listener voice = r.listen("audio_questions_source");
    ASSERT_TRUE(r.d.press("close_intro"));
    ASSERT_TRUE(r.d.press("start_questions_button"));
    expect_shown(r.d, {"questions_canvas"}, {"cameras", "standing_idle", "sit_chair", "press_slides", "start_questions_button"});
    ASSERT_TRUE(r.d.press("choose_set1"));
    expect_shown(r.d, {"cameras", "standing_idle", "sit_chair"}, {"questions_canvas"});
    auto* lesson = r.d.get<course_crisis_press>("course_crisis_press");
    // Choosing the set asks the first question, and the seven presses here ask the other seven,
    // taking the counter from 3 to 9. The wait goes through the room's run_until so that the
    // listener hears each question while Next is still hidden.
    for (int step = 2; step <= 8; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(r.run_until([&] { return r.d.shown("next_question_btn"); }, 7, {&voice}));
        ASSERT_TRUE(r.d.press("next_question_btn"));
        EXPECT_EQ(lesson->counter, step + 1);
    }
    ASSERT_TRUE(r.run_until([&] { return r.d.shown("next_question_btn"); }, 7, {&voice}));
    EXPECT_FALSE(r.d.shown("scene_end"));
    ASSERT_TRUE(r.d.press("next_question_btn"));
    expect_shown(r.d, {"scene_end"}, {"next_question_btn"});
    // Next is hidden by now, so a late call is made directly. It must neither reopen the button
    // nor start a ninth question in the 8 seconds that follow.
    lesson->next_q();
    r.run_until([] { return false; }, 8, {&voice});
    expect_shown(r.d, {"scene_end"}, {"next_question_btn"});
    ASSERT_EQ(voice.heard.size(), 8u) << "at most eight questions a visit";
    for (std::size_t i = 0; i < voice.heard.size(); ++i) {
        // Questions have to be heard in the order of question_array. The rfind call with position
        // 0 tests that the name begins with the chosen set's prefix.
        EXPECT_EQ(voice.heard[i].second, lesson->questions.question_array[i]->name()) << i;
        EXPECT_EQ(voice.heard[i].second.rfind("q_type_audio1", 0), 0u) << voice.heard[i].second;
    }
    EXPECT_TRUE(r.d.errors().empty());
}

TEST(CrisisPress, TheOtherQuestionRoomsAskTheChosenSetInAFreshRun) {
    struct Case {
        const char* scene;
        const char* intro;
        std::vector<const char*> presses;   // up to the set's button
        const char* set_prefix;
    };
    // The two rows cover both lessons: jox_press runs the crisis one, sales_press_media the large
    // conference. The digit in the prefix matches the set button, so choose_set3 must lead to a
    // q_type_audio3 clip.
    const Case cases[] = {
        {"jox_press", "scene_intro2", {"close_intro", "start_questions_button", "choose_set2"}, "q_type_audio2"},
        {"sales_press_media", "scene_intro", {"next_q", "start_questions", "choose_set3"}, "q_type_audio3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        PressRoom r(c.scene, c.intro);
        Listener voice = r.listen("audio_questions_source");
        for (const char* press : c.presses) ASSERT_TRUE(r.d.press(press)) << press;
        // The first question alone settles which set was chosen, so the wait stops at the frame in
        // which it is heard.
        r.run_until([&] { return !voice.heard.empty(); }, 3, {&voice});
        ASSERT_EQ(voice.heard.size(), 1u);
        EXPECT_EQ(voice.heard[0].second.rfind(c.set_prefix, 0), 0u) << voice.heard[0].second;
        EXPECT_TRUE(r.d.errors().empty());
    }
}

TEST(CrisisPressSetup, TheNarrationPlaysOnceItsEnvironmentIsThere) {
    drive::Driver d;
    d.load("crisis_press_setup");
    ASSERT_TRUE(d.run_until([&] { return d.shown("cca_press_conf_setup"); }, 5.5f));
    d.run_frames(1);
    auto* narration = d.get<engine::AudioSource>("narrative_crisis_conf");
    ASSERT_NE(narration, nullptr);
    EXPECT_EQ(narration->play_count(), 1);
    // Six more seconds carry the scene past the five-second mark at which the narration starts
    // without its environment, so a second start there would be counted.
    d.run_for(6);
    EXPECT_EQ(narration->play_count(), 1);
    EXPECT_TRUE(d.errors().empty());
}

TEST(CrisisPressSetup, WithoutItsEnvironmentTheNarrationPlaysAtFiveSeconds) {
    drive::Driver d;
    // This bundle holds the narration object and its clip but no cca_press_conf_setup, so the
    // environment the lesson waits for never comes. It has to be served before the scene loads.
    bundle_test::serve(
        d, "courses_cca4",
        bundle_test::manifest("courses_cca4",
                              R"({"path": "assets/audio/cca/narration_conf.mp3", "type": "audio_clip", "length": 3.0},
                                 {"path": "assets/env/cca/narrative_crisis_conf.prefab", "type": "object", "object":
                                    {"name": "narrative_crisis_conf", "components": [{"type": "audio_source", "clip": "narration_conf"}]}})"));
    d.load("crisis_press_setup");
    // The limit of 4.5 seconds makes sure the narration object is there before the start due at 5
    // seconds, so the wait below can watch its play count from zero.
    ASSERT_TRUE(d.run_until([&] { return d.shown("narrative_crisis_conf"); }, 4.5f));
    auto* narration = d.get<engine::AudioSource>("narrative_crisis_conf");
    EXPECT_TRUE(d.run_until([&] { return narration->play_count() > 0; }, 6));
    EXPECT_NEAR(d.rt().time().since_scene_load, 5.0f, 1.5f / 64);
    EXPECT_FALSE(d.shown("cca_press_conf_setup"));
}

// ---- The large press conference ----

TEST(LargePressConference, StepsToTheQuestionsAndTheClosingPanel) {
    PressRoom r("sales_press_media", "scene_intro");
    expect_shown(r.d, {"scene_intro", "standing_idle"}, {"objects", "pres_slides", "questions_canvas", "scene_audio"});
    ASSERT_TRUE(r.d.press("next_q"));
    expect_shown(r.d, {"pres_slides", "objects", "start_questions"}, {"scene_intro"});
    ASSERT_TRUE(r.d.press("start_questions"));
    expect_shown(r.d, {"questions_canvas"}, {"objects", "start_questions"});
    ASSERT_TRUE(r.d.press("choose_set0"));
    expect_shown(r.d, {"objects", "scene_audio"}, {"questions_canvas"});
    // The set's button brings the first question and these seven presses the other seven. Next
    // appears once more after the eighth, and that last press opens the closing panel, leaving
    // questionNum at 8.
    for (int step = 3; step <= 9; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(r.d.run_until([&] { return r.d.shown("next_question_btn"); }, 7));
        ASSERT_TRUE(r.d.press("next_question_btn"));
    }
    EXPECT_FALSE(r.d.shown("scene_end"));
    ASSERT_TRUE(r.d.run_until([&] { return r.d.shown("next_question_btn"); }, 7));
    ASSERT_TRUE(r.d.press("next_question_btn"));
    expect_shown(r.d, {"scene_end"}, {"next_question_btn"});
    EXPECT_EQ(r.d.get<course_press_conf_large>("course_press_conf_large")->questions.questionNum, 8);
}

TEST(LargePressConference, TheAmbienceFallsLinearlyToATenth) {
    PressRoom r("sales_press_media", "scene_intro");
    auto* lesson = r.d.get<course_press_conf_large>("course_press_conf_large");
    auto* ambience = r.d.get<engine::AudioSource>("audio_source_conf");
    ASSERT_TRUE(r.d.press("next_q"));
    ASSERT_TRUE(r.d.press("start_questions"));
    EXPECT_EQ(lesson->audio_trigger, 1) << "the button also starts the fade";
    // The fade falls by 1 / 2.5 = 0.4 a second from full volume: 1 - 1.125 * 0.4 = 0.55, and after
    // another 1.125 seconds 0.1. Both readings lie on one straight line.
    r.d.run_for(1.125f);
    EXPECT_NEAR(ambience->volume, 0.55f, 1e-4f);
    r.d.run_for(1.125f);
    EXPECT_NEAR(ambience->volume, 0.1f, 1e-4f);
    // Two frames more let the lesson notice that a tenth is reached and clear its trigger, after
    // which the volume must hold still.
    r.d.run_frames(2);
    EXPECT_EQ(lesson->audio_trigger, 0);
    const float stopped = ambience->volume;
    EXPECT_LE(stopped, 0.1f + 1e-4f);
    r.d.run_for(1);
    EXPECT_EQ(ambience->volume, stopped);

    // Again from full volume, also when a fade is running.
    ambience->volume = 0.8f;
    lesson->decrease_volume_trigger();
    r.d.run_for(0.5f);
    // Half a second into a fade from 1 the volume is 0.8. The second call begins again from 1, so
    // one frame later it is 1 - 0.00625 = 0.99375; a fade that merely went on would read about
    // 0.794.
    lesson->decrease_volume_trigger();
    r.d.run_frames(1);
    EXPECT_NEAR(ambience->volume, 1 - 1.0f / 64 / 2.5f, 1e-4f);
}

}  // namespace
