// The quiz panel and the memory quiz on a lesson of the tests' own.
#include <gtest/gtest.h>

#include "tests/course/lesson/drill.h"

namespace {

using namespace lesson::actions;
using lesson_test::Drill;
using lesson_test::DrillRoom;
using lesson_test::MemoryDrill;
using L = Drill;

// The last number in a row is the right answer counted from 1: row one holds 2, and the memory
// test gets it right with answer2_button. The quiz data built below only points into this array
// through spans, so it has static lifetime.
const lesson::QuizRow seven_rows[] = {
    {"one", {"a1", "b1", "c1"}, 2}, {"two", {"a2", "b2", "c2"}, 1},   {"three", {"a3", "b3", "c3"}, 3},
    {"four", {"a4", "b4", "c4"}, 1}, {"five", {"a5", "b5", "c5"}, 2}, {"six", {"a6", "b6", "c6"}, 3},
    {"seven", {"a7", "b7", "c7"}, 2},
};

// Question steps for `questions` questions, then the results, then completion and the finish.
lesson::StepTable quiz_steps(int questions) {
    // The first question shares a step with showing the panel, so one next_step() opens the quiz.
    // The table has questions + 2 steps: for two questions they are canvas with question 0,
    // question 1, results, finish.
    lesson::StepTable steps = {{show(&L::q_a_canvas), question(0)}};
    for (int q = 1; q < questions; ++q) steps.push_back({question(q)});
    steps.push_back({results()});
    steps.push_back({report_completed(), hide(&L::quiz_results_canvas), show(&L::panel_c)});
    return steps;
}

// Indexed by the number of questions, with slot 0 as filler so that no subtraction is needed. It
// ends at 7, the length of seven_rows; a longer quiz needs both to grow.
constexpr const char* score_suffixes[] = {"", "/1", "/2", "/3", "/4", "/5", "/6", "/7"};

lesson::QuizData quiz_of(int questions) {
    // The span views the first rows and does not copy them. `questions` must lie between 0 and 7,
    // because first() past the end of the array is undefined behaviour, as is the suffix lookup
    // below.
    return {.rows = std::span(seven_rows).first(static_cast<std::size_t>(questions)),
            .a = 3,
            .b = 6,
            .ratings = {"Low", "Middle", "High"},
            .score_suffix = score_suffixes[questions]};
}

TEST(QuizPanel, ReportsTheTruncatedPercentageAndShowsTheScoreAndItsRating) {
    struct Case {
        int right, questions, percentage;
        const char* score;
        const char* rating;
    };
    const Case cases[] = {
        {6, 6, 100, "6/6", "High"}, {0, 6, 0, "0/6", "Low"},    {2, 6, 33, "2/6", "Low"},
        {5, 6, 83, "5/6", "Middle"}, {3, 5, 60, "3/5", "Middle"}, {4, 7, 57, "4/7", "Middle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << " of " << c.questions);
        // The steps and the data are locals declared before the room, so they are destroyed after
        // it and stay valid for as long as it runs.
        const lesson::StepTable steps = quiz_steps(c.questions);
        const lesson::QuizData data = quiz_of(c.questions);
        DrillRoom room(steps, data, {.spheres = c.questions});
        auto& d = room.d;
        d.settings().set_string("user_email", "ana@example.org");
        room.drill.next_step();
        EXPECT_EQ(d.text("Text_question"), "one");
        EXPECT_EQ(d.text("Text_answer2"), "b1");
        // The right answers come first and the wrong ones after them. Answering the last question
        // also runs the results step, so the percentage is in the log before another frame is
        // asked for. For 5 of 6 that is 83.3, cut to 83.
        room.answer(c.right, c.questions);
        EXPECT_TRUE(d.log().contains("Quiz result as a percentage: " + std::to_string(c.percentage)));
        d.run_frames(2);
        const auto sent = d.web().requests_to("/resources/quiz_results");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("quiz_results"), std::to_string(c.percentage));
        EXPECT_TRUE(d.shown("q_a_canvas")) << "the answers stay 2 s";
        // Two frames of the hold have already passed, so 2 s more lands just beyond its end: the
        // panel goes and the score takes its place.
        d.run_for(2);
        EXPECT_FALSE(d.shown("q_a_canvas"));
        EXPECT_EQ(d.text("result_num"), c.score);
        EXPECT_EQ(d.text("result_text"), c.rating);
        // This press runs the table's last step, which reports completion, hides the results and
        // shows panel_c. The panel changes at once, while the request is counted only after two
        // more frames.
        ASSERT_TRUE(d.press("next_step"));
        EXPECT_TRUE(d.shown("panel_c"));
        d.run_frames(2);
        EXPECT_EQ(d.web().count("/resources/complete_scenario"), 1u);
    }
}

TEST(QuizPanel, SpheresTakeTheRightAndWrongColours) {
    const lesson::StepTable steps = quiz_steps(2);
    const lesson::QuizData data = quiz_of(2);
    DrillRoom room(steps, data, {.spheres = 2});
    room.drill.next_step();
    // One right out of two means question 0 is answered correctly and question 1 wrongly, so
    // sphere 0 must take the right colour and sphere 1 the wrong one.
    room.answer(1, 2);
    const auto colour = [&](const char* sphere) { return room.d.get<engine::Renderer>(sphere)->material->color; };
    EXPECT_EQ(colour("correct_sphere0"), (engine::Color{0, 0.651f, 0.158f, 1}));
    EXPECT_EQ(colour("correct_sphere1"), (engine::Color{0.8f, 0, 0, 1}));
}

TEST(QuizPanel, WithoutATrackerTheQuizAndTheFinishWorkAndNothingIsSent) {
    const lesson::StepTable steps = quiz_steps(6);
    const lesson::QuizData data = quiz_of(6);
    // The number of spheres is left at its default, which has to cover all six questions: a
    // question without a sphere ignores its answer and the quiz would never reach its results.
    DrillRoom room(steps, data, {.tracker = false});
    auto& d = room.d;
    room.drill.next_step();
    room.answer(4, 6);
    d.run_for(2.1f);
    // 4 of 6 is 66.67, so 66 tells cutting off from rounding, which would give 67.
    EXPECT_TRUE(d.log().contains("Quiz result as a percentage: 66"));
    EXPECT_EQ(d.text("result_num"), "4/6");
    ASSERT_TRUE(d.press("next_step"));
    // The frames give a request time to go out; without them the empty request list below would
    // prove little.
    d.run_frames(3);
    EXPECT_TRUE(d.shown("panel_c"));
    EXPECT_TRUE(d.web().requests().empty());
    EXPECT_TRUE(d.errors().empty());
}

TEST(QuizPanel, AfterTheLastAnswerTheAnswerButtonsNoLongerReact) {
    const lesson::StepTable steps = quiz_steps(2);
    const lesson::QuizData data = quiz_of(2);
    DrillRoom room(steps, data, {.spheres = 2});
    room.drill.next_step();
    room.answer(2, 2);
    // No time has passed since the last answer, so the panel is still in its 2 s hold. The presses
    // must therefore fail because the buttons are off, not because the panel is hidden. The score
    // read afterwards confirms that no extra answer was counted.
    for (const char* b : {"answer1_button", "answer2_button", "answer3_button"}) EXPECT_FALSE(room.d.press(b)) << b;
    room.d.run_for(2.1f);
    EXPECT_EQ(room.d.text("result_num"), "2/2");
}

TEST(QuizPanel, NextDoesNothingWhileAQuestionIsOpen) {
    const lesson::StepTable steps = quiz_steps(3);
    const lesson::QuizData data = quiz_of(3);
    DrillRoom room(steps, data, {.spheres = 3});
    room.drill.next_step();
    // The first call ran step 0 and left the counter at 1. These two must change nothing, or the
    // counter would reach 3 and questions would be skipped; only an answer moves the quiz on.
    room.drill.next_step();
    room.drill.next_step();
    EXPECT_EQ(room.drill.counter, 1);
    EXPECT_EQ(room.d.text("Text_question"), "one");
    room.answer(1, 1);
    EXPECT_EQ(room.d.text("Text_question"), "two");
}

TEST(QuizPanel, AnAnswerOutsideTheGridOrItsSpheresIsIgnored) {
    // Three rows but two spheres: the third question has nowhere to show its result.
    const lesson::StepTable steps = quiz_steps(3);
    const lesson::QuizData data = quiz_of(3);
    DrillRoom room(steps, data, {.spheres = 2});
    room.drill.next_step();
    // quiz_answer() counts from 0, so -1 and 3 are the nearest values on either side of the valid
    // 0 to 2. Neither may use up the question.
    for (const int ans : {-1, 3}) room.drill.quiz_answer(ans);
    EXPECT_EQ(room.drill.quiz_num_counter, 0);
    room.answer(2, 2);
    EXPECT_EQ(room.d.text("Text_question"), "three");
    // Index 2 is the right answer to row three, whose number is 3. Had it been accepted, both
    // counters would go to 3, so their staying at 2 shows the missing sphere alone turned it away.
    room.drill.quiz_answer(2);
    EXPECT_EQ(room.drill.quiz_num_counter, 2);
    EXPECT_EQ(room.drill.result_counter, 2);
    EXPECT_TRUE(room.d.errors().empty());
}

// The memory quiz: rows from the counter, its own colours, a chime and a rest after each answer.
const lesson::MemoryQuizData memory_data = {
    .quiz = {.rows = std::span(seven_rows).first(3),
             .a = 2,
             .b = 3,
             .ratings = {"Distracted", "Good", "Guru"},
             .score_suffix = " / 3",
             .colours = {.right = {0.33f, 1, 0.35f, 1}, .wrong = {1, 0, 0, 1}}},
    .first_question_counter = 1,
    .answer_rest_seconds = 1,
};

using M = MemoryDrill;
// The positions matter, because the row is taken from the counter. The counter stands at 1 once
// step 0 has asked question 0, which is why first_question_counter is 1: counter 3 then means row
// 2. The results step hides the question panel itself, so there is no hold here as in the quiz
// panel.
const lesson::StepTable memory_steps = {
    /* 0 */ {show(&M::q_a_canvas), question(0)},
    /* 1 */ {question(1)},
    /* 2 */ {question(2)},
    /* 3 */ {hide(&M::q_a_canvas), show(&M::quiz_results_canvas), results()},
};

void memory_panel(engine::SceneBuilder& s, MemoryDrill& drill) {
    engine::Object& panel = s.object("q_a_canvas");
    // The panel starts hidden, so that step 0 is what brings it up, and the results canvas below
    // likewise waits for step 3.
    panel.set_active(false);
    drill.q_a_canvas = panel;
    for (const char* name : lesson::quiz_text_names) s.object(name, &panel).add<engine::Text>();
    // A table of member pointers lets the loop bind button i to answer i + 1. Its order must match
    // answer_button_names, or a press would give another answer than its label.
    void (MemoryDrill::*answers[])() = {&MemoryDrill::answer1, &MemoryDrill::answer2, &MemoryDrill::answer3};
    for (std::size_t i = 0; i < 3; ++i) s.object(lesson::answer_button_names[i], &panel).add<engine::Button>().bind(drill, answers[i]);
    engine::Object& results = s.object("quiz_results_canvas");
    results.set_active(false);
    drill.quiz_results_canvas = results;
    drill.result_text = s.object("result_text", &results).add<engine::Text>();
    drill.result_num = s.object("result_num", &results).add<engine::Text>();
    for (std::size_t i = 0; i < drill.correct_sphere.size(); ++i)
        drill.correct_sphere[i] = s.object("correct_sphere" + std::to_string(i)).add<engine::Renderer>().object();
    drill.correct_ans = s.object("correct_ans").add<engine::AudioSource>();
    // 32 samples on one channel at 64 a second make a chime of half a second, which ends well
    // within the 1 s rest after an answer.
    drill.correct_ans->set_clip(engine::AudioClip::create("chime", 32, 1, 64));
}

TEST(MemoryQuiz, ColoursChimesRestsTheAnswersAndScoresWithSpaces) {
    engine::SceneRegistry registry =
        lesson_test::drill_registry<MemoryDrill>(memory_steps, memory_data, {}, memory_panel);
    // The driver is given a pointer to the registry, so the registry is declared first and
    // outlives it.
    drive::Driver d({.registry = &registry});
    d.load("drill_room");
    auto& drill = *d.get<MemoryDrill>("drill");
    drill.next_step();
    EXPECT_EQ(d.text("Text_question"), "one");
    ASSERT_TRUE(d.press("answer2_button"));   // right
    auto* chime = d.get<engine::AudioSource>("correct_ans");
    EXPECT_EQ(chime->play_count(), 1);
    // The next question appears at once although the buttons are still resting; only the answers
    // wait, not the text.
    EXPECT_EQ(d.text("Text_question"), "two");
    EXPECT_FALSE(d.press("answer1_button")) << "the answers rest for a second";
    d.run_for(1.05f);
    // Row two's right answer is 1, so the third button is wrong: the chime count must stay at 1
    // while the quiz still moves on.
    ASSERT_TRUE(d.press("answer3_button"));   // wrong
    EXPECT_EQ(chime->play_count(), 1);
    d.run_for(1.05f);
    ASSERT_TRUE(d.press("answer3_button"));   // right
    EXPECT_EQ(chime->play_count(), 2);
    EXPECT_TRUE(d.shown("quiz_results_canvas")) << "the results come at once";
    // The number of right answers is put straight before the suffix, so the spaces come from \" /
    // 3\" in the data.
    EXPECT_EQ(d.text("result_num"), "2 / 3");
    EXPECT_EQ(d.text("result_text"), "Good");
    const auto colour = [&](const char* sphere) { return d.get<engine::Renderer>(sphere)->material->color; };
    EXPECT_EQ(colour("correct_sphere0"), (engine::Color{0.33f, 1, 0.35f, 1}));
    EXPECT_EQ(colour("correct_sphere1"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(colour("correct_sphere2"), (engine::Color{0.33f, 1, 0.35f, 1}));
    EXPECT_FALSE(d.log().contains("Quiz result as a percentage")) << "the memory quiz reports nothing";
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
