// The audience questions with their replies, feedback and scoring key, and the lesson's steps.
#include "scenarios/business/branching_ans_qs.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = branching_ans_qs;

// The reply that the feedback calls good earns its question's learning point (question q: code
// q, point q - 1), the other none; both replies to question 5 are good.
const AudienceQuestion questions_table[] = {
    {"Hello James, thanks for starting us off. This is an understandable question, as I can imagine your concerns "
     "around job losses. I can assure you there will be no job cuts.",
     "Hi! You don’t need to worry - there will be no redundancies at all.",
     "Good answer! Use of name makes the answer more personal. The answer also shows empathy with the person asking "
     "the question. Finally, you give a clear and definitive answer to the question.",
     "This is not such a good response. Forgets to address the person by their name. The answer is fine, but very "
     "brief and almost dismissive. Does not empathise with the person asking the (sensitive) question.",
     {1, 0}},
    {"Hello Susan, thanks for your question. I see we have colleagues here from the Finance section. (turn to "
     "Finance section) do any of you have any advice for Susan on this?",
     "Hi Susan, I would say it would be a good idea to design an action plan, so that you can tackle everything in "
     "time. You can speak to your manager about this.",
     "Good response. Use of name to make it personalized. Draws on the experience of others int he room. Allows "
     "other people to get involved in the conversation.",
     "Not such a good reply. The answers feels like a slightly speculative response. It also passes responsibility "
     "to the manager.",
     {2, 0}},
    {"I realise your team is very stretched and the client event is critical. The learning guides we are providing "
     "will make it a smooth transition, as was the case with similar implementations.",
     "I know we are all busy, but with a little teamwork and patience. I am sure we can all make this happen. So "
     "there won´t be any issues.",
     "Good answer. Shows understand of the question and the situation. Signposts to useful resources (the learning "
     "guides). Ideally would demo where to find the guides.",
     "Not such a good answer. Does not provide much pratical, specific help.",
     {3, 0}},
    {"Good question James. You can read about all the modules that form part of SAP on slide 3.",
     "Good question James. You can read about all the key benefits on slide 4.",
     "Good answer. Uses the name of the person asking the question. Good listening skills by going to the correct "
     "slide.",
     "Poor answer. Didn't listen to the request of seeing the modules, not the benefits.",
     {4, 0}},
    {"Does anyone from the Marketing Team have any questions?",
     "What do people over here think? (moves away from James to face other side of the room)",
     "This is is a good response. It draws in colleagues from a different department. It also diplomatically "
     "prevents James from asking again.",
     "This is is a good response. It draws in colleagues from a different department. It also diplomatically "
     "prevents James from asking again.",
     {5, 5}},
    {"Good afternoon Roger, that is a good question. I am afraid I don´t know the answer but I can find out and get "
     "back to you. I have everyone’s email and so I will get back to you on this later today. ",
     "What an excellent question. Normally what happens is that all the old data is migrated across from the old "
     "system. I imagine that will be the case. Try not to worry.",
     "Good answer. Shows honesty and a commitment to follow up.",
     "Not such a strong answer. Not very reassuring as the answer feels slightly speculative.",
     {6, 0}},
    {"Hello Rasool. I see colleagues are currently adapting to some IT challenges. I understand the reticence to "
     "adopt another system. In the longer term it will make life easier. It will free up a lot of time and the new "
     "system is great to navigate.",
     "Hello there, we are introducing SAP to save time, money and reduce financial risk. I think you will really "
     "like it.",
     "Good answer. Good use of name. Shows understanding of the situation and listening skills. Points out some "
     "practical benefits of the new system.",
     "Not such a strong answer. Could be interpreted as a little dismissive. Does not validate the position of the "
     "person asking teh question.",
     {7, 0}},
};

// The cast is unchecked, so these actions belong in this lesson's table alone. q counts from 0 and
// is used directly as an index, which limits it to 0 to 6.
lesson::Action ask_question(int q) {
    return {.effect = [q](lesson::Lesson& l) { static_cast<L&>(l).show_question(q); }};
}
// Reads the stored answer to question q, so its step has to follow the step that asks the same q.
// That order holds because user_answer stores the answer before it calls next(). Answers are
// stored in the order they are given, not by question number, so the questions must also be asked
// in the order 0 to 6.
lesson::Action give_feedback(int q) {
    return {.effect = [q](lesson::Lesson& l) { static_cast<L&>(l).show_feedback(q); }};
}

// The old feedback is hidden before the wait starts, so it is off the screen while the next
// question is spoken. The array has to stand above the step table, since objects at namespace
// scope in one file are initialised from top to bottom and the table is built from it.
const lesson::Action next_question_wait[] = {hide(&L::explainer_text), call(&L::question_wait)};

// Six steps share this pair of actions, one between each two questions. The first question has no
// feedback to hide, so step 0 starts its wait directly.
lesson::Step to_next_question() { return {std::begin(next_question_wait), std::end(next_question_wait)}; }

// A round takes three steps: ask, give feedback, then hide it and wait for the next speech.
// Questions 0 to 3 are asked at 3q + 1, which gives 1, 4, 7 and 10. Step 12 adds the facilitator's
// note after question 3, so questions 4 to 6 are asked at 3q + 2, which gives 14, 17 and 20. These
// are the numbers in panel_steps; adding or removing a step shifts every later one, and both lists
// have to change together. The last round has no wait, as step 22 clears the scene and shows the
// results.
const lesson::StepTable steps = {
    /* 0 */ {show(&L::avatars), call(&L::question_wait)},
    /* 1 */ {ask_question(0)},
    /* 2 */ {give_feedback(0)},
    /* 3 */ to_next_question(),
    /* 4 */ {ask_question(1)},
    /* 5 */ {give_feedback(1)},
    /* 6 */ to_next_question(),
    /* 7 */ {ask_question(2)},
    /* 8 */ {give_feedback(2)},
    /* 9 */ to_next_question(),
    /* 10 */ {ask_question(3)},
    /* 11 */ {give_feedback(3)},
    /* 12 */ {call(&L::show_note)},
    /* 13 */ to_next_question(),
    /* 14 */ {ask_question(4)},
    /* 15 */ {give_feedback(4)},
    /* 16 */ to_next_question(),
    /* 17 */ {ask_question(5)},
    /* 18 */ {give_feedback(5)},
    /* 19 */ to_next_question(),
    /* 20 */ {ask_question(6)},
    /* 21 */ {give_feedback(6)},
    /* 22 */ {hide(&L::avatars), hide(&L::explainer_text), call(&L::results)},
};

}  // namespace

// The constructor hands this table to the base class, which runs the steps; the table lives as
// long as the program.
const lesson::StepTable& branching_ans_qs::step_table() { return steps; }
// The index is the question number used by the steps, and also the position of its answer in
// branch_direction, so entries cannot be reordered without changing which question is asked when.
std::span<const AudienceQuestion, branching_ans_qs::questions> branching_ans_qs::audience_questions() {
    // The span has a fixed length, so the table must hold exactly as many entries as the questions
    // constant or this does not compile. The same constant sizes the list of answers and the array
    // of codes in results(). Choosing the first reply each time gives codes 1 to 7 and so all of
    // points 0 to 6; choosing the second each time leaves just code 5, which is point 4.
    return std::span<const AudienceQuestion, questions>(questions_table);
}

}  // namespace business
