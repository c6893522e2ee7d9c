#include "drive/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/animation.h"
#include "tests/runner/fixture_app.h"

namespace {

using drive::ScriptFailure;
using Words = std::vector<std::string>;

TEST(ScriptWords, FollowTheQuotingRules) {
    struct Case {
        const char* line;
        Words words;
    };
    const Case cases[] = {
        {"press  open_room", {"press", "open_room"}},
        {"\tkeyboard\thello ", {"keyboard", "hello"}},
        {R"(type email_InputField "a b  c")", {"type", "email_InputField", "a b  c"}},
        {R"(expect text title "say \"hi\"\\now\n")", {"expect", "text", "title", "say \"hi\"\\now\n"}},
        {R"(type field "")", {"type", "field", ""}},
        // Only a word that begins with a quote is quoted; others are literal.
        {R"(expect setting codes ["a","b"])", {"expect", "setting", "codes", R"(["a","b"])"}},
        {R"(type f a\nb)", {"type", "f", R"(a\nb)"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(drive::split_words(c.line), c.words) << c.line;
}

TEST(ScriptWords, RejectQuotingFaults) {
    const char* cases[] = {
        R"(type f "never closed)",
        R"(type f "ends in a backslash\)",
        R"(type f "closed"early)",
        R"(type f "bad \t escape")",
    };
    for (const char* line : cases) EXPECT_THROW(drive::split_words(line), std::invalid_argument) << line;
}

TEST(ScriptParse, SkipsBlankAndCommentLinesAndCountsThem) {
    const auto commands = drive::parse_script("# a comment\n\n   \n  # indented comment\n  press open_room  \nexpect text title \"x y\"\n");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].line, 5);
    EXPECT_EQ(commands[0].name, "press");
    EXPECT_EQ(commands[0].source, "press open_room");
    EXPECT_EQ(commands[1].line, 6);
    EXPECT_EQ(commands[1].name, "expect text");
    EXPECT_EQ(commands[1].args, (Words{"title", "x y"}));
}

TEST(ScriptParse, NamesTheLineAndTheFault) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"jump high", "line 3: jump high: unknown command \"jump\"; the commands are press, type,"},
        {"expect visible x", "unknown command \"expect visible\""},
        {"expect", "unknown command \"expect\""},
        {"press", "press: expected press NAME (quote a text that holds blanks)"},
        {"type email_InputField two words", "expected type FIELD TEXT"},
        {"gaze-off now", "expected gaze-off"},
        {"wait soon", "\"soon\" is not a number of seconds (0 or more)"},
        {"wait -1", "is not a number of seconds"},
        {"wait inf", "is not a number of seconds"},
        {"frames 1.5", "\"1.5\" is not a whole number (0 or more)"},
        {"frames -2", "is not a whole number"},
        {"type f \"open", "a quoted text is not closed"},
        {"mic tone loud", "\"loud\" is not a level from 0 to 1"},
        {"mic tone 1.5", "is not a level from 0 to 1"},
        {"expect animation avatar", "expected expect animation NAME STATE"},
        {"\"expect setting\"", "unknown command \"expect setting\""},
    };
    for (const auto& c : cases) {
        try {
            drive::parse_script(std::string("press a\n# ok\n") + c.line + "\npress b\n");
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const ScriptFailure& f) {
            EXPECT_EQ(f.line(), 3) << c.line;
            EXPECT_NE(std::string(f.what()).find(c.message), std::string::npos) << f.what();
        }
    }
}

TEST(ScriptParse, AWaitBeyondADayOfGameTimeIsRefusedNamingTheLine) {
    struct Case {
        const char* line;
        bool refused;
    };
    const Case cases[] = {
        {"wait 1e7", true},          {"wait 3e38", true},          {"wait 86400.5", true},
        {"frames 2147483647", true}, {"frames 5529601", true},
        {"wait 86400", false},       {"frames 5529600", false},    {"wait 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            drive::parse_script(std::string("press a\n# ok\n") + c.line + "\n");
            EXPECT_FALSE(c.refused);
        } catch (const ScriptFailure& f) {
            EXPECT_TRUE(c.refused) << f.what();
            EXPECT_EQ(f.line(), 3);
            EXPECT_NE(std::string(f.what()).find("a wait lasts at most a day of game time (86400 s"), std::string::npos)
                << f.what();
        }
    }
}

class ScriptRun : public ::testing::Test {
protected:
    engine::SceneRegistry registry = runner_test::fixture_registry();
    drive::Driver d{{.registry = &registry}};
    std::ostringstream out;
    drive::ScriptRunner runner{d, out};

    void SetUp() override { d.load("intro_scene"); }
    void run(const std::string& script) { runner.run(drive::parse_script(script)); }
    // The message of the failure the script ends with.
    std::string failure(const std::string& script) {
        try {
            run(script);
        } catch (const ScriptFailure& f) {
            return f.what();
        }
        return "(no failure)";
    }
};

TEST_F(ScriptRun, DrivesTheApplicationAsAUser) {
    run(R"(
        expect scene intro_scene
        expect text title "Welcome\n\"friend\""
        type email_InputField "ana@example.com"
        expect setting user_email ana@example.com
        press count_press
        press count_press
        expect setting presses 2
        keyboard "+more"
        expect text email_InputField "ana@example.com+more"
        expect setting user_email ana@example.com
        gaze poster
        expect text poster_text seen
        gaze-off
        expect text poster_text left
        expect hidden secret_panel
        expect hidden secret_text
        expect shown plain_object
        press open_room
        expect scene intro_scene
        frames 1
        expect scene room
        expect text room_text "in the room"
        press open_main_menu
        wait 0.5
        expect scene main_room_1
    )");
    EXPECT_NEAR(d.rt().time().exact_time, 2.0 / 64 + 0.5, 1e-6);
}

TEST_F(ScriptRun, ExpectSettingComparesByTheStoredType) {
    d.settings().set_float("scale", 1.4f);
    d.settings().set_string("number_text", "07");
    d.settings().set_string_array("codes", {"abc", ""});
    run(R"(
        expect setting scale 1.4
        expect setting number_text 07
        expect setting codes ["abc",""]
    )");
}

TEST_F(ScriptRun, FailuresNameTheLineAndWhatWasSeen) {
    d.settings().set_int("presses", 3);
    d.settings().set_float("scale", 1.4f);
    d.settings().set_string_array("codes", {"abc"});
    struct Case {
        const char* command;
        const char* seen;
    };
    const Case cases[] = {
        {"press nowhere", "press nowhere: no shown object is named \"nowhere\""},
        {"press secret_text", "no shown object is named \"secret_text\" (one exists, hidden)"},
        {"press plain_object", "\"plain_object\" is not a button"},
        {"press locked_press", "the button refused the click"},
        {"type plain_object x", "\"plain_object\" is not an input field"},
        {"type nowhere x", "no shown object is named \"nowhere\""},
        {"gaze nowhere", "no shown object is named \"nowhere\""},
        {"mic speech.wav", "mic speech.wav: audio file speech.wav: System error : No such file or directory."},
        {"expect shown secret_panel", "no shown object is named \"secret_panel\" (one exists, hidden)"},
        {"expect hidden title", "\"title\" is shown"},
        {"expect text title Welcome", "the text is \"Welcome\\n\\\"friend\\\"\""},
        {"expect text plain_object x", "\"plain_object\" shows no text"},
        {"expect text nowhere x", "no shown object is named \"nowhere\""},
        {"expect setting user_email a@b", "\"user_email\" is not set"},
        {"expect setting presses 4", "it holds the whole number 3"},
        {"expect setting scale 1.5", "it holds the number 1.4"},
        {"expect setting codes [\"abd\"]", "it holds the list [\"abc\"]"},
        {"expect scene room", "the active scene is \"intro_scene\""},
        {"expect log \"never written\"", "no log line holds \"never written\""},
    };
    for (const auto& c : cases) {
        const std::string message = failure(std::string("expect scene intro_scene\n\n") + c.command + "\n");
        EXPECT_EQ(message.rfind("line 3: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.seen), std::string::npos) << message;
    }
}

TEST_F(ScriptRun, ExpectLogFindsAPartOfAnyLineWrittenSoFar) {
    d.log().info("Quiz result as a percentage: 83");
    d.log().warning("a warning");
    run(R"(
        expect log "percentage: 83"
        expect log "a warning"
    )");
}

TEST_F(ScriptRun, KeyboardWithoutAFieldReachesNothing) {
    d.rt().find("keyboard")->set_active(false);
    EXPECT_NE(failure("keyboard abc").find("no shown virtual keyboard has a field to type into"), std::string::npos);
    EXPECT_EQ(*d.text("email_InputField"), "");
}

TEST_F(ScriptRun, StopsAtTheFirstFailure) {
    EXPECT_NE(failure("press count_press\nexpect setting presses 5\npress count_press\n").find("line 2:"),
              std::string::npos);
    EXPECT_EQ(d.settings().get_int("presses"), 1) << "the line after the failure never ran";
}

TEST_F(ScriptRun, DumpWritesTheVisibleStateAsJson) {
    d.settings().set_int("presses", 2);
    run("dump");
    const auto state = nlohmann::json::parse(out.str());
    EXPECT_EQ(state["scene"], "intro_scene");
    EXPECT_EQ(state["settings"]["presses"], 2);
    bool title_seen = false, secret_seen = false;
    for (const auto& o : state["shown"]) {
        title_seen |= o["name"] == "title" && o["text"] == "Welcome\n\"friend\"";
        secret_seen |= o["name"] == "secret_text";
    }
    EXPECT_TRUE(title_seen);
    EXPECT_FALSE(secret_seen);
}

// An animator on a shown object: expected by its state, listed by the dump with its parameters.
TEST_F(ScriptRun, ExpectAnimationAndTheDumpReadTheAnimators) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"IdleAnimID", engine::ParameterKind::integer, 4}};
    controller->layers = {{"Base", "idle", {{"idle", 2, true, "", {}}, {"wave", 1, false, "", {}}}, {}}};
    d.load_fixture<engine::Animator>("waver", [&](engine::Animator& a) { a.set_controller(controller); });
    run("frames 1\nexpect animation waver idle\ndump");
    EXPECT_EQ(failure("expect animation waver wave"), "line 1: expect animation waver wave: its animator plays \"idle\"");
    EXPECT_EQ(failure("expect animation title idle"), "line 1: expect animation title idle: \"title\" has no animator");
    const auto state = nlohmann::json::parse(out.str());
    ASSERT_EQ(state["animators"].size(), 1u);
    EXPECT_EQ(state["animators"][0]["name"], "waver");
    EXPECT_EQ(state["animators"][0]["states"], nlohmann::json::array({"idle"}));
    EXPECT_EQ(state["animators"][0]["parameters"]["IdleAnimID"], 4);
}

TEST_F(ScriptRun, MicToneFeedsASteadyToneThatPeaksAtItsLevel) {
    run("mic tone 0.07");
    auto& mic = d.mic();
    auto clip = mic.start("", true, 1, 22050);
    d.run_for(0.6f);
    std::vector<float> half(11025);
    clip->get_data(half, 0);
    EXPECT_NEAR(*std::max_element(half.begin(), half.end()), 0.07f, 1e-5f);
    EXPECT_NEAR(*std::min_element(half.begin(), half.end()), -0.07f, 1e-5f);
}

}  // namespace

namespace {

// Shows the object it sits on's first child half a second after it begins.
struct ShowsLater : engine::Component {
    void begin() override {
        invoke([this] { object().children().front()->set_active(true); }, 0.5f);
    }
};

TEST_F(ScriptRun, WaitsForWhatComesLaterAndChecksPositions) {
    d.load_fixture<ShowsLater>("later", [&](ShowsLater& c) {
        auto& child = d.rt().create("late_panel", &c.object());
        child.set_active(false);
        child.transform().set_local_position({1.2f, -0.5f, 3});
    });
    auto& toggle = d.rt().create("names_toggle").add<engine::Toggle>();
    run(R"(
        wait-for shown late_panel 1
        expect position late_panel 1.2 -0.5 3.0004
        press names_toggle
    )");
    EXPECT_TRUE(toggle.is_on());
    struct Case {
        const char* command;
        const char* seen;
    };
    const Case cases[] = {
        {"wait-for hidden late_panel 0.25", "not within 0.25 s: \"late_panel\" is shown"},
        {"wait-for scene room 0.1", "not within 0.1 s: the active scene is \"intro_scene\""},
        {"wait-for text title \"x\" 0", "not within 0 s: the text is"},
        {"wait-for log \"never written\" 0.1", "not within 0.1 s: no log line holds \"never written\""},
        {"expect position late_panel 1.2 -0.5 3.002", "it is at (1.2, -0.5, 3)"},
        {"expect position nowhere 0 0 0", "no shown object is named \"nowhere\""},
    };
    for (const auto& c : cases) EXPECT_NE(failure(c.command).find(c.seen), std::string::npos) << failure(c.command);
    EXPECT_THROW(drive::parse_script("expect position late_panel 1 two 3"), ScriptFailure);
}

}  // namespace

namespace {

TEST_F(ScriptRun, CountsTheShownObjectsOfAName) {
    d.load_fixture<ShowsLater>("rows", [&](ShowsLater& c) {
        d.rt().create("row", &c.object()).set_active(false);
        d.rt().create("row", &c.object());
    });
    d.rt().create("row").set_active(false);
    run(R"(
        expect count row 1
        wait-for count row 2 1
        expect count nothing 0
    )");
    EXPECT_NE(failure("expect count row 3").find("2 shown objects are named \"row\""), std::string::npos);
    EXPECT_NE(failure("wait-for count row 3 0.1").find("not within 0.1 s: 2 shown objects"), std::string::npos);
    EXPECT_THROW(drive::parse_script("expect count row -1"), ScriptFailure);
}

}  // namespace
