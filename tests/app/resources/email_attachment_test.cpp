/*
 * Tests the import of a PDF with which the application was launched. The document is written to
 * the working directory and announced to the simulated Android side before a scene is loaded, and
 * the import runs in the frames that follow. The tests then check the copied file, the
 * email_attachment_num counter, the selected deck in presentation_num and that the data folder
 * holds nothing unexpected.
 */
#include <gtest/gtest.h>

#include "app/resources/email_attachment_android.h"
#include "tests/app/resources/resource_fixture.h"

namespace {

using namespace resources_test;

// The header takes 9 bytes and letters from a to z repeat until the size is reached, so lost or
// cut content shows up in a comparison. A size below 9 still yields the whole header.
std::string pdf_of_size(std::size_t n) {
    std::string s = "%PDF-1.7\n";
    for (std::size_t i = 0; s.size() < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

// Despite its name it does not filter by extension: whatever lies in the folder except the
// settings file is returned, so a partial or temporary file makes the comparison fail.
std::vector<std::string> pdfs_and_leftovers(drive::Driver& d) {
    auto names = names_in(d.data_folder());
    std::erase(names, "settings.json");
    return names;
}

TEST(DocumentImport, CopiesAPdfOpenedWithTheApplicationAsTheNextDeck) {
    drive::Driver d;
    write(d.data_folder() / "downloaded_slides1.pdf", "%PDF- deck one");
    const std::string document = pdf_of_size(200 * 1024 + 7);   // more than one transfer
    write(d.working_directory() / "Minutes.pdf", document);
    d.android().launch_with_document(d.working_directory() / "Minutes.pdf");
    d.load("main_room_1");
    d.run_frames(2);
    EXPECT_EQ(read(d.data_folder() / "email-attachment1.pdf"), document);
    EXPECT_EQ(d.settings().get_int("email_attachment_num"), 1);
    // In the listing downloaded_slides1.pdf has index 0 and the imported deck index 1.
    EXPECT_EQ(d.settings().get_int("presentation_num", -1), 1) << "its place in the deck listing";
    // The import keeps its own file name for now; renumbering is left to the next opening of the
    // main room.
    EXPECT_EQ(pdfs_and_leftovers(d), (std::vector<std::string>{"downloaded_slides1.pdf", "email-attachment1.pdf"}));
}

TEST(DocumentImport, RefusesWhatIsNoWholePdfAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::string document;
        std::optional<std::uint64_t> stall_after;
        bool fail_open;
        const char* log;
    };
    // The web page does contain the signature, but not at its start, so searching for it anywhere
    // would wrongly accept the page. The stalled transfer stops after 70000 of 100000 bytes, well
    // past a valid signature, so what was already copied must be removed too.
    const Case cases[] = {
        {"a web page", "<html><body>%PDF-</body></html>", {}, false, "Import refused: the document is not a PDF"},
        {"shorter than the signature", "%PD", {}, false, "Import refused: the document is not a PDF"},
        {"empty", "", {}, false, "Import refused: the document is not a PDF"},
        {"a transfer that stalls", pdf_of_size(100000), 70000, false, "Import refused: the transfer made no progress at"},
        {"content that cannot be opened", pdf_of_size(100), {}, true, "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drive::Driver d;
        // Both settings start with known values, so a refusal that advanced the counter or moved
        // the selection would be seen.
        d.settings().set_int("email_attachment_num", 4);
        d.settings().set_int("presentation_num", 0);
        write(d.data_folder() / "downloaded_slides1.pdf", "%PDF- deck one");
        write(d.working_directory() / "doc.pdf", c.document);
        d.android().launch_with_document(d.working_directory() / "doc.pdf");
        d.android().stall_after = c.stall_after;
        d.android().fail_open = c.fail_open;
        d.load("main_room_1");
        d.run_frames(2);
        EXPECT_TRUE(d.log().contains(c.log));
        EXPECT_EQ(pdfs_and_leftovers(d), std::vector<std::string>{"downloaded_slides1.pdf"});
        EXPECT_EQ(d.settings().get_int("email_attachment_num"), 4) << "no number is used up";
        EXPECT_EQ(d.settings().get_int("presentation_num"), 0);
    }
}

TEST(DocumentImport, ImportsTheLaunchDocumentOncePerRun) {
    drive::Driver d;
    write(d.working_directory() / "doc.pdf", pdf_of_size(500));
    d.android().launch_with_document(d.working_directory() / "doc.pdf");
    d.load("main_room_1");
    d.run_frames(2);
    d.load("stats_room");
    // Opening the main room again must not import again. It does renumber the decks, so the
    // imported email-attachment1.pdf ends up as downloaded_slides1.pdf.
    d.load("main_room_1");
    d.run_frames(2);
    EXPECT_EQ(d.android().content_opens, 1);
    EXPECT_EQ(d.settings().get_int("email_attachment_num"), 1);
    EXPECT_EQ(pdfs_and_leftovers(d), std::vector<std::string>{"downloaded_slides1.pdf"})
        << "the second main room renumbered the one import";
}

TEST(DocumentImport, NeverReplacesADeckWhoseNumberWasFreedByAReset) {
    drive::Driver d;
    write(d.data_folder() / "email-attachment1.pdf", "%PDF- kept");
    write(d.working_directory() / "doc.pdf", pdf_of_size(50));
    d.android().launch_with_document(d.working_directory() / "doc.pdf");
    // Only the import component is loaded. The main room would also renumber the existing deck and
    // hide whether the import had avoided its name.
    d.load_fixture<resources::email_attachment_android>("email_attachment_android");
    d.run_frames(2);
    EXPECT_EQ(read(d.data_folder() / "email-attachment1.pdf"), "%PDF- kept");
    EXPECT_EQ(read(d.data_folder() / "email-attachment2.pdf"), pdf_of_size(50));
    // No counter is stored at the start, so the first candidate is 1. That file exists, so the
    // import goes on to 2 and stores the number it really used.
    EXPECT_EQ(d.settings().get_int("email_attachment_num"), 2);
}

TEST(DocumentImport, ALaunchWithoutADocumentChangesNothing) {
    drive::Driver d;
    d.load("main_room_1");
    d.run_frames(2);
    // The counter must not even be created, which a comparison with 0 could not tell.
    EXPECT_FALSE(d.settings().has("email_attachment_num"));
    EXPECT_TRUE(pdfs_and_leftovers(d).empty());
    EXPECT_EQ(d.android().content_opens, 0);
}

}  // namespace
