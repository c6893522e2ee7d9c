// A disk that fills up while settings, a download or a recording are written: the earlier file
// stays whole, the failure is logged, and nothing half-written stays behind.
#include <gtest/gtest.h>

#include "tests/app/resources/resource_fixture.h"
#include "tests/faults/full_disk.h"
#include "tests/speech/speech_room.h"

namespace {

using resources_test::read;
using resources_test::write;

// Gives each test an empty folder and clears it afterwards. The process id keeps test processes
// running side by side apart. The path is fixed when the fixture is made, so a child forked from
// the test works in the same folder as its parent.
class DiskFull : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove_all(root); }
    void TearDown() override { std::filesystem::remove_all(root); }

    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("rostrava-disk-full-" + std::to_string(::getpid()));
    const std::filesystem::path data = root / "data";
};

TEST_F(DiskFull, SettingsKeepTheEarlierFile) {
    {
        drive::Driver d({.data_folder = root});
        d.settings().set_string("user_email", "ana@example.org");
        d.run_frames(1);
    }
    const std::string before = read(data / "settings.json");
    ASSERT_NE(before.find("ana@example.org"), std::string::npos);
    // The size limit holds for the whole process, so it is set in a child and the parent can still
    // write. The room left is the old file plus 64 bytes, and a value of 64 KiB cannot fit. The
    // child exits with 0 either way; the pattern on its standard error proves that the failure was
    // logged.
    EXPECT_EXIT(
        {
            drive::Driver d({.data_folder = root});
            faults::fill_disk_after(before.size() + 64);
            d.settings().set_string("user_email", std::string(64 * 1024, 'n'));
            d.run_frames(1);
            faults::report_errors_and_exit(d);
        },
        ::testing::ExitedWithCode(0), "logged: Stored settings could not be written");
    EXPECT_EQ(read(data / "settings.json"), before);
    EXPECT_EQ(faults::half_written_in(data), std::vector<std::string>{});
    // A new driver in the parent, which has no limit, must load the old file as if the failed
    // write had never happened.
    drive::Driver after({.data_folder = root});
    EXPECT_EQ(after.settings().get_string("user_email"), "ana@example.org");
    EXPECT_TRUE(after.errors().empty());
}

TEST_F(DiskFull, ADownloadKeepsTheEarlierFile) {
    write(data / "downloaded_notes.txt", "the notes of an earlier download");
    // The frame before the limit lets the identity reach the disk first. Then 16 KiB are allowed
    // for a reply of 256 KiB, so the write breaks off part-way through.
    EXPECT_EXIT(
        {
            drive::Driver d({.data_folder = root});
            resources_test::store_identity(d);
            d.web().on_post("/resources/notes", web::sim::Response::text(std::string(256 * 1024, 'x')));
            d.run_frames(1);
            faults::fill_disk_after(16 * 1024);
            d.load("main_room_1");
            d.run_for(2);
            faults::report_errors_and_exit(d);
        },
        ::testing::ExitedWithCode(0), "logged: cannot write .*downloaded_notes.txt");
    EXPECT_EQ(read(data / "downloaded_notes.txt"), "the notes of an earlier download");
    EXPECT_EQ(faults::half_written_in(data), std::vector<std::string>{});
}

TEST_F(DiskFull, ARecordingIsNotSavedAndLeavesNoFile) {
    // An EXPECT that fails in the child would not fail the parent, so each check has its own exit
    // code: 1 for the wrong message, 2 for a leftover file, 3 for an upload that was sent all the
    // same. The limit comes after the recording is made and named, so that only the save meets it.
    EXPECT_EXIT(
        {
            speech_test::SpeechRoom room;
            room.d.mic().feed_signal([](double) { return 0.25f; });
            room.speak_for(1.2f);
            room.stop_and_settle();
            room.show_statistics();
            room.d.press("save_audio_button");
            room.d.press("rename_audio_keyboard_0");
            faults::fill_disk_after(1024);
            room.d.press("upload_save_audio_0");
            room.d.run_for(0.5f);
            if (room.d.text("audio_save_upload_text") != "Error saving speech.") std::_Exit(1);
            if (!faults::half_written_in(room.d.data_folder()).empty()) std::_Exit(2);
            if (!room.d.web().requests_to("/resources/voice_recording").empty()) std::_Exit(3);
            faults::report_errors_and_exit(room.d);
        },
        ::testing::ExitedWithCode(0), "logged: audio file .*user_voice_temp.wav");
}

}  // namespace
