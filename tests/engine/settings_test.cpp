/*
 * Drives the settings store through a driver with its data folder on disk, and checks what reaches
 * settings.json and what comes back. Setters change the values in memory and the end of a frame
 * writes them, so a test that wants a file runs a frame before it looks. Reloading is tested with
 * a second driver on the same folder. A file with broken JSON or a number out of range is kept
 * under another name, and the store goes on without its contents.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/settings.h"
#include "drive/driver.h"

namespace {

// Gives a path and does not create it, so tests that plant a file make the folders themselves. The
// seed is 0 unless the tests are shuffled, so the same path comes up run after run and leftovers
// must go first.
std::filesystem::path temp_root(const char* tag) {
    auto p = std::filesystem::temp_directory_path() / (std::string("rostrava-settings-") + tag + "-" +
                                                       std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(p);
    return p;
}

TEST(Settings, SurviveARestart) {
    const auto root = temp_root("restart");
    {
        // The block ends this driver before the next one opens the folder, so the values checked
        // below can come only from disk.
        drive::Driver d({.data_folder = root});
        d.settings().set_int("presentation_num", 3);
        d.settings().set_float("speed", 1.5f);
        d.settings().set_string("user_email", "a+b@example.com");
        d.settings().set_string_array("business_code_string", {"abpubx", "", "", "", "", "", ""});
        d.run_frames(1);
    }
    drive::Driver d({.data_folder = root});
    EXPECT_EQ(d.settings().get_int("presentation_num"), 3);
    EXPECT_EQ(d.settings().get_float("speed"), 1.5f);
    EXPECT_EQ(d.settings().get_string("user_email"), "a+b@example.com");
    EXPECT_EQ(d.settings().get_string_array("business_code_string", 7)[0], "abpubx");
    EXPECT_TRUE(d.settings().has("business_code_string"));
    std::filesystem::remove_all(root);
}

TEST(Settings, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const auto root = temp_root("damaged");
    std::filesystem::create_directories(root / "data");
    // Two braces stay open, so even the readable user_email must not be taken. The temporary
    // stream closes at the end of the statement, before the driver reads the file.
    std::ofstream(root / "data" / "settings.json") << "{\"user_email\": {\"string\": \"x\"";
    drive::Driver d({.data_folder = root});
    EXPECT_FALSE(d.settings().has("user_email"));
    EXPECT_EQ(d.errors().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(root / "data" / "settings.json.damaged-1"));
    d.settings().set_int("k", 1);
    d.run_frames(1);
    EXPECT_TRUE(std::filesystem::exists(root / "data" / "settings.json"));
    std::filesystem::remove_all(root);
}

TEST(Settings, AStoredFloatBeyondTheFloatRangeIsDamage) {
    // 1e300 fits a double but not a float; -3.5e38 lies just past the lowest float, about -3.4e38.
    for (const char* number : {"1e300", "-3.5e38"}) {
        SCOPED_TRACE(number);
        const auto root = temp_root("float-range");
        std::filesystem::create_directories(root / "data");
        std::ofstream(root / "data" / "settings.json")
            << "{\"speed\": {\"float\": " << number << "}, \"user_email\": {\"string\": \"a@b.c\"}}";
        {
            drive::Driver d({.data_folder = root});
            EXPECT_FALSE(d.settings().has("speed"));
            EXPECT_EQ(d.errors().size(), 1u);
            EXPECT_TRUE(std::filesystem::exists(root / "data" / "settings.json.damaged-1"));
            d.settings().set_string("user_email", "a@b.c");
            d.run_frames(1);
        }
        // Reads the file written by the frame above; had the bad number stayed in it, this driver
        // would log an error as well.
        drive::Driver restarted({.data_folder = root});
        EXPECT_EQ(restarted.settings().get_string("user_email"), "a@b.c");
        EXPECT_TRUE(restarted.errors().empty());
        std::filesystem::remove_all(root);
    }
}

TEST(Settings, MissingOrOtherTypeReadsAsDefaultAndDeletesWork) {
    drive::Driver d;
    auto& s = d.settings();
    EXPECT_EQ(s.get_int("absent"), 0);
    EXPECT_EQ(s.get_string("absent"), "");
    s.set_string("k", "text");
    // The key exists but holds a string: reading it as another type gives the default, not a
    // conversion.
    EXPECT_EQ(s.get_int("k"), 0);
    s.set_string_array("arr", {"a"});
    // One string is stored and three are asked for, so the last two are filled with empty strings.
    EXPECT_EQ(s.get_string_array("arr", 3), (std::vector<std::string>{"a", "", ""}));
    s.remove("arr");
    EXPECT_FALSE(s.has("arr"));
    s.remove_all();
    EXPECT_FALSE(s.has("k"));
}

TEST(Settings, WrittenOnlyAtTheEndOfAFrameThatChangedThem) {
    drive::Driver d;
    const auto file = d.settings().file();
    d.settings().set_int("n", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    d.run_frames(1);
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto stamp = std::filesystem::last_write_time(file);
    d.settings().set_int("n", 1);  // no change
    // Setting the value already held does not mark the store as changed, so the next frame leaves
    // the file and its write time alone.
    EXPECT_FALSE(d.settings().changed());
    d.run_frames(1);
    EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
}

TEST(Settings, AWholeNumberOutsideThe32BitRangeIsDamage) {
    struct Case {
        const char* stored;
        bool damaged;
    };
    // Both 32-bit limits are tried, each with the value one past it. 18446744073709551615 is 2^64
    // - 1, which would turn into -1 if it were simply cut to 32 bits.
    const Case cases[] = {
        {"99999999999", true},          {"2147483648", true},  {"-2147483649", true},
        {"18446744073709551615", true}, {"2147483647", false}, {"-2147483648", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto root = temp_root("range");
        std::filesystem::create_directories(root / "data");
        std::ofstream(root / "data" / "settings.json") << R"({"user_hesitation": {"int": )" << c.stored << "}}";
        drive::Driver d({.data_folder = root});
        EXPECT_EQ(d.settings().has("user_hesitation"), !c.damaged);
        EXPECT_EQ(std::filesystem::exists(root / "data" / "settings.json.damaged-1"), c.damaged);
        EXPECT_EQ(d.log().contains("Stored settings were damaged"), c.damaged);
        if (!c.damaged) {
            EXPECT_EQ(std::to_string(d.settings().get_int("user_hesitation")), c.stored);
        }
        std::filesystem::remove_all(root);
    }
}

}  // namespace
