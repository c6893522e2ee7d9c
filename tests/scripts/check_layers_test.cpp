// scripts/check-layers on small trees of its own: a tree that keeps to the layers passes, and an
// include against them fails with one line that names the file and the include.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The path is relative to the root of the tree; the text is the whole content of the file.
struct Source {
    std::string path, text;
};

// The engine behind a platform header, a back-end on the engine, components on the platform
// headers (one with a header beside it), a lesson on the course machinery, a scene on them all,
// and a test that may use everything.
const std::vector<Source> along_the_layers = {
    {"platform/scene.h", "#pragma once\n#include \"platform/runtime/object.h\"\n"},
    {"platform/runtime/object.h", "#pragma once\n#include <memory>\n"},
    {"platform/runtime/object.cpp", "#include \"platform/runtime/object.h\"\n#include \"platform/scene.h\"\n"},
    {"platform/sim/microphone.h", "#pragma once\n#include \"platform/scene.h\"\n"},
    {"platform/sim/microphone.cpp",
     "#include \"platform/sim/microphone.h\"\n#include \"platform/runtime/object.h\"\n"},
    {"app/ui/tip.h", "#pragma once\n#include \"platform/scene.h\"\n"},
    {"speech/loudness.h", "#pragma once\n#include <vector>\n#include \"platform/scene.h\"\n"},
    {"speech/loudness.cpp", "#include \"loudness.h\"\n"},
    {"course/lesson/steps.h", "#pragma once\n#include <platform/scene.h>\n"},
    {"scenarios/presentation/intro.cpp", "#include \"course/lesson/steps.h\"\n"},
    {"scenes/room.cpp",
     "#include \"app/ui/tip.h\"\n#include \"speech/loudness.h\"\n#include \"course/lesson/steps.h\"\n"},
    {"tests/speech/loudness_test.cpp", "#include \"platform/sim/microphone.h\"\n#include \"app/ui/tip.h\"\n"},
};

// One row is one extra file that breaks the layers, with the exact line expected for it.
struct Violation {
    const char* what;
    Source added;
    const char* offence;   // the line the check prints for it
};

const Violation violations[] = {
    {"a component includes a peer", {"course/slides/deck_list.cpp", "#include \"app/ui/tip.h\"\n"},
     "course/slides/deck_list.cpp: includes \"app/ui/tip.h\" (course may not use app)"},
    {"a component includes the engine core", {"speech/keywords.cpp", "#include \"platform/runtime/object.h\"\n"},
     "speech/keywords.cpp: includes \"platform/runtime/object.h\" (speech may not use engine)"},
    {"a component includes a back-end in angle brackets",
     {"app/ui/tip.cpp", "  #  include <platform/sim/microphone.h>\n"},
     "app/ui/tip.cpp: includes <platform/sim/microphone.h> (app may not use sim)"},
    {"a relative include climbs into a peer", {"speech/stats/awards.cpp", "#include \"../../app/ui/tip.h\"\n"},
     "speech/stats/awards.cpp: includes \"../../app/ui/tip.h\" (speech may not use app)"},
    {"the simulated back-ends include the real ones", {"platform/sim/video.cpp", "#include \"platform/real/curl.h\"\n"},
     "platform/sim/video.cpp: includes \"platform/real/curl.h\" (sim may not use real)"},
    {"a platform header includes a component", {"platform/audio.h", "#include \"speech/loudness.h\"\n"},
     "platform/audio.h: includes \"speech/loudness.h\" (platform may not use speech)"},
    {"the engine includes the scenes", {"platform/runtime/runtime.cpp", "#include \"scenes/room.h\"\n"},
     "platform/runtime/runtime.cpp: includes \"scenes/room.h\" (engine may not use scenes)"},
};

// A source tree on disk that lives as long as the object. It cannot be copied, because the
// destructor of one copy would delete the directory under the other.
class Tree {
public:
    // The random suffix keeps test processes that run at the same time out of each other's
    // directories.
    explicit Tree(const std::vector<Source>& sources)
        : root_(fs::temp_directory_path() / ("rostrava-layers-" + std::to_string(std::random_device{}()))) {
        for (const Source& s : sources) add(s);
    }
    ~Tree() { fs::remove_all(root_); }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    void add(const Source& s) {
        // Creates the missing parents and accepts existing ones, so sources may come in any order.
        fs::create_directories((root_ / s.path).parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // script runs. An existing file of that path is replaced.
        std::ofstream(root_ / s.path) << s.text;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// A status of -1 means that the script could not be started or did not exit by itself; otherwise
// it is the exit code.
struct Outcome {
    int status = -1;
    std::vector<std::string> lines;
};

// Runs the script through the shell and splits its output into lines. The pipe carries standard
// output only, so the report has to be printed there. The quotes keep a path with spaces in one
// argument.
Outcome check_layers(const fs::path& root) {
    const std::string command =
        std::string("'") + ROSTRAVA_SOURCE_DIR + "/scripts/check-layers' '" + root.string() + "'";
    Outcome out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::string text;
    // fgets hands over at most 255 characters at a time, so a longer line comes in pieces. They
    // are joined first and split into lines afterwards.
    for (char buffer[256]; std::fgets(buffer, sizeof buffer, pipe);) text += buffer;
    // Reading has reached the end by now; pclose waits for the script and returns its wait status,
    // from which the exit code must be unpacked.
    const int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.lines.push_back(line);
    return out;
}

TEST(CheckLayers, ATreeAlongTheLayersPasses) {
    const Tree tree(along_the_layers);
    const Outcome out = check_layers(tree.root());
    EXPECT_EQ(out.status, 0);
    ASSERT_EQ(out.lines.size(), 1u);
    // The tree has twelve files, but the one under tests is not counted. The other eleven hold 14
    // includes of our own headers: for example three in scenes/room.cpp, and none in
    // platform/runtime/object.h, whose only include is <memory>.
    EXPECT_EQ(out.lines[0], "check-layers: 11 files, 14 includes of our headers, all along the layers");
}

TEST(CheckLayers, AnIncludeAgainstTheLayersFailsNamingTheFileAndTheInclude) {
    for (const Violation& v : violations) {
        SCOPED_TRACE(v.what);
        Tree tree(along_the_layers);
        tree.add(v.added);
        const Outcome out = check_layers(tree.root());
        EXPECT_EQ(out.status, 1);
        // ASSERT, because the two lines below are read by index.
        ASSERT_EQ(out.lines.size(), 2u);
        EXPECT_EQ(out.lines[0], v.offence);
        // Eleven counted files in the passing tree and the added one make 12.
        EXPECT_EQ(out.lines[1], "check-layers: 1 include(s) against the layers in 12 files");
    }
}

}  // namespace
