// The sales call's reply sets, its 31 nodes with their scoring codes, and its steps.
#include "scenarios/business/branching.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = branching;

// Eight sets serve all 31 nodes, because the wording depends on the last few answers and not on
// the whole path. The second answer picks T3 or T4 for the third decision. Option 1 of T4 leads to
// T6 and option 2 of T6 to T8; the other paths get T5 and then T7.
const ReplySet sets[] = {
    {"Hi Andrew, Natalie, great to finally meet you both.", "Good afternoon, great to finally meet you both.",
     "Reply to Tom and Natalie"},
    {"Great. As you know from our email exchange, we build software solutions to improve customer retention.",
     "Great. We've developed a novel solution to help reduce your employee onboarding time by 35%.", "Reply to Tom"},
    {"Of course, however could you first explain specific issues you are having with customer retention and I'll "
     "explain how our solution can help these.",
     "It helps with the onboarding process, increasing employee knowledge of software so that they are less likely "
     "to churn within the first 1-2 months.",
     "Reply to Natalie"},
    {"Ah really, I thought I read on your email that this was a priority?",
     "Yes I recall that you are more focussed on employee retention. Could you explain a little more about this "
     "issue?",
     "Reply to Natalie"},
    {"That´s very interesting. Our solution has increased customer retention up to 80% over a 24 month period across "
     "our Fortune 250 customers.",
     "That´s very interesting. Our solution has dramatically  increased customer retention across our Fortune 250 "
     "customers.",
     "Reply to Tom"},
    {"Really sorry, I think I am. Ah you were looking to reduce churn after the 12 month mark. Our solution has "
     "increased customer retention up to 80% over a 24 month period across our Fortune 250 customers.",
     "I don't think so. In order to reduce client churn after 12 months, a proper employee onboarding process will "
     "help as they'll be able to assist clients better.",
     "Reply to Tom"},
    {"Our solution focusses on communication with the client Natalie, mainly through a chatbot system, where they can "
     "easily provide feedback and get help.",
     "I included all the information in the email. To save time here, can you re-read that after this meeting.",
     "Reply to Natalie"},
    {"Not really, we've had feedback from clients that shows this though.",
     "Not on me, however I'll get back to you straight after this meeting with the figures.", "Reply to Natalie"},
};

// The values are indexes into the sets above, so both must keep the same order: T4 is 3 and names
// the fourth set. The enum is unscoped so that a value converts to the int in ReplyNode without a
// cast.
enum Set { T1, T2, T3, T4, T5, T6, T7, T8 };

// In node order: level by level, option 1 first.
const ReplyNode node_table[] = {
    {"1", T1, {1, 0}},
    {"11", T2, {4, 0}},      {"12", T2, {4, 0}},
    {"111", T3, {8, 0}},     {"112", T4, {0, 11}},    {"121", T3, {8, 0}},     {"122", T4, {0, 11}},
    {"1111", T5, {9, 0}},    {"1112", T5, {9, 0}},    {"1121", T6, {9, 0}},    {"1122", T5, {9, 0}},
    {"1211", T5, {9, 0}},    {"1212", T5, {9, 0}},    {"1221", T6, {9, 0}},    {"1222", T5, {9, 0}},
    {"11111", T7, {10, 0}},  {"11112", T7, {10, 0}},  {"11121", T7, {10, 0}},  {"11122", T7, {10, 0}},
    {"11211", T7, {10, 0}},  {"11212", T8, {0, 0}},   {"11221", T7, {10, 0}},  {"11222", T7, {10, 0}},
    {"12111", T7, {10, 0}},  {"12112", T7, {10, 0}},  {"12121", T7, {10, 0}},  {"12122", T7, {10, 0}},
    {"12211", T7, {10, 0}},  {"12212", T8, {0, 0}},   {"12221", T7, {10, 0}},  {"12222", T7, {10, 0}},
};

// Odd steps up to 9 open a decision and wait for the user; even steps play a line and go on by
// themselves. The panels swap places at step 3, stay swapped for the third decision and return at
// step 7, each time before they are filled and shown. play_audio picks its speaker by step number,
// so inserting a step here also means changing the numbers it tests.
const lesson::StepTable steps = {
    /* 0 */ {show(&L::avatar_male), call(&L::play_audio)},
    /* 1 */ {call(&L::populate_panels)},
    /* 2 */ {call(&L::play_audio)},
    /* 3 */ {call(&L::swap_panels), call(&L::populate_panels)},
    /* 4 */ {call(&L::play_audio)},
    /* 5 */ {call(&L::populate_panels)},
    /* 6 */ {call(&L::play_audio)},
    /* 7 */ {call(&L::restore_panels), call(&L::populate_panels)},
    /* 8 */ {call(&L::play_audio)},
    /* 9 */ {call(&L::populate_panels)},
    /* 10 */ {call(&L::play_audio)},
    /* 11 */ {call(&L::results)},
};

}  // namespace

const lesson::StepTable& branching::step_table() { return steps; }
// The 31 entries are the levels of the tree, 1 + 2 + 4 + 8 + 16. populate_panels finds a node by
// its position and does not read the path string, so a row out of order would show the wrong texts
// and score the wrong codes.
std::span<const ReplyNode, 31> branching::nodes() { return std::span<const ReplyNode, 31>(node_table); }
// A set added to the table needs this length changed in the declaration too, or the code does not
// compile.
std::span<const ReplySet, 8> branching::reply_sets() { return std::span<const ReplySet, 8>(sets); }

}  // namespace business
