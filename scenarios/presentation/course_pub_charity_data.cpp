// The charity lesson's steps, quiz grid and rating texts.
#include "scenarios/presentation/course_pub_charity.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_pub_charity;

// The number after the answers is the right one counted from 1, not an index from 0: in the second
// row, 1 marks the first answer. The step table picks rows by position from 0, so moving a row
// changes when its question is asked.
const lesson::QuizRow lit_tech_quiz[] = {
    {"Which of these is an example of tripling:",
     {"They grew up with a deep and lasting love of each other", "They grew up with a lasting love of each other",
      "They grew up with a long, lasting, love for each other"},
     3},
    {"What is a rhetorical question?",
     {"A question which the questioner does not expect a direct answer",
      "When the questioner poses a question and then answers the question",
      "A question which requires an answer from the audience"},
     1},
    {"Which of these is an example of Brennaway using the antistrophe rhetorical device:",
     {"The love of peace, the love of freedom, the love of victory",
      "The love of peace, the toil for peace, the strife for peace, the pursuit of peace",
      "We did it for the love, toil, strife and pursuit of peace"},
     2},
    {"Hypophora can be defined as:",
     {"When the questioner poses a question that does not require an answer",
      "A question which the questioner does not expect a direct answer",
      "When the questioner poses a question, and then immediately provides an answer"},
     3},
    {"How does Marrick use the anaphora rhetorical device in his speech?",
     {"He repeats a phrase at the start and end of his speech", "He repeats a phrase at the beginning of successive clauses",
      "He pauses after a certain phrase for emphasis"},
     2},
    {"Which of these is incorrect:",
     {"Hyperbole: exaggerated statements or claims not meant to be taken literally",
      "Metonymy: when a thing is referred to by the name of something closely associated with something else",
      "Tripling: three parallel clauses, phrases, or words, which happen to come in quick succession without interruption"},
     2},
};

// The rating texts run from the weakest result to the strongest. The score suffix is plain text
// and is not worked out from the rows, so a seventh question would need it changed as well as a
// new row and a new step.
const lesson::QuizData lit_tech_data = {
    .rows = lit_tech_quiz,
    .a = 4,
    .b = 6,
    .ratings = {"Re-read the literary techniques in this scenario again and repeat the quiz.",
                "Good knowledge, however you missed some of the techniques. Repeat the exercise and see if you can "
                "improve your score.",
                "Great knowledge of the literary techniques. This helps to connect with the audience and delivery a "
                "memorable speech."},
    .score_suffix = "/6",
};

// Six text pages and two speeches come first, then the quiz. The pages are lit_text 0 and 1, the
// first speech, 2 and 3, the second speech, then 4 and 5, so the entry number and the page index
// drift apart: entry 4 shows page 3, entry 7 page 5. Entries 3 and 6 stop both clips of the speech
// being left, as either may be playing. Entry 8 hides the navigation buttons and text before the
// first question. Question n sits at entry 8 + n, so the last, 5, is at 13 and the results follow
// at 14.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::start_scene), show(&L::lit_text, 0), show(&L::navi_buttons), show(&L::text_lit)},
    /* 1 */ {hide(&L::lit_text, 0), show(&L::lit_text, 1)},
    /* 2 */ {hide(&L::lit_text, 1), show(&L::lit_speech_intro, 0), show(&L::brennaway_obj)},
    /* 3 */
    {stop(&L::brennaway_audio_clip1), stop(&L::brennaway_audio_clip2), hide(&L::brennaway_obj),
     hide(&L::lit_speech_intro, 0), show(&L::lit_text, 2)},
    /* 4 */ {hide(&L::lit_text, 2), show(&L::lit_text, 3)},
    /* 5 */ {hide(&L::lit_text, 3), show(&L::lit_speech_intro, 1), show(&L::marrick_obj)},
    /* 6 */
    {stop(&L::marrick_audio_clip1), stop(&L::marrick_audio_clip2), hide(&L::marrick_obj), hide(&L::lit_speech_intro, 1),
     show(&L::lit_text, 4)},
    /* 7 */ {hide(&L::lit_text, 4), show(&L::lit_text, 5)},
    /* 8 */ {hide(&L::lit_text, 5), show(&L::q_a_canvas), hide(&L::navi_buttons), hide(&L::text_lit), question(0)},
    /* 9 */ {question(1)},
    /* 10 */ {question(2)},
    /* 11 */ {question(3)},
    /* 12 */ {question(4)},
    /* 13 */ {question(5)},
    /* 14 */ {results()},
    /* 15 */ {report_completed(), show(&L::finish_scene), hide(&L::quiz_results_canvas)},
};

}  // namespace

// The constructor hands this table and the quiz data to the base class by reference; both are
// constants that last for the whole program.
const lesson::StepTable& course_pub_charity::step_table() { return steps; }
const lesson::QuizData& course_pub_charity::quiz_data() { return lit_tech_data; }

}  // namespace presentation
