// Frames no honest client sends: the room and its members go on, and the server logs them.
#include <gtest/gtest.h>

#include "platform/runtime/room_wire.h"
#include "platform/voice_chat.h"
#include "tests/platform/rooms/raw_member.h"
#include "tests/platform/rooms/room_fixture.h"

namespace rooms_test {
namespace {

using rooms::wire::Bytes;
namespace wire = rooms::wire;

// Builds a well-formed data frame from alternating keys and values, so that a case can be wrong in
// its content alone.
template <class... KV>
Bytes data(std::string_view type, const KV&... kv) {
    msgpack::sbuffer b;
    wire::Packer p(b);
    wire::pack_fields(p, kv...);
    return wire::data_frame(type, b);
}

// Takes the whole frame byte by byte, so it can break off where no packer would stop.
Bytes raw_data(std::initializer_list<std::uint8_t> bytes) { return Bytes(bytes); }

// Puts a packed actor number in front of an otherwise proper call to EventHub's "count". If the
// forged stamp were believed, the call would run and leave a line in the members' call lists,
// which run_bad_input requires to be empty.
Bytes forged_call() {
    // The bytes already carry a stamp of actor 1; the server puts the sender's own in front.
    msgpack::sbuffer stamp;
    wire::Packer(stamp).pack(1);
    Bytes body(stamp.data(), stamp.data() + stamp.size());
    const auto call = wire::encode_call({"EventHub", "count", 1, {rooms::CallArg(99)}});
    body.insert(body.end(), call.begin(), call.end());
    return wire::bytes_frame("call", body);
}

struct BadInput {
    const char* what;
    std::vector<Bytes> frames;
    // Decides the expected player count: 3 when the sender is kept, 2 when it is dropped.
    bool sender_stays;
    // Null means that the log is not checked, not that nothing is logged.
    const char* logged;   // what the server logs of it
    const char* member_logs = nullptr;   // what every member logs of it
};

// The raw member joins after two others and is actor 3, so fields naming actor 1 claim to be
// somebody else. A new case needs a frame list, whether the sender stays and, where one is
// expected, a fragment of the log line.
std::vector<BadInput> cases() {
    std::vector<Bytes> flood;
    // On the fake these 300 frames take 0.3 s of the sender's clock, since it moves 1 ms for each.
    for (int i = 0; i < 300; ++i) flood.push_back(data("props", "n", i));
    return {
        {"a payload cut short", {raw_data({13, 0xa5, 'p', 'r', 'o', 'p', 's', 0x92, 0x01})}, false, "dropped"},
        {"truncated type", {raw_data({13, 0xa5, 'p', 'r'})}, true, nullptr},
        {"unknown code", {raw_data({0x1f, 1, 2, 3})}, true, nullptr},
        {"properties that are not a map", {data("props")}, true, nullptr},
        {"misshapen spawn", {data("spawn", "template", "voip/avatar1", "pos", std::vector<double>{1, 2}, "rot",
                                  engine::Quat::identity())},
         true, "a misshapen spawn"},
        {"over 64 KiB", {wire::bytes_frame("call", Bytes(70 * 1024, 0x90))}, false, "dropped"},
        {"a flood", flood, false, "dropped"},
        {"a call forging another actor", {forged_call()}, true, nullptr},
        {"a transform of another's spawn", {data("pose", "id", 1, "pos", engine::Vec3{9, 9, 9}, "rot", engine::Quat::identity())},
         true, "a pose of a spawn it does not own"},
        {"a property forging another actor",
         {data("props", "actor", 1, "props", rooms::Properties{{"IsPlayerReady", true}})}, true, "a property of another kind"},
        {"a scene load from a member that is not the master", {data("scene", "name", "room_b")}, true, "not the master"},
        {"an empty voice frame", {wire::bytes_frame("voice", Bytes{})}, true, "an empty voice frame"},
        {"a voice frame over 4 KiB", {wire::bytes_frame("voice", voice::encode_frame(0, std::vector<float>(2100)))}, true,
         "a voice frame larger than 4 KiB"},
        {"a voice frame of half a sample", {wire::bytes_frame("voice", Bytes{0, 0, 0, 0, 7})}, true, nullptr,
         "a misshapen voice frame of actor 3 was dropped"},
    };
}

using RawMaker = std::function<std::unique_ptr<RawMember>(Meeting&)>;

// Plays each case in a meeting and room of its own, so a dropped sender or changed state cannot
// leak into the next. Two proper members and an avatar are in place before the raw member joins;
// afterwards both members must be unchanged and a call must still get through. A failed ASSERT
// returns from here and skips the remaining cases.
void run_bad_input(Meeting::On on, const std::string& url, const RawMaker& make_raw,
                   const std::function<bool(const std::string&)>& logged) {
    int n = 0;
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.what);
        Meeting m(2, on, url);
        // The rooms are "bad-1", "bad-2" and so on, which keeps them apart when one server process
        // serves the whole run.
        const std::string room = "bad-" + std::to_string(++n);
        ASSERT_TRUE(m.gather(room, 2));
        m.mp(0).load_level("room_a");
        ASSERT_TRUE(m.all_in("room_a", 2));
        engine::Object* avatar = m.mp(1).spawn("voip/avatar1", {1, 0, 0}, engine::Quat::identity());
        ASSERT_TRUE(m.until([&] { return m[0].rt().find("avatar1(Clone)") != nullptr; }));
        auto raw = make_raw(m);
        // open returns a failure or nothing, so false means the seat was taken.
        ASSERT_FALSE(raw->open(rooms::Matchmaking::join_by_id, room, "raw"));
        // The master must have seen three players first; otherwise a count of 2 could mean that
        // the sender had not arrived rather than that it was dropped.
        ASSERT_TRUE(m.until([&] { return m.mp(0).players().size() == 3; }));
        for (const auto& f : c.frames) raw->send(f);
        const std::size_t expected = c.sender_stays ? 3 : 2;
        // The result is left unchecked because the per-member expectations below report a wrong
        // count with more detail.
        m.until([&] { return m.mp(0).players().size() == expected && m.mp(1).players().size() == expected; }, 5);
        // When the sender stays, the count is right from the start and the wait above can end at
        // once. This gives the bad frames time to take effect before the checks.
        m.members().run_for(0.5f);
        if (c.logged) {
            EXPECT_TRUE(logged(c.logged));
        }
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(m.mp(i).in_room());
            EXPECT_EQ(m.mp(i).players().size(), expected);
            EXPECT_EQ(m[i].active_scene(), "room_a");
            // The forged property frame names actor 1, so this would be set if the sender could
            // write another's properties.
            EXPECT_EQ(m.mp(i).player(1)->property("IsPlayerReady"), nullptr);
            EXPECT_EQ(m.calls(i)->lines, std::vector<std::string>{});
            // Actor 3 is the raw member; a speaker for it would mean that one of its bad voice
            // frames was accepted.
            EXPECT_EQ(m[i].rt().service<voice::VoiceChat>().speaker(3), nullptr);
            if (c.member_logs) {
                EXPECT_TRUE(m[i].log().contains(c.member_logs));
            }
        }
        // The forged pose asks for {9, 9, 9}. Both the master's copy and the owner's own object
        // must still be where they were spawned.
        EXPECT_EQ(m[0].rt().find("avatar1(Clone)")->transform().position(), (engine::Vec3{1, 0, 0}));
        EXPECT_EQ(avatar->transform().position(), (engine::Vec3{1, 0, 0}));
        // The room goes on.
        m[0].rt().find("EventHub")->get<rooms::NetworkView>()->rpc_all("count", 5);
        ASSERT_TRUE(m.until([&] { return m.calls(1)->lines.size() == 1; }));
        // Exactly one line in total also shows that no earlier bad call was merely late.
        EXPECT_EQ(m.calls(1)->lines[0], "count 5 from 1");
    }
}

// The master vanishes between two of its calls: every member sees it leave, its avatar goes and
// the lowest member left becomes master.
void run_vanish(Meeting::On on, const std::string& url, const RawMaker& make_raw) {
    // The raw member creates the room before anyone else joins, which makes it actor 1 and master;
    // the two members become actors 2 and 3.
    Meeting m(2, on, url);
    const std::string room = "vanish";
    auto raw = make_raw(m);
    ASSERT_FALSE(raw->open(rooms::Matchmaking::create, room, "raw master"));
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(m.connect(i));
        ASSERT_TRUE(m.join(i, room));
    }
    ASSERT_TRUE(m.until([&] { return m.mp(0).players().size() == 3 && m.mp(1).players().size() == 3; }));
    raw->send(data("spawn", "template", "voip/avatar5", "pos", engine::Vec3{}, "rot", engine::Quat::identity(), "scene", 0));
    // Both members must show the avatar first, or its absence at the end would prove nothing.
    ASSERT_TRUE(m.until([&] { return m[0].rt().find("avatar5(Clone)") && m[1].rt().find("avatar5(Clone)"); }));
    raw->send(wire::bytes_frame("call", Bytes{0x95}));   // half a call
    raw->vanish();
    // Of the remaining actors 2 and 3 the lower one takes over, and both members must agree on it.
    ASSERT_TRUE(m.until([&] { return m.mp(0).master_actor() == 2 && m.mp(1).master_actor() == 2; }));
    m.members().run_frames(5);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(m.notes(i).has("left 1"));
        EXPECT_TRUE(m.notes(i).has("master 2"));
        EXPECT_EQ(m[i].rt().find("avatar5(Clone)"), nullptr);
        EXPECT_TRUE(m.mp(i).in_room());
    }
    EXPECT_TRUE(m.mp(0).is_master());
}

TEST(RoomBadInput, TheFakeRoomGoesOn) {
    // Set by the maker, which runs in each case before the log is asked, so the log check reads
    // the hub of the current meeting.
    rooms::sim::RoomHub* hub = nullptr;
    run_bad_input(
        Meeting::On::fake, "",
        [&](Meeting& m) {
            hub = m.hub();
            return raw_on_hub(m.members().shared_hub());
        },
        [&](const std::string& fragment) { return hub->has_event(fragment); });
}

// A socket that never answered its join frame is no member: its voice reaches nobody.
TEST(RoomBadInput, TheFakeRelaysNoVoiceOfANonMember) {
    Meeting m(2, Meeting::On::fake);
    ASSERT_TRUE(m.gather("outsider", 2));
    // Used directly because raw_on_hub would answer the join frame, and this test needs a client
    // that does not.
    rooms::sim::RawClient outsider(m.members().shared_hub());
    ASSERT_FALSE(outsider.open(rooms::Matchmaking::join_by_id, "outsider", "outsider"));
    outsider.send(wire::bytes_frame("voice", voice::encode_frame(0, std::vector<float>(voice::frame_samples, 0.5f))));
    m.members().run_for(0.5f);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The members' own microphones hear silence.
        for (int actor = 0; actor <= 3; ++actor) {
            // The actor numbers 0 to 3 cover the two members and the next number an outsider could
            // get. A missing speaker has played nothing and is skipped.
            const auto* s = m[i].rt().service<voice::VoiceChat>().speaker(actor);
            if (!s) continue;
            // The outsider sends samples of 0.5, so a single sample other than zero means that its
            // voice came through.
            EXPECT_EQ(std::count(s->heard().begin(), s->heard().end(), 0.0f), static_cast<std::ptrdiff_t>(s->heard().size()))
                << actor;
        }
    }
}

TEST(RoomBadInput, TheFakeSeesAMasterVanish) {
    run_vanish(Meeting::On::fake, "", [](Meeting& m) { return raw_on_hub(m.members().shared_hub()); });
}

TEST(SlowRoomBadInput, TheServerRoomGoesOn) {
    RoomServer server;
    ASSERT_TRUE(server.ready());
    // The server's log comes through a pipe from another process, so the check waits up to 2 s for
    // the line instead of looking once.
    run_bad_input(
        Meeting::On::server, server.url(), [&](Meeting&) { return raw_on_server(server.url()); },
        [&](const std::string& fragment) { return server.process().wait_for_line(fragment, std::chrono::seconds(2)); });
}

TEST(SlowRoomBadInput, TheServerSeesAMasterVanish) {
    RoomServer server;
    ASSERT_TRUE(server.ready());
    run_vanish(Meeting::On::server, server.url(), [&](Meeting&) { return raw_on_server(server.url()); });
}

}  // namespace
}  // namespace rooms_test
