// The branching sales call and the question-handling lesson, driven as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/audio.h"
#include "scenarios/business/branching.h"
#include "scenarios/business/branching_ans_qs.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using Answers = std::vector<int>;   // per decision: 1 option 1, 2 option 2

// Requests are picked out by these two paths, and the quiz result is expected to go out before the
// completion report.
constexpr const char* quiz_path = "/resources/quiz_results";
constexpr const char* completed_path = "/resources/complete_scenario";

// A source without a clip gives an empty string, so a comparison with a clip name fails cleanly
// instead of dereferencing null.
std::string clip_of(const engine::AudioSource& s) { return s.clip() ? s.clip()->name() : ""; }

// Each instance owns a fresh driver with the scene loaded and the intro panel up, so no answers
// carry over between cases. Tests call start once, then answer once per decision.
struct SalesCall {
    drive::Driver d;
    business::branching* lesson = nullptr;

    // The wait is an EXPECT because the ASSERT macros return from the function they stand in,
    // which a constructor does not allow.
    explicit SalesCall(bool tracker = true) {
        d.load("sales_pitch_branch");
        EXPECT_TRUE(d.run_until([&] { return d.shown("intro_panel"); }, 6));
        lesson = d.get<business::branching>("branching");
        // Switching the object off here, before the intro is closed, means the whole call is
        // played without it.
        if (!tracker) d.rt().find("app_analysis")->set_active(false);
    }
    // A failed ASSERT in this helper leaves only the helper. The calling test carries on, and its
    // own checks fail in turn.
    void start() {
        ASSERT_TRUE(d.press("close_intro"));
        // The first decision opens about 16 s after the intro closes, so 17 s leaves about a
        // second to spare.
        ASSERT_TRUE(d.run_until([&] { return d.shown("branch_panels"); }, 17));
    }
    // Chooses the option (1 or 2), then waits for the next decision or the results.
    void answer(int option) {
        // Options count from 1 but panels from 0, so option 2 presses branch_panel1.
        ASSERT_TRUE(d.press("branch_panel" + std::to_string(option - 1)));
        // This works because the press hides branch_panels at once; if the panels stayed up, the
        // wait would end before the reply was heard. After the fifth decision it is panel_results
        // that ends it.
        ASSERT_TRUE(d.run_until([&] { return d.shown("branch_panels") || d.shown("panel_results"); }, 12));
    }
    engine::AudioSource& client() { return *d.get<engine::AudioSource>("male3_Rigmo"); }
    engine::AudioSource& caller() { return *d.get<engine::AudioSource>("audio_female"); }
    // The height is the local y, the same measure that branch1_pos and branch2_pos are compared
    // with below.
    float panel_height(int i) { return d.rt().find("branch_panel" + std::to_string(i))->transform().local_position().y; }
};

// Position n in the table must follow from the path alone: level L starts at 2^(L-1) - 1, and
// within it the replies read as binary digits. The first character of a path is skipped, so a path
// must have at least one.
TEST(BranchingSalesCall, TheNodesArePlacedBreadthFirstByTheirPaths) {
    const auto nodes = business::branching::nodes();
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        SCOPED_TRACE(n);
        const std::string_view path = nodes[n].path;
        const int level = static_cast<int>(path.size());
        int index = 0;
        // A '1' adds 0 and a '2' adds 1 after doubling. For a three-character path ending in "21"
        // the index goes 0, 1, 2; level 3 starts at 3, so the node belongs at 5.
        for (char c : path.substr(1)) index = index * 2 + (c - '1');
        EXPECT_EQ(static_cast<int>(n), (1 << (level - 1)) - 1 + index);
    }
}

TEST(BranchingSalesCall, TheIntroRunsAndTheFirstDecisionOpensSixteenSecondsLater) {
    SalesCall call;
    lesson_test::expect_shown(call.d, {"intro_panel"}, {"loading_message", "avatar_male", "telephone_phone_in"});
    ASSERT_TRUE(call.d.press("close_intro"));
    EXPECT_TRUE(call.d.shown("avatar_male"));
    // The checks follow one clock that starts when the intro closes: 1.1 s here, then 7.1, 8.1 and
    // 12.1 s. Changing one wait shifts all the later checks.
    call.d.run_for(1.1f);
    EXPECT_EQ(clip_of(call.client()), "sal_intro0");
    EXPECT_TRUE(call.client().is_playing());
    call.d.run_for(6);
    EXPECT_TRUE(call.d.shown("telephone_phone_in"));
    EXPECT_TRUE(call.d.get<engine::AudioSource>("dial_in_sound")->is_playing());
    call.d.run_for(1);
    EXPECT_EQ(clip_of(call.caller()), "sal_intro1");
    call.d.run_for(4);
    EXPECT_EQ(clip_of(call.client()), "sal_intro2");
    // This brings the clock to 15.8 s, where the panels must still be hidden; the next 0.2 s
    // brings it to 16 s, where they must be up. The pair pins the opening to that gap.
    call.d.run_for(3.7f);
    EXPECT_FALSE(call.d.shown("branch_panels"));
    call.d.run_for(0.2f);
    lesson_test::expect_shown(call.d, {"branch_panels", "branch_panel0", "branch_panel1"}, {});
    EXPECT_EQ(call.d.text("branch_panel0"), "Hi Andrew, Natalie, great to finally meet you both.");
    EXPECT_EQ(call.d.text("branch_heading"), "Reply to Tom and Natalie");
}

// Each set of answers is played twice, with and without app_analysis. The score, the learning
// points and the log line must be the same both times; only the web reports may differ.
TEST(BranchingSalesCall, EachPathEarnsItsLearningPointsAndReportsThem) {
    struct Case {
        Answers answers;
        const char* score;
        const char* percentage;
        std::vector<int> points;
    };
    // The percentage is cut off, not rounded: 2 of 7 is 28.57 and must read 28. The last row shows
    // that opening with option 2 need not cost a point, as later replies still bring the score to
    // 7.
    const Case cases[] = {
        {{1, 1, 1, 1, 1}, "7/7", "100", {0, 1, 2, 3, 4, 5, 6}},
        {{2, 2, 2, 2, 2}, "2/7", "28", {1, 3}},
        {{1, 1, 2, 1, 1}, "5/7", "71", {0, 3, 4, 5, 6}},
        {{2, 1, 1, 1, 1}, "7/7", "100", {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        for (bool tracker : {true, false}) {
            SCOPED_TRACE(std::string(c.score) + (tracker ? "" : ", without app_analysis"));
            SalesCall call(tracker);
            call.start();
            for (int option : c.answers) call.answer(option);
            lesson_test::expect_shown(call.d, {"panel_results"}, {"branch_panels", "avatar_male", "telephone_phone_in"});
            EXPECT_EQ(call.d.text("panel_results_score"), c.score);
            // All seven points are visited, so one shown without being earned fails just as one
            // that is missing does.
            for (int i = 0; i < 7; ++i) {
                const bool earned = std::find(c.points.begin(), c.points.end(), i) != c.points.end();
                EXPECT_EQ(call.d.shown("learning_point" + std::to_string(i)), earned) << i;
            }
            EXPECT_TRUE(call.d.log().contains(std::string("Quiz result as a percentage: ") + c.percentage));
            // The two frames let reports sent just after the results appear be counted, which also
            // gives the check for no reports its meaning.
            call.d.run_frames(2);
            // Other requests are left out and the order of sending is kept, so one comparison
            // proves that both reports went out, once each, with the quiz result first.
            std::vector<std::string> reports;
            for (const auto& r : call.d.web().requests())
                if (r.path == quiz_path || r.path == completed_path) reports.push_back(r.path);
            if (tracker) {
                EXPECT_EQ(reports, (std::vector<std::string>{quiz_path, completed_path}));
                EXPECT_EQ(call.d.web().requests_to(quiz_path)[0].field("quiz_results"), c.percentage);
            } else {
                EXPECT_TRUE(reports.empty());
            }
        }
    }
}

// The two voices take turns, with the client on turns 1, 3 and 5 and the caller on 2 and 4. Each
// turn also checks that the other voice is silent.
TEST(BranchingSalesCall, TheClientAndTheCallerAnswerWithTheLineOfThePath) {
    struct Turn {
        int option;
        const char* speaker;   // "client" or "caller"
        const char* clip;
    };
    // In these clip names an answered decision is 0 for option 1 or 1 for option 2, and 9 marks
    // one still to come: replies 2, 1, 1 give 10099. The fifth line differs, as only the last
    // option counts: the first path ends on 00001, not 10011.
    const std::vector<std::vector<Turn>> paths = {
        {{2, "client", "sal_branch_19999"}, {1, "caller", "sal_branch_10999"}, {1, "client", "sal_branch_10099"},
         {2, "caller", "sal_branch_10019"}, {2, "client", "sal_branch_00001"}},
        {{1, "client", "sal_branch_09999"}, {1, "caller", "sal_branch_00999"}, {2, "client", "sal_branch_00199"},
         {1, "caller", "sal_branch_00109"}, {1, "client", "sal_branch_00000"}},
        {{1, "client", "sal_branch_09999"}, {1, "caller", "sal_branch_00999"}, {1, "client", "sal_branch_00099"},
         {1, "caller", "sal_branch_00009"}, {2, "client", "sal_branch_00001"}},
    };
    for (std::size_t p = 0; p < paths.size(); ++p) {
        SCOPED_TRACE(p);
        SalesCall call;
        call.start();
        for (std::size_t k = 0; k < paths[p].size(); ++k) {
            const Turn& t = paths[p][k];
            SCOPED_TRACE(k + 1);
            ASSERT_TRUE(call.d.press("branch_panel" + std::to_string(t.option - 1)));
            EXPECT_FALSE(call.d.shown("branch_panels"));
            // The line is checked 0.1 s after the press, soon enough that it is still playing.
            call.d.run_for(0.1f);
            const bool client = std::string(t.speaker) == "client";
            auto& speaking = client ? call.client() : call.caller();
            auto& silent = client ? call.caller() : call.client();
            EXPECT_TRUE(speaking.is_playing());
            EXPECT_FALSE(silent.is_playing());
            EXPECT_EQ(clip_of(speaking), t.clip);
            ASSERT_TRUE(call.d.run_until([&] { return call.d.shown("branch_panels") || call.d.shown("panel_results"); }, 12));
        }
    }
}

TEST(BranchingSalesCall, DecisionTwoSwapsTheOptionPanelsAndDecisionFourPutsThemBack) {
    SalesCall call;
    call.start();
    // The heights are compared through the lesson's own constants, and the last two checks pin
    // those constants to numbers, so swapping or changing them cannot pass unnoticed.
    const float upper = business::branching::branch1_pos.y;
    const float lower = business::branching::branch2_pos.y;
    struct Place {
        float first, second;
    };
    // There is one row per decision. The first is a filler that the k > 0 test skips; the swap
    // must hold for decisions 2 and 3 and be undone for 4 and 5.
    const Place places[] = {{0, 0}, {lower, upper}, {lower, upper}, {upper, lower}, {upper, lower}};
    for (std::size_t k = 0; k < std::size(places); ++k) {
        SCOPED_TRACE(k + 1);
        if (k > 0) {
            EXPECT_FLOAT_EQ(call.panel_height(0), places[k].first);
            EXPECT_FLOAT_EQ(call.panel_height(1), places[k].second);
        }
        // The same option is chosen throughout, and since panels are pressed by name, the swap
        // does not change which reply is given.
        call.answer(1);
    }
    EXPECT_FLOAT_EQ(lower, -18.1f);
    EXPECT_FLOAT_EQ(upper, 5.4f);
}

TEST(BranchingSalesCall, TheNextDecisionOpensASecondAfterTheFirstSilentPoll) {
    struct Case {
        const char* what;
        float clip_seconds;   // 0: the path names no clip
        float opens_after;
    };
    // Polls at 1, 2, 3 s: a 2.5 s line is first found silent at 3 s; no line at 1 s.
    const Case cases[] = {{"a 2.5 s line", 2.5f, 4}, {"no line for the path", 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SalesCall call;
        call.start();
        // The loop takes the entries by reference, so the change reaches the lesson's own list,
        // and it must come before the press that plays the line. The new clip keeps its name and
        // has 2.5 * 8000 = 20000 samples at 8000 Hz, which is 2.5 s; a length of 0 empties the
        // entry instead.
        for (auto& clip : call.lesson->avatar_questions)
            if (clip && clip->name() == "sal_branch_09999")
                clip = c.clip_seconds > 0 ? engine::AudioClip::create("sal_branch_09999", static_cast<int>(c.clip_seconds * 8000), 1, 8000) : nullptr;
        ASSERT_TRUE(call.d.press("branch_panel0"));
        call.d.run_for(0.05f);
        EXPECT_EQ(call.client().is_playing(), c.clip_seconds > 0);
        // Together with the 0.05 s already run this stops 0.1 s before the opening, and the next
        // 0.2 s ends 0.1 s after it: 3.9 and 4.1 s for the spoken line, 1.9 and 2.1 s for the
        // missing one.
        call.d.run_for(c.opens_after - 0.15f);
        EXPECT_FALSE(call.d.shown("branch_panels"));
        call.d.run_for(0.2f);
        EXPECT_TRUE(call.d.shown("branch_panels"));
        EXPECT_EQ(call.d.text("branch_heading"), "Reply to Tom");
    }
}

// This plays the question lesson as SalesCall plays the call: a fresh driver per instance, then
// start, then answer for questions 0 to 6 in order. Answering out of order fails, since answer
// compares the screen with the text of question q.
struct QuestionHandling {
    drive::Driver d;
    business::branching_ans_qs* lesson = nullptr;

    explicit QuestionHandling(bool tracker = true) {
        d.load("restaurant_questions");
        EXPECT_TRUE(d.run_until([&] { return d.shown("intro_panel"); }, 6));
        lesson = d.get<business::branching_ans_qs>("branching_ans_qs");
        if (!tracker) d.rt().find("app_analysis")->set_active(false);
    }
    void start() {
        ASSERT_TRUE(d.press("close_intro"));
        ASSERT_TRUE(d.shown("brief_panel"));
        ASSERT_TRUE(d.press("close_brief"));
        ASSERT_TRUE(d.run_until([&] { return d.shown("branch_panels"); }, 4));
    }
    void next() {
        ASSERT_TRUE(d.press("next_section"));
        // One frame runs after the press so that its effect is in place before the caller looks at
        // the panels.
        d.run_frames(1);
    }
    // Answers question q (0 to 6) and moves on to the next question or the results.
    void answer(int q, int option) {
        ASSERT_TRUE(d.press("branch_panel" + std::to_string(option - 1)));
        // The expected feedback comes from the lesson's own table, so this checks that the right
        // entry is shown, not its wording. q must lie from 0 to 6.
        const auto& question = business::branching_ans_qs::audience_questions()[static_cast<std::size_t>(q)];
        EXPECT_EQ(d.text("text_explainer"), std::string(option == 1 ? question.feedback1 : question.feedback2));
        next();
        // After the fourth question the explainer stays up with one more page, which needs a
        // second press of next_section before the lesson moves on.
        if (q == 3) {
            EXPECT_TRUE(d.shown("explainer_text"));
            EXPECT_EQ(d.text("text_explainer"),
                      "James from HR is dominating the q and a session. Show list of 2 questions user can pick which "
                      "engages rest of audience.");
            next();
        }
        // After question 6 the results follow, so there is no next question to wait for and q + 1
        // would run past the last one.
        if (q < 6) {
            EXPECT_FALSE(d.shown("explainer_text"));
            ASSERT_TRUE(d.run_until([&] { return d.shown("branch_panels"); }, 4));
            EXPECT_EQ(d.text("branch_panel0"), std::string(business::branching_ans_qs::audience_questions()[static_cast<std::size_t>(q + 1)].option1));
        }
    }
};

TEST(QuestionHandling, EachReplyGetsItsFeedbackAndTheDecidedKeyScoresIt) {
    struct Case {
        Answers answers;
        const char* score;
        const char* percentage;
    };
    // If each question scores by itself, 7 points for all first options and 1 for all second
    // options mean that one question accepts both. The mixed row agrees: three first options plus
    // that one make 4, and 4 of 7 is 57.1, cut to 57.
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1, 1}, "7/7", "100"},
        {{2, 2, 2, 2, 2, 2, 2}, "1/7", "14"},
        {{1, 2, 1, 2, 2, 1, 2}, "4/7", "57"},
    };
    for (const Case& c : cases) {
        for (bool tracker : {true, false}) {
            SCOPED_TRACE(std::string(c.score) + (tracker ? "" : ", without app_analysis"));
            QuestionHandling room(tracker);
            lesson_test::expect_shown(room.d, {"intro_panel", "Restaraunt"}, {"avatars", "loading_message"});
            room.start();
            EXPECT_TRUE(room.d.shown("avatars"));
            for (std::size_t q = 0; q < c.answers.size(); ++q) room.answer(static_cast<int>(q), c.answers[q]);
            lesson_test::expect_shown(room.d, {"panel_results"}, {"avatars", "explainer_text"});
            EXPECT_EQ(room.d.text("panel_results_score"), c.score);
            EXPECT_TRUE(room.d.log().contains(std::string("Quiz result as a percentage: ") + c.percentage));
            room.d.run_frames(2);
            EXPECT_EQ(room.d.web().count(quiz_path), tracker ? 1u : 0u);
            EXPECT_EQ(room.d.web().count(completed_path), tracker ? 1u : 0u);
            if (tracker) {
                EXPECT_EQ(room.d.web().requests_to(quiz_path)[0].field("quiz_results"), c.percentage);
                EXPECT_EQ(room.d.web().requests_to(quiz_path)[0].field("room_name"), "restaurant_questions");
            }
        }
    }
}

// start() is not used here because it waits until the panels are up, and the speech has to begin
// before that.
TEST(QuestionHandling, TheQuestionWaitsForTheFirstTwoAvatarsToFallSilent) {
    QuestionHandling room;
    ASSERT_TRUE(room.d.press("close_intro"));
    ASSERT_TRUE(room.d.press("close_brief"));
    auto& asker = *room.d.get<engine::AudioSource>("avatar6");
    // 4.5 * 8000 = 36000 samples at 8000 Hz make 4.5 s, so the avatar is still speaking at the 4 s
    // poll and silent at the 5 s one. The question then opens a second later, between the checks
    // at 5.9 and 6.1 s.
    asker.set_clip(engine::AudioClip::create("question_from_james", static_cast<int>(4.5f * 8000), 1, 8000));
    asker.play();
    // Polls at 1 s (the wait), then 2, 3, 4, 5 s: silent first at 5 s.
    room.d.run_for(5.9f);
    EXPECT_FALSE(room.d.shown("branch_panels"));
    room.d.run_for(0.2f);
    EXPECT_TRUE(room.d.shown("branch_panels"));
}

}  // namespace
