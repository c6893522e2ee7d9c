// The listening exercises in their rooms, driven as a user would.
#include <gtest/gtest.h>

#include <string>

#include "course/listening/listening_exercise.h"
#include "drive/driver.h"
#include "platform/audio.h"
#include "tests/course/lesson/answers.h"

namespace {

// Loads a listening scene and waits for its intro, so each test starts at the point where the user
// can press Next. The exercise pointer is borrowed from the loaded scene and is valid only while
// the driver keeps that scene.
struct ListeningRoom {
    drive::Driver d;
    listening::ListeningExercise* exercise = nullptr;

    ListeningRoom(const char* scene, const char* lesson) {
        d.settings().set_string("user_email", "ana@example.org");
        d.load(scene);
        // EXPECT is used because a fatal ASSERT returns from its function, which a constructor
        // does not allow. A failure here is recorded and the test goes on.
        EXPECT_TRUE(d.run_until([&] { return d.shown("canvas_intro"); }, 5.5f)) << scene;
        exercise = d.get<listening::ListeningExercise>(lesson);
    }
    // Starts the recording and waits for the quiz; returns the seconds it took.
    double start_and_wait_for_quiz(float at_most = 200) {
        // The start is read before the press, so the result covers the whole wait. The
        // double-precision clock keeps the difference exact enough to compare within a frame or
        // two after minutes of game time.
        const double pressed = d.rt().time().exact_time;
        EXPECT_TRUE(d.press("next_sentence"));
        EXPECT_TRUE(d.run_until([&] { return d.shown("q_a_canvas"); }, at_most));
        return d.rt().time().exact_time - pressed;
    }
};

TEST(ListeningExercise, TheQuizOpensTwoSecondsAfterTheTimerOrTheRecordingWhicheverEndsLater) {
    struct Case {
        float recording_seconds;
        double quiz_after;
    };
    // The 10 s recording is long over when the quiz opens at 92 s, so there the timer decides. The
    // 120 s recording is still playing at 92 s and pushes the opening to 124 s.
    const Case cases[] = {{10, 92}, {120, 124}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recording_seconds);
        ListeningRoom room("lea_listening1", "listening_exercise1");
        auto* recording = room.d.get<engine::AudioSource>("audio_source");
        ASSERT_NE(recording, nullptr);
        // At 100 samples a second the length in samples is the seconds times 100, so 10 s gives
        // 1000. The clip is replaced before the start, so the run uses the new length.
        recording->set_clip(engine::AudioClip::create("story", static_cast<int>(c.recording_seconds * 100), 1, 100));
        // The opening is only noticed at the end of a frame, so it can seem up to one frame late;
        // the extra half frame allows for rounding.
        EXPECT_NEAR(room.start_and_wait_for_quiz(), c.quiz_after, 1.5 * room.d.dt());
        EXPECT_FALSE(room.d.shown("canvas_intro"));
        EXPECT_EQ(room.d.text("Text_question"), "It was raining when Goldilocks reached the house");
        EXPECT_EQ(room.d.text("Text_answer3"), "Does not say");
    }
}

TEST(ListeningExercise, ScoresReportAndRateEachExercise) {
    struct Case {
        const char* scene;
        const char* lesson;
        int right, questions;
        const char* percentage;
        const char* score;
        std::size_t rating;
    };
    // 8 of 9 is 88.9, 5 of 9 is 55.6 and 4 of 6 is 66.7, so these rows fail if the percentage is
    // rounded. The last number is an index into listening::ratings. In the second exercise 3, 4, 5
    // and 6 right give 0, 1, 1 and 2, which pins both edges of the middle rating.
    const Case cases[] = {
        {"lea_listening1", "listening_exercise1", 8, 9, "88", "8/9", 1},
        {"lea_listening1", "listening_exercise1", 9, 9, "100", "9/9", 2},
        {"lea_listening1", "listening_exercise1", 5, 9, "55", "5/9", 0},
        {"lea_listening2", "listening_exercise2", 3, 6, "50", "3/6", 0},
        {"lea_listening2", "listening_exercise2", 4, 6, "66", "4/6", 1},
        {"lea_listening2", "listening_exercise2", 5, 6, "83", "5/6", 1},
        {"lea_listening2", "listening_exercise2", 6, 6, "100", "6/6", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.right));
        ListeningRoom room(c.scene, c.lesson);
        room.start_and_wait_for_quiz();
        lesson_test::answer_quiz(room.d, *room.exercise, c.right, c.questions);
        EXPECT_TRUE(room.d.log().contains(std::string("Quiz result as a percentage: ") + c.percentage));
        // The panel is held for 2 s after the last answer, and 2.1 s goes just past that, so the
        // score and the rating can be read.
        room.d.run_for(2.1f);
        const auto sent = room.d.web().requests_to("/resources/quiz_results");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("quiz_results"), c.percentage);
        EXPECT_EQ(sent[0].field("room_name"), c.scene);
        EXPECT_FALSE(room.d.shown("q_a_canvas"));
        EXPECT_EQ(room.d.text("result_num"), c.score);
        EXPECT_EQ(room.d.text("result_text"), listening::ratings[c.rating]);
        // The exercise sends its result but does not report the scenario as completed.
        EXPECT_EQ(room.d.web().count("/resources/complete_scenario"), 0u);

        // The whole state is taken before the press and compared two frames later, so a delayed
        // effect would show too. The press itself must succeed: the button still reacts, it just
        // has nothing left to do.
        const std::string after_the_end = room.d.dump();
        ASSERT_TRUE(room.d.press("next_sentence"));
        room.d.run_frames(2);
        EXPECT_EQ(room.d.dump(), after_the_end) << "Next after the results changes nothing";
        EXPECT_TRUE(room.d.errors().empty());
    }
}

TEST(ListeningExercise, TheCallsPicturesShowOnlyWhileTheCallPlays) {
    ListeningRoom room("lea_listening2", "listening_exercise2");
    auto& d = room.d;
    EXPECT_FALSE(d.shown("telephone_pics"));
    EXPECT_FALSE(d.shown("rotating_loading"));
    ASSERT_TRUE(d.press("next_sentence"));
    EXPECT_TRUE(d.shown("telephone_pics"));
    EXPECT_TRUE(d.shown("rotating_loading"));
    // 59.9 s and then 0.2 s close in on the timer's end at 60 s from both sides. The quiz must
    // still be closed at 60.1 s, since it opens 2 s after the timer; the further 2 s reach 62.1 s.
    d.run_for(59.9f);
    EXPECT_TRUE(d.shown("telephone_pics")) << "until the timer runs out";
    d.run_for(0.2f);
    EXPECT_FALSE(d.shown("telephone_pics"));
    EXPECT_FALSE(d.shown("rotating_loading"));
    EXPECT_FALSE(d.shown("q_a_canvas"));
    d.run_for(2);
    EXPECT_TRUE(d.shown("q_a_canvas"));
    EXPECT_EQ(d.text("Text_question"), "The project is important because...");
}

TEST(ListeningExercise, WithoutItsRecordingTheExerciseStillOpensItsQuizAfterTheTimer) {
    ListeningRoom room("lea_listening2", "listening_exercise2");
    // The source is destroyed before the exercise is started, and a frame runs in between, so the
    // press finds a room without a recording.
    room.d.rt().destroy(*room.d.rt().find("audio_source"));
    room.d.run_frames(1);
    // With no recording to wait for, only the timer counts: 60 s plus the 2 s pause.
    EXPECT_NEAR(room.start_and_wait_for_quiz(), 62, 1.5 * room.d.dt());
    EXPECT_TRUE(room.d.errors().empty());
}

}  // namespace
