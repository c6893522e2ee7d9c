// The five-question quizzes of the distractions and eye-contact lessons, from their first
// question to the main room.
#include <gtest/gtest.h>

#include <string>

#include "course/lesson/quiz.h"
#include "drive/driver.h"
#include "tests/course/lesson/answers.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;

TEST(FiveQuestionQuizzes, ThreeRightReport60WithTheMiddleRatingThenTheLessonFinishesAndLeaves) {
    struct Case {
        const char* scene;
        const char* lesson;
        int first_question_step;
        const char* first_answer;
        lesson_test::Names hidden_by_the_quiz;
    };
    // The step is the one that brings up the first question, and the first answer proves that the
    // quiz belongs to the right lesson. The hidden panels are those that earlier steps could have
    // left on screen.
    const Case cases[] = {
        // The office series' end may have brought the hall's Next back.
        {"pub_distractions", "course_distractions", 16, "Go through your slides quickly",
         {"nav_buttons", "nav_buttons_office", "text_info4"}},
        {"pub_eye_contact", "course_eye_contact", 15, "Under 1 second per person", {"nav_buttons_office"}},
    };
    for (const Case& c : cases) {
        for (const bool tracker : {true, false}) {
            SCOPED_TRACE(std::string(c.scene) + (tracker ? "" : ", without app_analysis"));
            drive::Driver d;
            d.settings().set_string("user_email", "ana@example.org");
            d.load(c.scene);
            ASSERT_TRUE(d.run_until([&] { return d.shown("text_info1"); }, 5.5f));
            // The object is switched off after the scene has loaded. The quiz must then run to its
            // end just the same, with neither of the two requests sent.
            if (!tracker) d.rt().find("app_analysis")->set_active(false);
            // The common base class lets one loop drive both lessons.
            auto& lesson = *d.get<lesson::QuizLesson>(c.lesson);
            lesson.counter = c.first_question_step;
            ASSERT_TRUE(d.press("continue_chapter"));
            expect_shown(d, {"q_a_canvas"}, c.hidden_by_the_quiz);
            EXPECT_EQ(d.text("Text_answer1"), c.first_answer);
            // Three right answers out of five give 3 / 5 = 60 percent, the number expected in the
            // log, on the results panel as 3/5, and in the request.
            lesson_test::answer_quiz(d, lesson, 3, 5);
            EXPECT_TRUE(d.log().contains("Quiz result as a percentage: 60"));
            // The results panel replaces the questions only after a pause, which 2.1 s is long
            // enough to cover.
            d.run_for(2.1f);
            expect_shown(d, {"quiz_results_canvas"}, {"q_a_canvas"});
            EXPECT_EQ(d.text("result_num"), "3/5");
            EXPECT_EQ(d.text("result_text"), lesson.quiz().ratings[1]);
            ASSERT_TRUE(d.press("continue_chapter"));
            expect_shown(d, {"finish_course", "nav_finish"}, {"quiz_results_canvas"});
            // The requests go out as frames run, so two are run before they are counted.
            d.run_frames(2);
            const auto sent = d.web().requests_to("/resources/quiz_results");
            const auto completed = d.web().requests_to("/resources/complete_scenario");
            // These two are ASSERTs because the lines below take the first element, which an empty
            // list does not have.
            ASSERT_EQ(sent.size(), tracker ? 1u : 0u);
            ASSERT_EQ(completed.size(), tracker ? 1u : 0u);
            if (tracker) {
                EXPECT_EQ(sent[0].field("quiz_results"), "60");
                EXPECT_EQ(sent[0].field("room_name"), c.scene);
                EXPECT_EQ(completed[0].field("room_name"), c.scene);
            }
            ASSERT_TRUE(d.press("continue_chapter"));
            d.run_frames(1);
            EXPECT_EQ(d.active_scene(), "main_room_1");
        }
    }
}

}  // namespace
