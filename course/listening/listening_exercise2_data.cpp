// The second listening exercise: an office telephone call, then six multiple-choice questions.
#include "course/listening/listening_exercise.h"

namespace listening {
namespace {

using namespace lesson::actions;
using L = listening_exercise2;

// The number closing each row is the right option counted from 1, not an index from 0: the last
// row's 3 means "he has the software to do them at home", the third of three. Moving an option
// within a row means changing that number as well.
const lesson::QuizRow listening_exercise2_quiz[] = {
    {"The project is important because...",
     {"it will improve the company's bottom line", "it involves working with people from other departments",
      "the head office is closely following its progress"},
     1},
    {"Fernando is concerned about...",
     {"communication in the team", "taking on work that they have little experience of",
      "not having time to work on the project"},
     1},
    {"Julian is a good person to do the customer survey questionnaire because...",
     {"he normally handles the company's marketing initiatives", "he has worked with Tom on similar tasks",
      "he has studied it in a course"},
     3},
    {"Fernando initially asks for...", {"paid overtime", "an assistant", "a reduction in his targets"}, 1},
    {"Tom's immediate response to Sophie's offer to help Fernando is...",
     {"enthusiastic", "not entirely positive", "a definite no"},
     3},
    {"It's important that Fernando does the designs because...",
     {"a client has asked specifically for him", "he has the most experience with the designs",
      "he has the software to do them at home"},
     3},
};

// The suffix must agree with the six rows above; adding a question means changing it and adding a
// step.
const lesson::QuizData quiz_data = {
    .rows = listening_exercise2_quiz,
    .a = 4,
    .b = 6,
    .ratings = ratings,
    .score_suffix = "/6",
};

// Unlike the first exercise, this one sets shows_call, which goes with the phone pictures shown in
// step 0, and gives the recording timer 60 seconds instead of 90.
const ListeningSetup setup = {.anchor = "building", .recording_timer_seconds = 60, .shows_call = true};

// Step 0 puts up the call pictures before it starts the recording, so they are requested ahead of
// the sound. Step k then asks row k - 1: step 6 asks question(5), the last row, and step 7 gives
// the results.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::canvas_intro), show(&L::phone_pics), show(&L::spinning_call_in_progress), call(&L::start_recording)},
    /* 1 */ {show(&L::q_a_canvas), question(0)},
    /* 2 */ {question(1)},
    /* 3 */ {question(2)},
    /* 4 */ {question(3)},
    /* 5 */ {question(4)},
    /* 6 */ {question(5)},
    /* 7 */ {results()},
};

}  // namespace

// Adds no behaviour of its own: the exercise differs from the first one only through the three
// tables passed here.
listening_exercise2::listening_exercise2() : ListeningExercise(steps, quiz_data, setup) {}

}  // namespace listening
