/*
 * Runs the command line inside the test process on string streams and checks its exit status and
 * what it writes to output and error. Calls go through one helper that supplies the small fixture
 * scenes, so those scenes decide which names a script can press or expect. Status 0 means the run
 * ended normally, 1 that a script line failed or could not be parsed, and 2 that the start was
 * refused. Runs share nothing unless they are given the same data folder, which the tests place in
 * a temporary folder made and removed around each test.
 */
#include "runner/cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/runner/cli_run.h"
#include "tests/runner/fixture_app.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest constructs a new fixture object for each test, so the registry is built afresh and a
// test cannot affect the scenes of another.
class Cli : public runner_test::FolderTest {
protected:
    engine::SceneRegistry registry = runner_test::fixture_registry();

    // With `terminal` false the input is run as a script that stops at its first failure; with
    // true it is read as an interactive prompt.
    runner_test::CliOutcome cli(std::vector<std::string> args, const std::string& input = "", bool terminal = false) {
        return cli_on(registry, std::move(args), input, terminal);
    }

    // Takes the registry as a parameter so that a test can run the command line on scenes other
    // than the fixture's.
    static runner_test::CliOutcome cli_on(const engine::SceneRegistry& reg, std::vector<std::string> args,
                                          const std::string& input, bool terminal) {
        return runner_test::run_cli(reg, std::move(args), input, terminal);
    }
};

// Alphabetical order would put main_room_1 second, so this text shows that the order of
// registration is kept.
TEST_F(Cli, ScenesListsTheRegisteredScenesInOrder) {
    const auto r = cli({"scenes"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "intro_scene\nroom\nmain_room_1\n");
}

// Asking for help is a success and prints to standard output, while a missing or unknown
// subcommand or option gives status 2.
TEST_F(Cli, ASubcommandIsRequiredAndBadOptionsStopTheStart) {
    EXPECT_EQ(cli({}).status, 2);
    EXPECT_EQ(cli({"fly"}).status, 2);
    EXPECT_EQ(cli({"run", "--fly"}).status, 2);
    const auto help = cli({"run", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--setting-int KEY=N"), std::string::npos) << help.out;
}

// The frame between the press and the last line gives the requested scene load time to take
// effect.
TEST_F(Cli, RunsAScriptFileToItsEnd) {
    const auto script = write("ok.txt", "expect scene intro_scene\npress open_room\nframes 1\nexpect scene room\n");
    const auto r = cli({"run", "--script", script.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, script.string() + ": 4 commands ran to the end\n");
}

TEST_F(Cli, AFailedLineExitsNonZeroNamingFileAndLine) {
    const auto script = write("bad.txt", "# start\nexpect scene intro_scene\nexpect scene room\npress open_room\n");
    const auto r = cli({"run", "--script", script.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, script.string() + " line 3: expect scene room: the active scene is \"intro_scene\"\n");
}

TEST_F(Cli, ReadsTheScriptFromStandardInputWhenItIsNotATerminal) {
    EXPECT_EQ(cli({"run"}, "expect scene intro_scene\n").status, 0);
    const auto r = cli({"run"}, "press nowhere\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("<stdin> line 1: press nowhere: no shown object", 0), 0u) << r.err;
}

TEST_F(Cli, ABadLineStopsTheScriptBeforeAnythingRuns) {
    const auto data = folder / "device";
    const auto script = write("late_typo.txt", "press count_press\nframes 1\nexpcet scene room\n");
    const auto r = cli({"run", "--data", data.string(), "--script", script.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 3: expcet scene room: unknown command"), std::string::npos) << r.err;
    EXPECT_EQ(cli({"run", "--data", data.string()}, "expect setting presses 1\n").status, 1)
        << "the press on line 1 never happened";
}

// The first line fails, yet the later press still opens the room and the status stays 0. Prompt
// errors give only the line number, without the <stdin> name used for piped scripts.
TEST_F(Cli, InteractivePromptKeepsGoingAfterAFailure) {
    const auto r = cli({"run"}, "expect scene room\n\npress open_room\nframes 1\ndump\n", true);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("> "), std::string::npos);
    EXPECT_NE(r.out.find("press NAME"), std::string::npos) << "the commands are listed";
    EXPECT_NE(r.out.find("\"scene\": \"room\""), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "line 1: expect scene room: the active scene is \"intro_scene\"\n");
}

TEST_F(Cli, BuildChoosesTheStartScene) {
    EXPECT_EQ(cli({"run", "--build", "phone"}, "expect scene intro_scene\n").status, 0);
    EXPECT_EQ(cli({"run", "--build", "standalone"}, "expect scene main_room_1\n").status, 0);
    EXPECT_EQ(cli({"run", "--build", "tablet"}, "").status, 2);

    // This registry lacks the standalone start scene, so the build option is valid but the start
    // is still refused. The scene it does hold can stay empty because it is not built.
    engine::SceneRegistry phone_only;
    phone_only.add("intro_scene", [](engine::SceneBuilder&) {});
    const auto r = cli_on(phone_only, {"run", "--build", "standalone"}, "", false);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "rostrava: the start scene main_room_1 is not registered\n");
}

// The start scene copies the device name into device_text as it begins, so these lines show what
// was loaded by then. Leaving the option out gives the same empty name as "none".
TEST_F(Cli, DeviceIsLoadedAtStart) {
    EXPECT_EQ(cli({"run", "--device", "cardboard"}, "expect text device_text cardboard\n").status, 0);
    EXPECT_EQ(cli({"run", "--device", "daydream"}, "expect text device_text daydream\n").status, 0);
    EXPECT_EQ(cli({"run", "--device", "none"}, "expect text device_text \"\"\n").status, 0);
    EXPECT_EQ(cli({"run"}, "expect text device_text \"\"\n").status, 0);
    EXPECT_EQ(cli({"run", "--device", "helmet"}, "").status, 2);
}

// A setting is split at its first equals sign, so "note=a=b c" stores "a=b c" under note. The
// count starts at -4 and one press makes it -3, which shows it was stored as an integer.
TEST_F(Cli, SettingsAreStoredBeforeLaunch) {
    const auto r = cli({"run", "--setting", "user_email=ana@example.com", "--setting", "note=a=b c", "--setting-int",
                        "presses=-4", "--setting-int", "presentation_num=2"},
                       "expect text email_text ana@example.com\n"
                       "expect setting note \"a=b c\"\n"
                       "press count_press\n"
                       "expect setting presses -3\n"
                       "expect setting presentation_num 2\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

// The key may not be empty, and an integer must use up its whole text and fit the range: "1.5" and
// 99999999999 are both refused.
TEST_F(Cli, MalformedSettingsAreRefused) {
    const char* cases[][2] = {
        {"--setting", "no_equals"},       {"--setting", "=value"},          {"--setting-int", "n=three"},
        {"--setting-int", "n=1.5"},       {"--setting-int", "n="},          {"--setting-int", "n=99999999999"},
    };
    for (const auto& c : cases) {
        const auto r = cli({"run", c[0], c[1]}, "");
        EXPECT_EQ(r.status, 2) << c[1];
        EXPECT_NE(r.err.find(std::string(c[0]) + " expects KEY="), std::string::npos) << r.err;
    }
}

// Typing into the field stores user_email, which the start scene of the second run reads back from
// the same folder.
TEST_F(Cli, DataFolderMakesASecondRunAReturningUser) {
    const auto data = (folder / "device").string();
    EXPECT_EQ(cli({"run", "--data", data}, "type email_InputField ana@example.com\n").status, 0);
    const auto second = cli({"run", "--data", data}, "expect text email_text ana@example.com\n");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(cli({"run"}, "expect text email_text \"\"\n").status, 0) << "without --data every run is fresh";
}

TEST_F(Cli, ConfigFileIsReadAndItsErrorsStopTheRun) {
    const auto good = write("good.json", R"({"media_host": "https://media.test"})");
    EXPECT_EQ(cli({"run", "--config", good.string()}, "expect text host_text https://media.test\n").status, 0);

    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"unknown.json", R"({"media_hots": "x"})", "unknown configuration key \"media_hots\""},
        {"type.json", R"({"media_host": 3})", "configuration key \"media_host\" must be a string"},
        {"broken.json", "{", "configuration is not valid JSON"},
    };
    // Each message must begin with the path of the file at fault and then name the particular
    // mistake.
    for (const auto& c : cases) {
        const auto file = write(c.name, c.text);
        const auto r = cli({"run", "--config", file.string()}, "");
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.err.rfind("rostrava: " + file.string() + ": ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    const auto missing = cli({"run", "--config", (folder / "none.json").string()}, "");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read configuration file"), std::string::npos) << missing.err;
}

TEST_F(Cli, AMissingScriptFileStopsTheRun) {
    const auto r = cli({"run", "--script", (folder / "none.txt").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "rostrava: cannot read the script " + (folder / "none.txt").string() + "\n");
}

// The button logs an error without failing its script line, so the status stays 0. The exact
// comparison in the quiet run also proves that the start scene's info line is left out.
TEST_F(Cli, ErrorsAndWarningsAlwaysGoToStderrInfoOnlyWhenVerbose) {
    const auto quiet = cli({"run"}, "press fail_press\n");
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "[error] the fixture failed on purpose\n<stdin>: 1 command ran to the end\n");
    const auto verbose = cli({"run", "--verbose"}, "press fail_press\n");
    EXPECT_NE(verbose.err.find("[info] launch report shown\n"), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("[error] the fixture failed on purpose\n"), std::string::npos);
    EXPECT_EQ(verbose.out, "") << "log lines never mix with dumps";
}

TEST_F(Cli, ADamagedSettingsFileIsReportedAtStart) {
    const auto data = folder / "device";
    EXPECT_EQ(cli({"run", "--data", data.string()}, "press count_press\n").status, 0);
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(data))
        if (e.is_regular_file()) files.push_back(e.path());
    // An assertion that ends the test is needed here, because the next line indexes the first
    // file.
    ASSERT_EQ(files.size(), 1u) << "the settings file";
    // Opening the stream empties the file, and the temporary closes at the end of the statement,
    // so the damaged text is on disk before the next run.
    std::ofstream(files[0]) << "{ damaged";
    const auto r = cli({"run", "--data", data.string()}, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("[error] Stored settings were damaged"), std::string::npos) << "logged while the device started: " << r.err;
}

}  // namespace
