/*
 * Checks the video player against scripted web answers and small MP4 files built byte by byte. The
 * helpers nest boxes into a file whose movie header declares the length; a test registers the file
 * under an address, loads it and runs frames. Opening finishes in a later frame and not inside
 * load, so a state is read only after frames have run. Each PlayerFixture has its own driver and
 * player and counts the calls of on_end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sim/video_backend.h"
#include "platform/video.h"
#include "drive/driver.h"

namespace {

using engine::VideoState;
using web::sim::Response;

// Writes the low n bytes of v, highest first: 1000 in 4 bytes gives 0, 0, 3, 232.
void put_be(std::vector<std::uint8_t>& out, std::uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> box(std::string_view type, const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> out;
    // The size counts the 8 bytes of size and type as well, so a payload of 8 gives 16. The type
    // must be four characters long.
    put_be(out, payload.size() + 8, 4);
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// A movie header of `version` 0 or 1 declaring `duration` in units of 1/`timescale` s.
std::vector<std::uint8_t> mvhd(int version, std::uint32_t timescale, std::uint64_t duration) {
    std::vector<std::uint8_t> p{static_cast<std::uint8_t>(version), 0, 0, 0};
    // Version 1 widens both dates and the duration to 8 bytes, while the time scale stays at 4.
    const int time_size = version == 1 ? 8 : 4;
    put_be(p, 0, time_size);   // created
    put_be(p, 0, time_size);   // modified
    put_be(p, timescale, 4);
    put_be(p, duration, time_size);
    // With these 80 bytes the whole box is 108 bytes long in version 0 and 120 in version 1.
    p.resize(p.size() + 80, 0);   // rate, volume, matrix, next track
    return box("mvhd", p);
}

std::vector<std::uint8_t> mp4(const std::vector<std::uint8_t>& movie_header) {
    auto file = box("ftyp", {'i', 's', 'o', 'm', 0, 0, 2, 0});
    const auto moov = box("moov", movie_header);
    file.insert(file.end(), moov.begin(), moov.end());
    // Filler instead of real media; the length that the tests expect comes from the movie header.
    const auto mdat = box("mdat", std::vector<std::uint8_t>(64, 7));
    file.insert(file.end(), mdat.begin(), mdat.end());
    return file;
}

// A time scale of 1000 makes one unit a millisecond.
std::vector<std::uint8_t> mp4_of_ms(std::uint32_t ms) { return mp4(mvhd(0, 1000, ms)); }

constexpr const char* clip = "https://media.test/clip.mp4";

struct PlayerFixture {
    drive::Driver d;
    engine::VideoPlayer& player = d.load_fixture<engine::VideoPlayer>("player");
    int ends = 0;
    // The callback holds the fixture's address, so a fixture must not be copied or moved.
    PlayerFixture() { player.on_end.push_back([this] { ++ends; }); }
    // The number itself is compared, so reordering the states of the enum fails the test.
    int state() const { return static_cast<int>(player.state()); }
};

TEST(VideoPlayer, MovesThroughTheStatesInTheOrderComponentsRead) {
    PlayerFixture f;
    f.d.web().on_get(clip, Response::bytes(mp4_of_ms(500)));
    f.d.run_frames(1);
    f.player.load(clip);
    EXPECT_EQ(f.state(), 0);                       // not ready
    // One frame lets the open finish; load itself leaves the player not ready.
    f.d.run_frames(1);
    EXPECT_EQ(f.state(), 1);                       // ready
    f.player.play();
    EXPECT_EQ(f.state(), 3);                       // playing
    f.d.run_for(0.25f);
    f.player.pause();
    EXPECT_EQ(f.state(), 4);                       // paused
    EXPECT_EQ(f.player.position_ms(), 250);
    f.player.stop();
    EXPECT_EQ(f.state(), 5);                       // stopped
    EXPECT_EQ(f.player.position_ms(), 0);
    f.player.play();
    // The stop went back to 0, so this covers the full 500 ms and reaches the end.
    f.d.run_for(0.5f);
    EXPECT_EQ(f.state(), 2);                       // end
    // The end state must last, and on_end must not fire again in later frames.
    for (int frame = 0; frame < 20; ++frame) {
        f.d.run_frames(1);
        ASSERT_EQ(f.state(), 2) << "frame " << frame;
    }
    EXPECT_EQ(f.ends, 1);
    EXPECT_EQ(f.player.position_ms(), 500);

    f.player.load(clip);                           // a new video leaves the end state
    EXPECT_EQ(f.state(), 0);
    f.d.run_frames(1);
    EXPECT_EQ(f.state(), 1);

    f.d.web().on_get("https://media.test/gone.mp4", Response::network_failure());
    f.player.load("https://media.test/gone.mp4");
    f.d.run_frames(1);
    EXPECT_EQ(f.state(), 6);                       // error
    // Play does not leave the error state; only the log tells of the failure, and the driver's
    // error list stays empty.
    f.player.play();
    EXPECT_EQ(f.state(), 6);
    EXPECT_TRUE(f.d.log().contains("gone.mp4"));
    EXPECT_TRUE(f.d.errors().empty());
}

TEST(VideoPlayer, TakesTheLengthFromTheMp4HeaderOrTheDefault) {
    auto no_duration = mp4_of_ms(0);
    // 40 bytes keep the 16 of ftyp, the two box headers of 8 each, and 8 bytes of the movie
    // header: its version and creation time. The time scale and the duration are gone.
    no_duration.resize(40);   // the movie header cut short
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::int64_t length_ms;
    };
    // Length is duration over time scale: 1500 / 600 is 2.5 s, and 90000 * 3600 / 90000 is 3600 s.
    // A 32-bit duration with all bits set means unknown. The oversized box claims 256 bytes in a
    // file of 10.
    const Case cases[] = {
        {"version 0 header", mp4(mvhd(0, 600, 1500)), 2500},
        {"version 1 header", mp4(mvhd(1, 90000, 90000ull * 3600)), 3600000},
        {"no movie box", box("ftyp", {'m', 'p', '4', '2'}), 1234},
        {"header cut short", no_duration, 1234},
        {"duration unknown", mp4(mvhd(0, 1000, 0xffffffffu)), 1234},
        {"zero time scale", mp4(mvhd(0, 0, 5000)), 1234},
        {"box larger than the file", {0, 0, 1, 0, 'm', 'o', 'o', 'v', 0, 0}, 1234},
        {"not a video at all", {'h', 'e', 'l', 'l', 'o'}, 1234},
    };
    for (const auto& c : cases) {
        PlayerFixture f;
        // Differs from every declared length, so a result of 1234 can only be the default.
        f.d.video().default_length_ms = 1234;
        f.d.web().on_get(clip, Response::bytes(c.bytes));
        f.player.load(clip);
        f.d.run_frames(1);
        // An unreadable header does not fail the open; the player is ready with the default
        // length.
        EXPECT_EQ(f.player.state(), VideoState::ready) << c.what;
        EXPECT_EQ(f.player.length_ms(), c.length_ms) << c.what;
    }
}

TEST(VideoPlayer, PlayAndSeekAskedBeforeReadyApplyOnceTheVideoIsOpen) {
    PlayerFixture f;
    // The answer takes a second, so the seek and the play below both come before the video is
    // open.
    f.d.web().on_get(clip, Response::bytes(mp4_of_ms(4000)).after_seconds(1));
    f.player.load(clip);
    // Kept until the open and then limited to the length: 9000 becomes 4000, so the play that
    // follows ends at once.
    f.player.seek(9000);
    f.player.play();
    f.d.run_for(0.5f);
    EXPECT_EQ(f.player.state(), VideoState::not_ready);
    f.d.run_until([&] { return f.player.state() != VideoState::not_ready; }, 2);
    EXPECT_EQ(f.player.state(), VideoState::end);   // the seek kept within the video: at its end
    EXPECT_EQ(f.player.position_ms(), 4000);

    f.player.seek(1000);                            // out of the end, held where it was put
    EXPECT_EQ(f.player.state(), VideoState::paused);
    f.player.seek(-50);
    EXPECT_EQ(f.player.position_ms(), 0);
    f.player.play();
    // One second of play from 0, where the negative seek was held.
    f.d.run_for(1);
    EXPECT_EQ(f.player.position_ms(), 1000);
}

TEST(VideoPlayer, AutoPlaysWhenAskedToAndPlaysFromTheStartAfterTheEnd) {
    PlayerFixture f;
    // Set before load, so the player goes from not ready straight to playing.
    f.player.play_on_load = true;
    f.d.web().on_get(clip, Response::bytes(mp4_of_ms(250)));
    f.player.load(clip);
    f.d.run_frames(1);
    EXPECT_EQ(f.player.state(), VideoState::playing);
    f.d.run_for(0.5f);
    EXPECT_EQ(f.player.state(), VideoState::end);
    // Play at the end starts again from 0 and does not stay at 250.
    f.player.play();
    EXPECT_EQ(f.player.state(), VideoState::playing);
    EXPECT_EQ(f.player.position_ms(), 0);
}

TEST(VideoPlayer, OnlyTheLatestVideoCountsAndUnloadEmptiesThePlayer) {
    PlayerFixture f;
    // Fails after one second, when the second video has long been open; the two seconds run below
    // make sure the failure arrives.
    f.d.web().on_get("https://media.test/slow.mp4", Response::network_failure().after_seconds(1));
    f.d.web().on_get(clip, Response::bytes(mp4_of_ms(3000)));
    f.player.load("https://media.test/slow.mp4");
    f.player.load(clip);
    f.d.run_for(2);
    EXPECT_EQ(f.player.state(), VideoState::ready);   // the older video's failure came too late
    EXPECT_EQ(f.player.address(), clip);

    f.player.play();
    f.player.unload();
    EXPECT_EQ(f.player.state(), VideoState::not_ready);
    EXPECT_EQ(f.player.address(), "");
    // Play on an emptied player has no effect, and the frames show that the old video does not
    // come back.
    f.player.play();
    f.d.run_frames(3);
    EXPECT_EQ(f.player.state(), VideoState::not_ready);

    f.player.load(clip);
    f.player.unload();                                // an open still running for an unloaded video
    f.d.run_frames(3);
    EXPECT_EQ(f.player.state(), VideoState::not_ready);
}

TEST(VideoPlayer, LoadsALocalFileThroughItsFileAddress) {
    PlayerFixture f;
    const auto file = f.d.data_folder() / "local.mp4";
    std::filesystem::create_directories(f.d.data_folder());
    const auto bytes = mp4_of_ms(1500);
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before load reads it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    f.player.load("file://" + file.string());
    f.d.run_frames(1);
    EXPECT_EQ(f.player.state(), VideoState::ready);
    EXPECT_EQ(f.player.length_ms(), 1500);
    // A file address is read from disk and sends no web request.
    EXPECT_TRUE(f.d.web().requests().empty());

    // A missing file ends in the same error state as a failed download.
    f.player.load("file://" + (f.d.data_folder() / "missing.mp4").string());
    f.d.run_frames(1);
    EXPECT_EQ(f.player.state(), VideoState::error);
}

}  // namespace
