// Small faults on bad input, one case each: a data folder that cannot be written, a damaged
// settings file that cannot be set aside, a POST to a local file, a gaze plan with a time that
// is not a number, a PDF page too large to render at its size, a bundle format that wraps round.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "drive/driver.h"
#include "platform/pdf_viewer.h"
#include "platform/runtime/asset_bundles_manifest.h"
#include "platform/web.h"
#include "runner/gaze_plan.h"
#include "tests/platform/pdf_files.h"
#include "tests/runner/cli_run.h"
#include "tests/runner/fixture_app.h"

namespace {

namespace fs = std::filesystem;

// A folder this process cannot write: read-only, and entered without root's override, which
// the tests drop for the scope of the guard when they run as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        if (::geteuid() == 0) dropped_ = ::seteuid(65534) == 0;
    }
    ~ReadOnlyFolder() {
        if (dropped_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    }

private:
    fs::path folder_;
    bool dropped_ = false;
};

class SmallFaults : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("rostrava-small-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "data");
        fs::create_directories(root / "device");
        fs::permissions(root, fs::perms::all);
        fs::permissions(root / "device", fs::perms::all);
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(SmallFaults, EachEndsInItsFailurePathAndSaysWhatHappened) {
    struct Case {
        const char* what;
        std::function<void()> check;
    };
    const engine::SceneRegistry registry = runner_test::fixture_registry();
    const Case cases[] = {
        {"a run whose data folder cannot be written exits 1 and says so",
         [&] {
             ReadOnlyFolder read_only(root / "data");
             const auto r = runner_test::run_cli(registry, {"run", "--data", root.string()}, "press count_press\nframes 3\n");
             EXPECT_EQ(r.status, 1) << r.err;
             EXPECT_EQ(r.err.find("ran to the end"), std::string::npos) << r.err;
             EXPECT_NE(r.err.find("<stdin>: 2 commands ran, but the settings could not be written to the data folder"),
                       std::string::npos)
                 << r.err;
             EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << "one error line, not one a frame: " << r.err;
         }},
        {"a damaged settings file that cannot be set aside is logged as such",
         [&] {
             std::ofstream(root / "data" / "settings.json") << "{ damaged";
             ReadOnlyFolder read_only(root / "data");
             drive::Driver d({.data_folder = root, .registry = &registry});
             ASSERT_EQ(d.errors().size(), 1u);
             EXPECT_NE(d.errors()[0].find("Stored settings were damaged"), std::string::npos) << d.errors()[0];
             EXPECT_NE(d.errors()[0].find("could not be set aside"), std::string::npos) << d.errors()[0];
             EXPECT_EQ(d.errors()[0].find("set aside as"), std::string::npos) << d.errors()[0];
             EXPECT_TRUE(fs::exists(root / "data" / "settings.json"));
         }},
        {"a POST to a file:// address is an error: nothing was sent",
         [&] {
             drive::Driver d({.registry = &registry});
             std::ofstream(d.data_folder() / "notes.txt") << "notes";
             auto& client = d.rt().service<web::Client>();
             const web::Request r = client.post("file://" + (d.data_folder() / "notes.txt").string(), {{"a", "b"}});
             d.run_until([&] { return r.done(); }, 1);
             EXPECT_TRUE(r.failed());
             EXPECT_NE(r.error().find("nothing was sent"), std::string::npos) << r.error();
         }},
        {"a gaze plan refuses times that are not finite",
         [] {
             for (const char* line : {"0 nan", "nan 1", "0 inf", "0 -nan"}) {
                 SCOPED_TRACE(line);
                 EXPECT_THROW(runner::parse_gaze_plan(line), std::invalid_argument);
             }
         }},
        {"a PDF page is rendered scaled down to the pixel cap",
         [&] {
             drive::Driver d({.registry = &registry});
             const fs::path file = d.data_folder() / "poster.pdf";
             pdf_test::write_file(file, pdf_test::pdf_text(1, "", "0 0 8000 4000"));
             auto& viewer = d.load_fixture<engine::PdfViewer>("viewer", [&](engine::PdfViewer& v) {
                 v.file_source = engine::PdfFileSource::local_path;
                 v.file_path = file.string();
             });
             d.run_frames(1);
             ASSERT_NE(viewer.page_image(), nullptr);
             const auto& page = *viewer.page_image();
             EXPECT_LE(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height), engine::max_page_pixels);
             EXPECT_GT(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height), engine::max_page_pixels * 9 / 10);
             EXPECT_NEAR(static_cast<double>(page.width) / page.height, 2.0, 0.01) << "the page keeps its shape";
         }},
        {"a bundle format beyond 32 bits does not wrap round to 1",
         [] {
             for (const char* format : {"4294967297", "18446744073709551617", "1.5", "-4294967295"}) {
                 SCOPED_TRACE(format);
                 const auto r = bundles::parse_manifest(std::string(R"({"format": )") + format + R"(, "name": "b", "assets": []})");
                 EXPECT_EQ(r.manifest, nullptr);
                 EXPECT_NE(r.error.find("format is not 1"), std::string::npos) << r.error;
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check();
    }
}

}  // namespace
