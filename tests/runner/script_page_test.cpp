// The script's PDF viewer commands: `page` writes the current page out as a PNG file, `expect
// page` checks which page is shown, and `dump` lists each shown viewer.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/pdf_viewer.h"
#include "drive/script.h"
#include "tests/platform/pdf_files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Checks the script commands that deal with PDF viewers by running short scripts against a viewer
// placed in a fixture scene. Exported images are decoded here with a small PNG reader built on
// zlib, independent of the code that wrote them, and compared with the viewer's own pixels.
// Commands that must fail are judged by the text of the exception they raise, and the dump by
// parsing the runner's output as JSON.
std::uint32_t u32_at(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// What a PNG of this writer holds: size and the RGBA rows, read back chunk by chunk.
struct Png {
    std::uint32_t width = 0, height = 0;
    Bytes rgba;
};

// Checks each chunk's checksum while walking the file, gathers the compressed image data, inflates
// it in one go and drops the filter byte before each row. It handles just the format asserted
// below: 8 bits a channel, RGBA, unfiltered rows.
Png read_png(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const Bytes b{std::istreambuf_iterator<char>(in), {}};
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(b.size() > 8 && std::equal(signature.begin(), signature.end(), b.begin()));
    Png png;
    Bytes deflated;
    // A chunk has 12 bytes besides its data: length, type and checksum, 4 each. The loop stops
    // when not even an empty chunk would fit.
    for (std::size_t at = 8; at + 12 <= b.size();) {
        const std::uint32_t length = u32_at(b, at);
        const std::string type(b.begin() + static_cast<std::ptrdiff_t>(at + 4), b.begin() + static_cast<std::ptrdiff_t>(at + 8));
        const auto data = b.begin() + static_cast<std::ptrdiff_t>(at + 8);
        // The checksum covers the type and the data but not the length field, hence the start at
        // +4 and the 4 extra bytes.
        const auto crc = crc32(0L, b.data() + at + 4, length + 4);
        EXPECT_EQ(u32_at(b, at + 8 + length), crc) << type;
        if (type == "IHDR") {
            png.width = u32_at(b, at + 8);
            png.height = u32_at(b, at + 12);
            EXPECT_EQ(b[at + 16], 8);   // bits a channel
            EXPECT_EQ(b[at + 17], 6);   // RGBA
        }
        // Image data may be split over several chunks that form a single zlib stream, so they are
        // joined before inflating.
        if (type == "IDAT") deflated.insert(deflated.end(), data, data + length);
        at += 12 + length;
    }
    const std::size_t row = png.width * 4;
    // Each row is one filter byte followed by its pixels. An image 2 wide and 3 high has rows of 8
    // bytes and 27 bytes in total, and the pixels of row 1 start at offset 10.
    Bytes raw((row + 1) * png.height);
    uLongf size = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &size, deflated.data(), deflated.size()), Z_OK);
    EXPECT_EQ(size, raw.size());
    for (std::size_t y = 0; y < png.height; ++y) {
        // Filter 0 means the bytes are stored as they are, so the row can be copied without
        // undoing a prediction.
        EXPECT_EQ(raw[y * (row + 1)], 0) << "filter byte of row " << y;
        const auto start = raw.begin() + static_cast<std::ptrdiff_t>(y * (row + 1) + 1);
        png.rgba.insert(png.rgba.end(), start, start + static_cast<std::ptrdiff_t>(row));
    }
    return png;
}

class ScriptPage : public ::testing::Test {
protected:
    drive::Driver d;
    std::ostringstream out;
    // Holds on to the driver and the stream, so it must be declared after both.
    drive::ScriptRunner runner{d, out};

    // Sets the file in the setup callback, then runs a frame before handing the viewer to the
    // test.
    engine::PdfViewer& viewer_of(const fs::path& pdf) {
        auto& v = d.load_fixture<engine::PdfViewer>("slides", [&](engine::PdfViewer& v) {
            v.file_source = engine::PdfFileSource::local_path;
            v.file_path = pdf.string();
        });
        d.run_frames(1);
        return v;
    }
    // Returns the message of a failed script. A script that succeeds gives a text containing none
    // of the phrases the tests look for, so an unexpected success fails the test too.
    std::string failure(const std::string& script) {
        try {
            runner.run(drive::parse_script(script));
        } catch (const drive::ScriptFailure& f) {
            return f.what();
        }
        return "(no failure)";
    }
};

TEST_F(ScriptPage, WritesTheViewersCurrentPageAsPng) {
    const fs::path pdf = d.data_folder() / "three.pdf";
    pdf_test::write_file(pdf, pdf_test::pdf_text(3));
    engine::PdfViewer& v = viewer_of(pdf);
    // Moving off the first page tells an export of the current page from one that always writes
    // the first.
    v.next_page();
    const fs::path png_file = d.data_folder() / "page.png";

    runner.run(drive::parse_script("page slides " + png_file.string() + "\n"));

    const auto shown = v.page_image();
    ASSERT_TRUE(shown);
    const Png png = read_png(png_file);
    EXPECT_EQ(png.width, static_cast<std::uint32_t>(shown->width));
    EXPECT_EQ(png.height, static_cast<std::uint32_t>(shown->height));
    EXPECT_EQ(png.rgba, shown->rgba);
    // No partial file may be left beside the finished one.
    EXPECT_FALSE(fs::exists(png_file.string() + ".part"));
}

TEST_F(ScriptPage, ReachingNoPageIsAFailure) {
    const fs::path broken = d.data_folder() / "broken.pdf";
    pdf_test::write_file(broken, "%PDF-1.4\nnot really");
    viewer_of(broken);
    d.load_fixture<engine::Text>("title");
    const fs::path png_file = d.data_folder() / "page.png";
    struct Case {
        std::string name;
        const char* seen;
    };
    // In order: no such object, an object of another type, and a viewer whose file could not be
    // read as a PDF.
    const Case cases[] = {
        {"nowhere", "no shown object"},
        {"title", "\"title\" is not a PDF viewer"},
        {"slides", "\"slides\" shows no page"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(failure("page " + c.name + " " + png_file.string() + "\n").find(c.seen), std::string::npos) << c.name;
        EXPECT_FALSE(fs::exists(png_file)) << c.name;
    }
}

// Pages count from 1, as a member reading the slides counts them.
TEST_F(ScriptPage, ExpectPageAndTheDumpReadTheViewersPage) {
    const fs::path pdf = d.data_folder() / "three.pdf";
    pdf_test::write_file(pdf, pdf_test::pdf_text(3));
    engine::PdfViewer& v = viewer_of(pdf);
    v.next_page();
    d.load_fixture<engine::Text>("title");
    // The dump is reached only if the expectation holds, and the output must be nothing but the
    // dump's JSON for the parse below to succeed.
    runner.run(drive::parse_script("expect page slides 2\ndump\n"));
    const auto state = nlohmann::json::parse(out.str());
    // The text object is in the scene as well, so a size of one shows that only viewers are
    // listed.
    ASSERT_EQ(state["pdf_viewers"].size(), 1u);
    EXPECT_EQ(state["pdf_viewers"][0], (nlohmann::json{{"name", "slides"}, {"file", pdf.string()}, {"page", 2}, {"pages", 3}}));
    struct Case {
        std::string line;
        const char* seen;
    };
    const Case cases[] = {
        {"expect page slides 3", "it shows page 2 of 3"},
        {"expect page nowhere 1", "no shown object"},
        {"expect page title 1", "\"title\" is not a PDF viewer"},
        {"expect page slides two", "not a whole number"},
    };
    for (const Case& c : cases) EXPECT_NE(failure(c.line + "\n").find(c.seen), std::string::npos) << c.line;
}

TEST_F(ScriptPage, AViewerWithoutADocumentShowsNoPage) {
    const fs::path broken = d.data_folder() / "broken.pdf";
    pdf_test::write_file(broken, "%PDF-1.4\nnot really");
    viewer_of(broken);
    EXPECT_NE(failure("expect page slides 1\n").find("\"slides\" shows no document"), std::string::npos);
    runner.run(drive::parse_script("dump\n"));
    const auto state = nlohmann::json::parse(out.str());
    // Pages count from 1, so 0 cannot be mistaken for a real page.
    EXPECT_EQ(state["pdf_viewers"][0]["page"], 0);
    EXPECT_EQ(state["pdf_viewers"][0]["pages"], 0);
}

}  // namespace
