/*
 * Drives a PDF viewer over files written into the driver's data folder and checks paging,
 * reloading and refused files. A Viewer holds the driver and loads the component with its source
 * and path set, then runs one frame before the checks begin. Pages are told apart by the grey
 * level of one rendered pixel, since the generated pages are filled with 0.8, 0.5 and 0.2 in turn.
 * Problems are looked for in the driver's log.
 */
#include "platform/pdf_viewer.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "tests/platform/pdf_files.h"

namespace {

// The viewer pointer is null until open() has run and does not own the component. The grey()
// helper also needs a loaded document, because it reads the page image without a check.
struct Viewer {
    drive::Driver d;
    engine::PdfViewer* viewer = nullptr;

    engine::PdfViewer& open(const std::filesystem::path& file) {
        viewer = &d.load_fixture<engine::PdfViewer>("viewer", [&](engine::PdfViewer& v) {
            v.file_source = engine::PdfFileSource::local_path;
            v.file_path = file.string();
        });
        d.run_frames(1);
        return *viewer;
    }
    // The red channel of the page's top-left pixel: the page's grey level.
    int grey() const { return viewer->page_image()->rgba[0]; }
};

TEST(PdfViewer, TurnsThePagesOfAThreePageDocument) {
    Viewer v;
    const auto file = v.d.data_folder() / "three.pdf";
    pdf_test::write_file(file, pdf_test::pdf_text(3));
    engine::PdfViewer& viewer = v.open(file);

    ASSERT_TRUE(viewer.loaded());
    EXPECT_EQ(viewer.page_count(), 3);
    EXPECT_EQ(viewer.current_page(), 0);
    ASSERT_NE(viewer.page_image(), nullptr);
    // The page is 200 x 100 points, so it is rendered at one pixel per point.
    EXPECT_EQ(viewer.page_image()->width, 200);
    EXPECT_EQ(viewer.page_image()->height, 100);
    EXPECT_EQ(viewer.page_image()->rgba.size(), 200u * 100u * 4u);
    EXPECT_EQ(viewer.page_image()->rgba[3], 255) << "opaque";
    const int first = v.grey();

    // No frame runs between these calls and the checks, so a page turn must update both the number
    // and the image at once.
    viewer.next_page();
    viewer.next_page();
    EXPECT_EQ(viewer.current_page(), 2);
    const int third = v.grey();
    EXPECT_LT(third, first) << "each page is darker than the one before";
    viewer.next_page();
    EXPECT_EQ(viewer.current_page(), 2) << "stops at the last page";
    viewer.previous_page();
    EXPECT_EQ(viewer.current_page(), 1);
    EXPECT_GT(v.grey(), third);
    EXPECT_LT(v.grey(), first);
    // Starting from page 1, the first call reaches page 0 and the second has to be ignored.
    viewer.previous_page();
    viewer.previous_page();
    EXPECT_EQ(viewer.current_page(), 0) << "stops at the first page";
    EXPECT_EQ(v.grey(), first);
    EXPECT_TRUE(v.d.log().entries().empty());
}

TEST(PdfViewer, ADisableFollowedByAnEnableReloadsFromTheCurrentPath) {
    Viewer v;
    const auto three = v.d.data_folder() / "three.pdf";
    const auto two = v.d.data_folder() / "two.pdf";
    pdf_test::write_file(three, pdf_test::pdf_text(3));
    pdf_test::write_file(two, pdf_test::pdf_text(2));
    engine::PdfViewer& viewer = v.open(three);
    // Leaves the first page, so that the return to page 0 after the reload can be seen.
    viewer.next_page();

    viewer.file_path = two.string();
    v.d.run_frames(1);
    EXPECT_EQ(viewer.page_count(), 3) << "a new path alone does not reload";
    viewer.set_enabled(false);
    v.d.run_frames(1);
    viewer.set_enabled(true);
    // Checked before another frame runs: enabling alone must have reloaded the file.
    EXPECT_EQ(viewer.page_count(), 2);
    EXPECT_EQ(viewer.current_page(), 0);

    // The same file rewritten on disk is read again too.
    pdf_test::write_file(two, pdf_test::pdf_text(3));
    viewer.set_enabled(false);
    v.d.run_frames(1);
    viewer.set_enabled(true);
    EXPECT_EQ(viewer.page_count(), 3);
}

TEST(PdfViewer, AFileItCannotShowLeavesItEmptyWithALogLine) {
    struct Case {
        const char* name;
        std::string content;   // empty: no file at all
        const char* reason;
    };
    const std::string whole = pdf_test::pdf_text(3);
    // The cut file keeps only its first 40 bytes and so has no cross-reference table. The one
    // called empty holds a single zero byte, because an empty content here means that no file is
    // written.
    const Case cases[] = {
        {"missing.pdf", "", "no such file"},
        {"text.pdf", "These are speaker notes, not slides.\n", "not a readable PDF document"},
        {"cut.pdf", whole.substr(0, 40), "not a readable PDF document"},
        {"empty.pdf", std::string("\0", 1), "not a readable PDF document"},
        {"locked.pdf", pdf_test::encrypted_pdf_text(), "the document is encrypted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewer v;
        const auto file = v.d.data_folder() / c.name;
        if (!c.content.empty()) pdf_test::write_file(file, c.content);
        engine::PdfViewer& viewer = v.open(file);
        EXPECT_FALSE(viewer.loaded());
        EXPECT_EQ(viewer.page_count(), 0);
        EXPECT_EQ(viewer.page_image(), nullptr);
        // Turning pages with no document loaded must do nothing and leave the page number at 0.
        viewer.next_page();
        viewer.previous_page();
        EXPECT_EQ(viewer.current_page(), 0);
        EXPECT_TRUE(v.d.log().contains("PDF viewer: cannot open " + file.string() + ": " + c.reason));
        EXPECT_TRUE(v.d.errors().empty());
    }
}

TEST(PdfViewer, NoFileSourceOpensNothingAndLogsNothing) {
    Viewer v;
    // Loaded without the setup that open() does, so the file source keeps its default.
    auto& viewer = v.d.load_fixture<engine::PdfViewer>("viewer");
    v.d.run_frames(1);
    EXPECT_FALSE(viewer.loaded());
    EXPECT_TRUE(v.d.log().entries().empty());
}

}  // namespace
