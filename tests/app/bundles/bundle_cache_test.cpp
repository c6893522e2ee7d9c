/*
 * Loads bundles through a simulated web host and checks when one comes from the disk cache and
 * when it is transferred again. Most tests go through load_and_wait, which asks for an address and
 * a version and steps the driver's frames until the request is done; the request then tells
 * whether it was transferred, whether it failed, and hands over its bundle. The others load a
 * whole scene and judge by what is shown, logged and requested. The cache is a bundle_cache folder
 * beside the driver's data folder, so a test can damage, edit or block it from outside.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "app/bundles/course_bundles.h"
#include "app/bundles/load_asset_bundle.h"
#include "tests/app/bundles/bundle_fixtures.h"

namespace {

using bundle_test::bundle_address;
using bundle_test::bundle_path;

// Runs frames until the request is done or two seconds have passed. A timeout is not reported
// here: the request comes back unfinished, and a caller that depends on its end has to check
// done() itself.
std::shared_ptr<bundles::BundleRequest> load_and_wait(drive::Driver& d, const std::string& address, int version) {
    auto req = d.bundles().load(address, version);
    EXPECT_FALSE(req->done());   // never in the frame that asks
    d.run_until([&] { return req->done(); }, 2);
    return req;
}

TEST(BundleCache, SameVersionIsNotTransferredAgainAnotherVersionIs) {
    drive::Driver d;
    const std::string address = bundle_address(d, "courses_pub7");
    struct Step {
        int version;
        bool transferred;
    };
    // Version 5 is asked for once more at the end and is transferred again, so storing version 6
    // has displaced it: the cache does not keep both versions of this address. The expected number
    // of transfers runs 1, 1, 2, 2, 3.
    const Step steps[] = {{5, true}, {5, false}, {6, true}, {6, false}, {5, true}};
    std::size_t sent = 0;
    for (const Step& s : steps) {
        auto req = load_and_wait(d, address, s.version);
        ASSERT_TRUE(req->done());
        EXPECT_FALSE(req->failed()) << req->error();
        EXPECT_EQ(req->transferred(), s.transferred) << "version " << s.version;
        if (s.transferred) ++sent;
        // Counted at the simulated host, so that the request's own transferred() flag is checked
        // against what really went out.
        EXPECT_EQ(d.web().count(bundle_path("courses_pub7")), sent);
        // A cached copy ends at full progress too, although nothing was transferred for it.
        EXPECT_EQ(req->progress(), 1.0f);
        ASSERT_NE(req->take(), nullptr);
        EXPECT_EQ(req->take(), nullptr);   // handed over once
    }
}

TEST(BundleCache, ClearingTheCacheTransfersEverythingAgain) {
    drive::Driver d;
    const std::string address = bundle_address(d, "courses_net7");
    load_and_wait(d, address, 5);
    // Proves that the entry was in the cache; without this the transfer after clear_cache would
    // show nothing.
    EXPECT_FALSE(load_and_wait(d, address, 5)->transferred());
    d.bundles().clear_cache();
    EXPECT_TRUE(load_and_wait(d, address, 5)->transferred());
}

TEST(BundleCache, ADamagedCachedCopyIsTransferredAgain) {
    drive::Driver d;
    const std::string address = bundle_address(d, "courses_min4");
    load_and_wait(d, address, 5);
    // Cuts each cached file to half its length while the driver is alive, so the damage has to be
    // noticed by the same run on its next read.
    for (const auto& e : std::filesystem::directory_iterator(d.data_folder().parent_path() / "bundle_cache")) {
        std::filesystem::resize_file(e.path(), std::filesystem::file_size(e.path()) / 2);
    }
    auto again = load_and_wait(d, address, 5);
    EXPECT_TRUE(again->transferred());
    EXPECT_FALSE(again->failed()) << again->error();
    EXPECT_TRUE(d.log().contains("The cached bundle " + address + " is damaged"));
    // The fresh copy has replaced the damaged one, so the damage costs one extra transfer and not
    // one for each load.
    EXPECT_FALSE(load_and_wait(d, address, 5)->transferred());
}

// An edit on disk that still parses, of the same length or not, is caught by the entry's length
// and hash: the next run fetches the bundle again and the room gets its environment.
TEST(BundleCache, ACachedCopyChangedOnDiskIsDroppedAndFetchedAgain) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> edit;
    };
    // The first edit swaps 11 characters for 11, so the length stays the same and the hash has to
    // tell; the 9 skips from the opening quote of the key to the first letter of the value. The
    // second adds a space, which JSON allows after the document, so the text still parses.
    const Case cases[] = {
        {"an object renamed", [](std::string& b) { b.replace(b.find(R"("name": "pub_eye_env")") + 9, 11, "pub_eye_enw"); }},
        {"a byte added", [](std::string& b) { b += ' '; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The random number gives each case its own folder, so cases and parallel runs do not
        // share a cache.
        const auto root = std::filesystem::temp_directory_path() / ("rostrava-cache-edit-" + std::to_string(std::random_device{}()));
        {
            // This driver ends with the block, before its files are edited and before the second
            // driver opens the same folder.
            drive::Driver d({.data_folder = root});
            d.load("pub_eye_contact");
            ASSERT_TRUE(d.run_until([&] { return d.shown("pub_eye_env"); }, 5));
        }
        for (const auto& e : std::filesystem::directory_iterator(root / "bundle_cache")) {
            std::ifstream in(e.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            in.close();
            // Leaves files without the environment alone. The renaming edit needs this: a failed
            // find gives npos, and npos + 9 wraps round to 8, so it would write over unrelated
            // bytes.
            if (bytes.find("pub_eye_env") == std::string::npos) continue;
            c.edit(bytes);
            std::ofstream(e.path(), std::ios::binary | std::ios::trunc) << bytes;
        }
        drive::Driver d({.data_folder = root});
        d.load("pub_eye_contact");
        EXPECT_TRUE(d.run_until([&] { return d.shown("pub_eye_env"); }, 5)) << "the room has its environment";
        EXPECT_TRUE(d.log().contains("since it was fetched); transferring it again")) << "a warning says why it was fetched again";
        // This host belongs to the second driver, so the count covers the second run alone.
        EXPECT_EQ(d.web().count(bundle_path("courses_pub7")), 1u);
        std::filesystem::remove_all(root);
    }
}

TEST(BundleCache, ARejectedTransferIsNeitherCachedNorTaken) {
    drive::Driver d;
    // The text stops inside the assets array, so the transfer itself succeeds and it is the parse
    // that fails.
    bundle_test::serve(d, "courses_qnt5", R"({"format": 1, "name": "courses_qnt5", "assets": [)");
    const std::string address = bundle_address(d, "courses_qnt5");
    auto req = load_and_wait(d, address, 5);
    EXPECT_TRUE(req->failed());
    EXPECT_NE(req->error().find("was rejected: the manifest is not valid JSON"), std::string::npos) << req->error();
    EXPECT_EQ(req->take(), nullptr);
    // The same version goes to the host again, which shows that the rejected text was not stored.
    EXPECT_TRUE(load_and_wait(d, address, 5)->transferred());
}

TEST(BundleCache, ReleasedBundlesLeaveTheirObjectsAndClipsBehind) {
    drive::Driver d;
    d.load("pub_eye_contact");
    ASSERT_TRUE(d.run_until([&] { return d.shown("pub_eye_env"); }, 5));
    // The environment can be shown before the last bundle is let go, so a few frames pass before
    // the live count is read.
    d.run_frames(12);
    EXPECT_EQ(d.bundles().live_bundles(), 0);
    EXPECT_TRUE(d.shown("env_open_office"));
    auto clip = app::load_asset_bundle::arrays(d.rt()).voice_over[0];
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Eye_Contact1");
    EXPECT_GT(clip->samples(), 0);
}

TEST(BundleCache, ACacheThatNeverBecomesReadyIsReportedAndKeepsWaiting) {
    drive::Driver d;
    // A plain file stands where the cache folder belongs, so the folder cannot be made and the
    // cache stays unready.
    std::ofstream(d.data_folder().parent_path() / "bundle_cache") << "in the way";
    d.load("pub_eye_contact");
    // Stops half a second short of the limit. With the 10 s that the message names, the two checks
    // fall at 9.5 s and 10.5 s.
    d.run_for(app::load_asset_bundle::cache_wait_report_seconds - 0.5f);
    EXPECT_EQ(d.log().count("The bundle cache is not ready"), 0u);
    d.run_for(1);
    EXPECT_EQ(d.log().count("The bundle cache is not ready after 10 s; the download of " + bundle_address(d, "courses_pub7") +
                            " keeps waiting"),
              1u);
    // Five more seconds add no second message: the wait is reported once, not repeated while it
    // lasts.
    d.run_for(5);
    EXPECT_EQ(d.log().count("The bundle cache is not ready"), 1u);
    // Only the speech panel's connectivity check went out.
    EXPECT_EQ(d.web().requests().size(), d.web().count(d.rt().config().connectivity_test_url));
    EXPECT_FALSE(d.shown("pub_eye_env"));
}

}  // namespace
