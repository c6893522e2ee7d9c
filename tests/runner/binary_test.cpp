// The built `rostrava` executable on the application's own scenes.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/registry.h"
#include "tests/runner/binary_run.h"

namespace {

using runner_test::rostrava;

// The expected listing comes from the registry linked into this test, so the executable must print
// the same names in the same order, each ended by a newline.
TEST(RostravaBinary, ListsTheApplicationsScenes) {
    const auto r = rostrava("scenes");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string expected;
    for (const auto& name : scenes::registry().names()) expected += name + "\n";
    EXPECT_EQ(r.out, expected);
    // The comparison above would hold for a registry of whatever size; this fixed count has to be
    // changed whenever a scene is added or dropped.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 121);
}

// The helper redirects standard input from a file, so the executable sees no terminal and takes
// the text as a script.
TEST(RostravaBinary, TakesAPipedScriptAndExitsNonZeroOnAFailedLine) {
    EXPECT_EQ(rostrava("run", "expect scene intro_scene\n").status, 0);
    const auto r = rostrava("run", "\nexpect scene nowhere\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("<stdin> line 2: expect scene nowhere: the active scene is \"intro_scene\"\n"), std::string::npos)
        << r.err;
}

// The single quotes around the path matter because the arguments pass through a shell, which would
// split a path holding spaces. The number of commands is left out of the check, so the example can
// grow without an edit here.
TEST(RostravaBinary, RunsTheBundledLaunchExampleToItsEnd) {
    const std::string script = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/launch.txt";
    const auto r = rostrava("run --script '" + script + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("[warning]"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(script + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" commands ran to the end\n"), std::string::npos) << r.err;
}

// A failed expect line ends the run with status 1, so the status check below covers the scene,
// shown and hidden expectations in the script.
TEST(RostravaBinary, OnItsDefaultsAPracticeRoomPassesItsConnectivityCheckAndTakesGaze) {
    const auto r = rostrava("run",
                            "press select_headset_canvas\n"
                            "press load_main_menu_cardboard\n"
                            "wait 0.5\n"
                            "press open_interview\n"
                            "wait 1\n"
                            "expect scene interview_room\n"
                            "expect shown StartRecording\n"
                            "expect hidden close_no_internet\n"
                            "press button_start\n"
                            "gaze eye_contact_obj\n"
                            "wait 1\n"
                            "gaze-off\n"
                            "press button_end\n"
                            "expect hidden eye_contact_obj\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

// The simulated server holds no learning platform, so the usage tracker's fetch of the new
// user's totals is answered 404 and logged as a warning; nothing else may be.
TEST(RostravaBinary, RunsTheStandaloneIdentityExampleOnTheSimulatedServer) {
    const std::string examples = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/";
    const std::string script = examples + "standalone_identity.txt";
    const auto r = rostrava("run --build standalone --device daydream --config '" + examples +
                            "client_domains.json' --script '" + script + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    // Comparing the whole of standard error rejects even one extra log line. The 37 must follow
    // the number of commands in the example.
    EXPECT_EQ(r.err, "[warning] HTTP/1.1 404 Not Found\n" + script + ": 37 commands ran to the end\n");
}

// The README's command line for the sales audience: the clients slump as quiet blocks add up.
TEST(RostravaBinary, RunsTheSalesAudienceExampleToTheSecondSlump) {
    const std::string script = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/sales_audience.txt";
    const auto r = rostrava("run --setting user_email=speaker@rostrava.example --seed 1 --script '" + script + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(script + ": 19 commands ran to the end\n"), std::string::npos) << r.err;
    // One search string spans the name, the parameter and the first state, so all three must
    // belong to the same client. It includes the dump's line breaks and indentation, so a change
    // of layout breaks it too.
    const auto client = r.out.find("\"name\": \"male16_Rigmo\",\n   \"parameters\": {\n    \"SitAnimID\": 2\n   },\n   \"states\": [\n    \"slump2\"");
    EXPECT_NE(client, std::string::npos) << r.out.substr(0, 2000);
}

// The seed chooses every draw: the same seed repeats a run's audience, another one changes it.
TEST(RostravaBinary, TheSeedRepeatsOrChangesTheAudiencesPicks) {
    const std::string script = "press select_headset_canvas\npress load_main_menu_cardboard\nwait 0.5\npress open_conference\nwait 6\ndump\n";
    // Cuts the dump from "animators" up to the first "settings", so differences elsewhere in it
    // don't affect the comparison. The dump must hold both, in that order.
    auto animators = [&](const char* seed) {
        const auto r = rostrava(std::string("run --seed ") + seed, script);
        EXPECT_EQ(r.status, 0) << r.err;
        const auto at = r.out.find("\"animators\"");
        return r.out.substr(at, r.out.find("\"settings\"") - at);
    };
    const std::string first = animators("7");
    // Shows that the cut really holds the audience; otherwise two equal but empty extracts would
    // satisfy the next check.
    EXPECT_NE(first.find("audience24"), std::string::npos);
    EXPECT_EQ(animators("7"), first);
    EXPECT_NE(animators("8"), first);
}

}  // namespace
