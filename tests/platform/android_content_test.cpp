/*
 * Checks how a document handed over at launch is found, opened and read through the Android
 * service. The fixture puts a 25-byte file in the driver's working directory. Each test launches
 * with it, takes the content address from the launch intent and opens that address as a stream
 * read by absolute position. The failure test then turns on the driver's stall and open faults one
 * after another on the same address.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "drive/driver.h"

namespace {

// Reads the whole content in chunks, as a copy loop would, stopping at the first read without progress.
std::string read_all(engine::ContentStream& s, std::size_t chunk) {
    // The stream must report its size, because the loop dereferences it. Without the break on a
    // zero-byte read, a stalled stream would keep this loop running forever.
    std::string out;
    std::vector<std::uint8_t> buf(chunk);
    for (std::uint64_t pos = 0; pos < *s.size();) {
        const std::size_t n = s.read_at(pos, buf);
        if (n == 0) break;
        out.append(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(n));
        pos += n;
    }
    return out;
}

class AndroidContent : public ::testing::Test {
protected:
    void SetUp() override {
        file = d.working_directory() / "Download" / "deck one.pdf";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "%PDF-1.4 body of the deck";
    }
    drive::Driver d;
    std::filesystem::path file;
    engine::Android& android() { return d.rt().service<engine::Android>(); }
};

TEST_F(AndroidContent, LaunchDocumentIsReadByPosition) {
    EXPECT_EQ(android().launch_intent_data(), std::nullopt) << "launched without a document by default";
    d.android().launch_with_document(file);
    const auto address = android().launch_intent_data();
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(address->rfind("content://", 0), 0u);
    auto stream = android().open_content(*address);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->size(), 25u);
    EXPECT_EQ(read_all(*stream, 4), "%PDF-1.4 body of the deck");
    std::vector<std::uint8_t> tail(100);
    // A read past the end is shortened: from position 20 only 5 of the 25 bytes remain, though the
    // buffer holds 100. At position 25 nothing is left, so the result is 0.
    EXPECT_EQ(stream->read_at(20, tail), 5u);
    EXPECT_EQ(stream->read_at(25, tail), 0u);
}

TEST_F(AndroidContent, InjectedFailures) {
    d.android().launch_with_document(file);
    const std::string address = *android().launch_intent_data();

    d.android().stall_after = 10;
    auto stalled = android().open_content(address);
    ASSERT_NE(stalled, nullptr);
    // Chunks of 4, 4 and 2 bytes reach the stall at 10, and the next read returns 0.
    EXPECT_EQ(read_all(*stalled, 4), "%PDF-1.4 b") << "reads stop making progress";

    d.android().fail_open = true;
    EXPECT_EQ(android().open_content(address), nullptr);
    d.android().fail_open = false;
    EXPECT_EQ(android().open_content("content://elsewhere/x.pdf"), nullptr);
    std::filesystem::remove(file);
    EXPECT_EQ(android().open_content(address), nullptr) << "the backing file is gone";
    // Failed opens count too: one stalled stream, one injected failure, one foreign address and
    // one missing file.
    EXPECT_EQ(d.android().content_opens, 4);
}

}  // namespace
