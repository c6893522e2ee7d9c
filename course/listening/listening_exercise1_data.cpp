// The first listening exercise: a story, then nine true, false or does-not-say statements.
#include "course/listening/listening_exercise.h"

namespace listening {
namespace {

using namespace lesson::actions;
using L = listening_exercise1;

// The numbers follow the order of the options in statement(), counted from 1, so reordering those
// options means renumbering these constants.
constexpr int answer_true = 1, answer_false = 2, does_not_say = 3;

// Gives each row the same three options, so a statement needs only its text and answer.
// statement("The bedroom was upstairs", answer_true) yields a row whose right option is 1, "True".
constexpr lesson::QuizRow statement(std::string_view text, int right) {
    return {text, {"True", "False", "Does not say"}, right};
}

// question(k) in the step table matches row k, counted from 0, so rows and steps must change
// together. The unnamed namespace keeps this array apart from the one of the same name in the
// second exercise's data.
const lesson::QuizRow listening_exercise2_quiz[] = {
    statement("It was raining when Goldilocks reached the house", does_not_say),
    statement("Goldilocks entered the house without knocking", answer_false),
    statement("Goldilocks finished all the porridge in one bowl", answer_true),
    statement("There were three chairs in the kitchen", answer_false),
    statement("The last chair Goldilocks sat in was the largest", answer_false),
    statement("Goldilocks broke Baby bear's chair", answer_true),
    statement("The bedroom was upstairs", answer_true),
    statement("Papa bear's bed was the largest", does_not_say),
    statement("Goldilocks was in Baby bear's bed when the bears arrived home", answer_true),
};

// The suffix repeats the number of rows by hand: nine statements, "/9".
const lesson::QuizData quiz_data = {
    .rows = listening_exercise2_quiz,
    .a = 6,
    .b = 9,
    .ratings = ratings,
    .score_suffix = "/9",
};

const ListeningSetup setup = {.anchor = "SM_Generic_SkyDome", .recording_timer_seconds = 90};

// Step 0 clears the intro and starts the recording. The canvas is shown once, in step 1, and stays
// for the later questions. From there step k asks row k - 1, so step 9 asks question(8), the ninth
// and last statement, before the results.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::canvas_intro), call(&L::start_recording)},
    /* 1 */ {show(&L::q_a_canvas), question(0)},
    /* 2 */ {question(1)},
    /* 3 */ {question(2)},
    /* 4 */ {question(3)},
    /* 5 */ {question(4)},
    /* 6 */ {question(5)},
    /* 7 */ {question(6)},
    /* 8 */ {question(7)},
    /* 9 */ {question(8)},
    /* 10 */ {results()},
};

}  // namespace

listening_exercise1::listening_exercise1() : ListeningExercise(steps, quiz_data, setup) {}

}  // namespace listening
