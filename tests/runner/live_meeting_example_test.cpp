// The README's live meeting: the room server and three `rostrava run` processes, the host's
// script and the member's script twice, each with a data folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <random>

#include "drive/script.h"
#include "tests/platform/rooms/child_process.h"
#include "tests/runner/binary_run.h"

namespace {

namespace fs = std::filesystem;
using runner_test::BinaryOutcome;
using runner_test::read_file;

// Plays one meeting with real processes: a room server, a host and two members, each run started
// on its own thread and collected through a future. The members' scripts are copies with a seat
// check added, written to a temporary folder that also holds the shared configuration and the data
// folders. Runs are started one by one, each after the server has reported the previous arrival,
// because the expected seats belong to particular people. The outcomes are collected before the
// server's output is checked and the folder removed.
const std::string examples = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/";

struct Person {
    const char* name;
    const char* email;
    const char* seat_camera;   // its camera rig in the first live room ("X Y Z")
};

// The member's script with a check of its own seat before it waits for the host to leave.
std::string member_script_seated_at(const Person& p, const fs::path& folder) {
    std::string text = read_file(examples + "live_meeting_member.txt");
    const std::string before = "wait-for hidden AvatarUser1";
    // The check goes in before the first occurrence of the marker. If the script no longer holds
    // the marker, `find` gives npos and `insert` throws, so the test fails instead of running
    // without the check.
    text.insert(text.find(before), "expect position CameraRig " + std::string(p.seat_camera) + "\n");
    const fs::path path = folder / (std::string(p.name) + ".txt");
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed out.
    std::ofstream(path) << text;
    return path.string();
}

// Starts the executable at once on a thread of its own. The argument string is copied into the
// lambda because the thread outlives this call.
std::future<BinaryOutcome> run(const Person& p, const fs::path& folder, const std::string& script) {
    const std::string args = "run --build standalone --device daydream --config '" + (folder / "rooms.json").string() +
                             "' --data '" + (folder / p.name).string() + "' --setting user_entered_name_voip=" + p.name +
                             " --setting user_email=" + p.email + " --script '" + script + "'";
    return std::async(std::launch::async, [args] { return runner_test::rostrava(args); });
}

void expect_ran_to_its_end(const BinaryOutcome& r, const std::string& script) {
    // The count is taken from the script as it was run, so for a member it includes the inserted
    // seat check.
    const auto commands = drive::parse_script(read_file(script)).size();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(script + ": " + std::to_string(commands) + " commands ran to the end\n"), std::string::npos)
        << r.err;
}

TEST(SlowLiveMeetingExample, TheHostAndTwoMembersMeetSeatedAndNamedOnTheRoomServer) {
    rooms_test::RoomServer server(300);
    ASSERT_TRUE(server.ready()) << "the room server did not start (run scripts/setup for its packages)";
    const fs::path folder = fs::temp_directory_path() / ("rostrava-meeting-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    std::ofstream(folder / "rooms.json") << R"({"room_service_url": ")" << server.url() << R"("})";

    const Person host{"Ana", "ana@rostrava.example", "0.023 0.1185 -0.214"};
    const Person bo{"Bo", "bo@rostrava.example", "0.155 0.1185 1.779"};
    const Person cy{"Cy", "cy@rostrava.example", "-1.733 0.1185 0.105"};
    const std::string host_script = examples + "live_meeting_host.txt";
    const std::string bo_script = member_script_seated_at(bo, folder), cy_script = member_script_seated_at(cy, folder);

    auto host_run = run(host, folder, host_script);
    ASSERT_TRUE(server.process().wait_for_line("created rostrava-demo", std::chrono::seconds(60)));
    auto bo_run = run(bo, folder, bo_script);
    // Cy starts only after Bo holds actor number 2, which leaves number 3 for Cy as checked at the
    // end.
    ASSERT_TRUE(server.process().wait_for_line("joined rostrava-demo actor 2", std::chrono::seconds(60)));
    auto cy_run = run(cy, folder, cy_script);

    expect_ran_to_its_end(host_run.get(), host_script);
    expect_ran_to_its_end(bo_run.get(), bo_script);
    expect_ran_to_its_end(cy_run.get(), cy_script);
    EXPECT_TRUE(server.process().printed("scene rostrava-demo voip_room1"));
    EXPECT_TRUE(server.process().printed("joined rostrava-demo actor 3"));
    fs::remove_all(folder);
}

}  // namespace
