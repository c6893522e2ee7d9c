/*
 * Checks what members of a room may rely on, with the same cases for the fake hub and a real
 * server. run_contract gives each case a new Meeting and a room name; the case drives the members
 * through it and waits with until for changes to arrive. Members are indexed from 0 while actors
 * count from 1, so after gather member i is actor i + 1. Where something must not happen, cases
 * let extra frames or time pass before they look.
 */
#include "tests/platform/rooms/room_contract.h"

#include <gtest/gtest.h>

#include "platform/voice_chat.h"

namespace rooms_test {
namespace {

// Keeps the order of players(), so the comparisons with {1, 2, 3} check order as well as
// membership.
std::vector<int> actors(const rooms::Multiplayer& mp) {
    std::vector<int> out;
    for (const auto& p : mp.players()) out.push_back(p.actor);
    return out;
}

engine::Object* find(Meeting& m, std::size_t i, const std::string& name) { return m[i].rt().find(name); }

// Every member must hold the same list and the same master, not only the one that created the
// room.
void create_and_join(Meeting& m, const std::string& room) {
    ASSERT_TRUE(m.gather(room, 3));
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.mp(i).room_name(), room);
        EXPECT_EQ(m.mp(i).local_actor(), static_cast<int>(i) + 1);
        EXPECT_EQ(actors(m.mp(i)), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(m.mp(i).master_actor(), 1);
        // Actor 2 is the member at index 1.
        EXPECT_EQ(m.mp(i).player(2)->name, "member2");
    }
    EXPECT_TRUE(m.mp(0).is_master());
    EXPECT_FALSE(m.mp(1).is_master());
    EXPECT_TRUE(m.notes(0).has("entered 2"));
    EXPECT_TRUE(m.notes(0).has("entered 3"));
    EXPECT_TRUE(m.notes(1).has("entered 3"));
    EXPECT_FALSE(m.notes(2).has("entered 2"));   // already there when it joined
}

// Goes through the ways to be turned away: a taken name, a missing room, a bad ID, a full room and
// a closed one. The steps share one room, so their order matters.
void refusals(Meeting& m, const std::string& room) {
    for (std::size_t i = 0; i < 4; ++i) ASSERT_TRUE(m.connect(i));
    ASSERT_TRUE(m.create(0, room, 2));
    struct Case {
        const char* what;
        std::function<bool()> act;
        std::string note;
    };
    // Each act runs on member 1 and must fail; the note carries the status code of the refusal.
    const Case cases[] = {
        {"duplicate", [&] { return m.create(1, room); }, "create failed 409"},
        {"missing", [&] { return m.join(1, room + "x"); }, "join failed 522"},
        {"bad ID", [&] { return m.create(1, "has blank"); }, "create failed 400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.act());
        EXPECT_EQ(m.notes(1).lines.back(), c.note);
        // A refusal must leave the member connected, as it makes the next attempt and later joins
        // the room for real.
        EXPECT_EQ(m.mp(1).state(), rooms::ClientState::connected);
    }
    ASSERT_TRUE(m.join(1, room));
    EXPECT_FALSE(m.join(2, room));   // two players at most
    // A full room gives the same code as a missing one.
    EXPECT_EQ(m.notes(2).lines.back(), "join failed 522");
    m.mp(1).leave_room();
    // The place must be free again before the room is closed; otherwise the last join could fail
    // for being full (522) instead of closed (403).
    ASSERT_TRUE(m.until([&] { return m.mp(0).players().size() == 1; }));
    m.mp(0).set_room_open(false);
    m.mp(0).set_room_visible(false);
    ASSERT_TRUE(m.until([&] { return !m.mp(0).room_open(); }));
    EXPECT_FALSE(m.mp(0).room_visible());
    EXPECT_FALSE(m.join(3, room));
    EXPECT_EQ(m.notes(3).lines.back(), "join failed 403");
}

// When the master leaves, the lowest actor left takes over; the old master may come back but does
// not get the role back.
void master_passes(Meeting& m, const std::string& room) {
    ASSERT_TRUE(m.gather(room, 3));
    m.mp(0).leave_room();
    // Waits for both sides: member 2 sees the new master, and member 0 has finished leaving so
    // that it can join again.
    ASSERT_TRUE(m.until([&] { return m.mp(2).master_actor() == 2 && m.notes(0).has("left room"); }));
    for (std::size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(m.notes(i).has("left 1"));
        EXPECT_TRUE(m.notes(i).has("master 2"));
        EXPECT_EQ(actors(m.mp(i)), (std::vector<int>{2, 3}));
    }
    EXPECT_TRUE(m.mp(1).is_master());
    EXPECT_EQ(m.mp(0).state(), rooms::ClientState::connected);
    // Actor numbers are never given twice.
    ASSERT_TRUE(m.join(0, room));
    // Numbers 1 to 3 are used up although only 2 and 3 are still present.
    EXPECT_EQ(m.mp(0).local_actor(), 4);
    EXPECT_EQ(m.mp(0).master_actor(), 2);
}

void properties(Meeting& m, const std::string& room) {
    ASSERT_TRUE(m.gather(room, 2));
    // The integer is spelled as a 64-bit type so that it selects the intended kind of property
    // value.
    m.mp(1).set_local_properties({{"IsPlayerReady", true}, {"seat", std::int64_t{3}}});
    ASSERT_TRUE(m.until([&] { return m.notes(0).has("props 2 IsPlayerReady=true seat=3"); }));
    ASSERT_TRUE(m.until([&] { return m.notes(1).has("props 2 IsPlayerReady=true seat=3"); }));   // the setter too
    const auto* ready = m.mp(0).player(2)->property("IsPlayerReady");
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(std::get<bool>(*ready), true);
    // The change belongs to actor 2 alone and must not show on another player.
    EXPECT_EQ(m.mp(0).player(1)->property("IsPlayerReady"), nullptr);
}

// A member that is not the master asks for room_b before the master loads room_a, so a request
// wrongly let through would show as a wrong scene.
void scene_for_all(Meeting& m, const std::string& room) {
    ASSERT_TRUE(m.gather(room, 2));
    m.mp(1).load_level("room_b");   // not the master: refused
    m.mp(0).load_level("room_a");
    ASSERT_TRUE(m.all_in("room_a", 2));
    // Leaves time for a wrongly relayed room_b to arrive before the scene is checked.
    m.members().run_frames(10);
    EXPECT_EQ(m[1].active_scene(), "room_a");
    EXPECT_TRUE(m[1].log().contains("only the master loads a scene"));
    // A late joiner loads the current scene.
    ASSERT_TRUE(m.connect(2));
    ASSERT_TRUE(m.join(2, room));
    ASSERT_TRUE(m.until([&] { return m[2].active_scene() == "room_a"; }));
}

// Follows one spawned avatar from its owner to another member, then to a late joiner, and checks
// that it goes from both when the owner leaves.
void spawns(Meeting& m, const std::string& room) {
    ASSERT_TRUE(m.gather(room, 2));
    m.mp(0).load_level("room_a");
    ASSERT_TRUE(m.all_in("room_a", 2));
    engine::Object* mine = m.mp(1).spawn("voip/avatar3", {1, 2, 3}, engine::Quat::identity());
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->name(), "avatar3(Clone)");
    // The owner has its object at once, but the spawn ID may come later, so both the remote copy
    // and the ID are awaited.
    ASSERT_TRUE(m.until([&] { return find(m, 0, "avatar3(Clone)") != nullptr && mine->get<rooms::NetworkView>()->spawn_id(); }));
    const auto* theirs = find(m, 0, "avatar3(Clone)")->get<rooms::NetworkView>();
    EXPECT_EQ(theirs->owner_actor(), 2);
    EXPECT_FALSE(theirs->is_mine());
    EXPECT_TRUE(mine->get<rooms::NetworkView>()->is_mine());
    EXPECT_EQ(find(m, 0, "avatar3(Clone)")->transform().position(), (engine::Vec3{1, 2, 3}));
    // Replayed to a late joiner, in the scene it loads.
    ASSERT_TRUE(m.connect(2));
    ASSERT_TRUE(m.join(2, room));
    ASSERT_TRUE(m.until([&] { return find(m, 2, "avatar3(Clone)") != nullptr; }));
    EXPECT_EQ(find(m, 2, "avatar3(Clone)")->get<rooms::NetworkView>()->owner_actor(), 2);
    // It ends with its owner.
    m.mp(1).leave_room();
    ASSERT_TRUE(m.until([&] { return !find(m, 0, "avatar3(Clone)") && !find(m, 2, "avatar3(Clone)"); }));
}

// Changing the scene must remove its spawns, and the room must not replay them to a member who
// joins afterwards.
void spawns_end_with_scene(Meeting& m, const std::string& room) {
    ASSERT_TRUE(m.gather(room, 2));
    m.mp(0).load_level("room_a");
    ASSERT_TRUE(m.all_in("room_a", 2));
    ASSERT_NE(m.mp(0).spawn("voip/avatar1", {}, engine::Quat::identity()), nullptr);
    // The avatar must have reached the other member before the scene changes, or its absence later
    // would prove nothing.
    ASSERT_TRUE(m.until([&] { return find(m, 1, "avatar1(Clone)") != nullptr; }));
    m.mp(0).load_level("room_b");
    ASSERT_TRUE(m.all_in("room_b", 2));
    ASSERT_TRUE(m.connect(2));
    ASSERT_TRUE(m.join(2, room));
    ASSERT_TRUE(m.all_in("room_b", 3));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(find(m, i, "avatar1(Clone)"), nullptr) << i;
}

// Sends calls from two members and compares the complete call lists, so loss, repetition and
// differing order all show.
void calls(Meeting& m, const std::string& room) {
    ASSERT_TRUE(m.gather(room, 3));
    m.mp(0).load_level("room_a");
    ASSERT_TRUE(m.all_in("room_a", 3));
    auto* view0 = find(m, 0, "EventHub")->get<rooms::NetworkView>();
    auto* view2 = find(m, 2, "EventHub")->get<rooms::NetworkView>();
    // Covers each kind of argument in one call: integer, float, text with a blank, bool and lists
    // of both number types.
    view0->rpc_all("note", 7, 2.0f, "a b", true, std::vector<int>{1, -2}, std::vector<float>{0.5f, 2.0f});
    view2->rpc_all("count", 1);
    view0->rpc_all("count", 2);
    view0->rpc_all("half", 2.0f);
    ASSERT_TRUE(m.until([&] {
        for (std::size_t i = 0; i < 3; ++i)
            if (m.calls(i)->lines.size() < 4) return false;
        return true;
    }));
    // Five more frames give a repeated call the chance to show up.
    m.members().run_frames(5);
    // Everyone, the sender too, gets them once and in one order; each sender's own in its order.
    const auto& first = m.calls(0)->lines;
    ASSERT_EQ(first.size(), 4u);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(m.calls(i)->lines, first) << i;
    EXPECT_EQ(std::count(first.begin(), first.end(), "from 1: 7 2 a b true [1,-2] [0.5,2]"), 1);
    EXPECT_EQ(std::count(first.begin(), first.end(), "count 1 from 3"), 1);
    EXPECT_EQ(std::count(first.begin(), first.end(), "half 2"), 1);   // 2.0 arrives as a float
    // Only calls of the same sender have a fixed order; member 2's "count 1" may fall anywhere
    // among them.
    EXPECT_LT(std::find(first.begin(), first.end(), "count 2 from 1") - first.begin(),
              std::find(first.begin(), first.end(), "half 2") - first.begin());
    EXPECT_EQ(view0->owner_actor(), 1);   // a scene view belongs to the master
    EXPECT_TRUE(view0->is_mine());
    EXPECT_FALSE(view2->is_mine());
}

// Moves the owner's avatar and one of its bones and waits for the remote copy to follow, then
// moves the copy and expects no effect on the owner.
void transforms(Meeting& m, const std::string& room) {
    ASSERT_TRUE(m.gather(room, 2));
    m.mp(0).load_level("room_a");
    ASSERT_TRUE(m.all_in("room_a", 2));
    engine::Object* mine = m.mp(1).spawn("voip/avatar2", {}, engine::Quat::identity());
    ASSERT_NE(mine, nullptr);
    auto& neck = m[1].rt().create("Neck", mine);
    // The bone is found by name, so both sides need a child called "Neck" and the same setting.
    mine->get<rooms::NetworkView>()->synced_bone = "Neck";
    ASSERT_TRUE(m.until([&] { return find(m, 0, "avatar2(Clone)") != nullptr; }));
    engine::Object* theirs = find(m, 0, "avatar2(Clone)");
    auto& their_neck = m[0].rt().create("Neck", theirs);
    theirs->get<rooms::NetworkView>()->synced_bone = "Neck";
    mine->transform().set_position({0.5f, 1, -2});
    neck.transform().set_local_euler_angles({0, 30, 0});
    ASSERT_TRUE(m.until([&] { return (theirs->transform().position() - engine::Vec3{0.5f, 1, -2}).length() < 1e-3f; }));
    ASSERT_TRUE(m.until([&] {
        return std::abs(their_neck.transform().local_euler_angles().y - 30) < 0.1f;
    }));
    // Only the owner's pose travels.
    theirs->transform().set_position({9, 9, 9});
    // Time enough for a wrongly sent pose to come back to the owner.
    m.members().run_for(0.5f);
    EXPECT_EQ(mine->transform().position(), (engine::Vec3{0.5f, 1, -2}));
}

void disconnect(Meeting& m, const std::string& room) {
    ASSERT_TRUE(m.gather(room, 2));
    m.mp(1).disconnect();
    // The member's own state is checked before the other's, which learns of the departure only
    // through the room.
    EXPECT_TRUE(m.until([&] { return !m.mp(1).is_connected(); }, 2));
    EXPECT_EQ(m.mp(1).state(), rooms::ClientState::disconnected);
    EXPECT_TRUE(m.notes(1).has("left room"));
    EXPECT_TRUE(m.notes(1).has("disconnected"));
    ASSERT_TRUE(m.until([&] { return m.notes(0).has("left 2"); }));
    EXPECT_EQ(actors(m.mp(0)), std::vector<int>{1});
}

// Notes every frame the capture shows it.
struct CapturedFrames : voice::CaptureHook {
    std::vector<float> samples;
    int frames = 0;
    void frame(std::span<const float> s, int rate, const voice::Diagnostics&) override {
        EXPECT_EQ(rate, voice::capture_rate);
        EXPECT_EQ(s.size(), static_cast<std::size_t>(voice::frame_samples));
        // Copies the samples, since the span is only a view of the caller's memory.
        samples.insert(samples.end(), s.begin(), s.end());
        ++frames;
    }
    void stopped() override {}
};

// Skips the leading zeros: {0, 0, 0.25, 0} gives {0.25, 0}, and pure silence gives an empty span.
// The result points into `v`, which must outlive it and not grow meanwhile.
std::span<const float> first_sound(const std::vector<float>& v) {
    const auto at = std::find_if(v.begin(), v.end(), [](float x) { return x != 0; });
    return {at, v.end()};
}

voice::VoiceChat& chat(Meeting& m, std::size_t i) { return m[i].rt().service<voice::VoiceChat>(); }

// The voice a member captured reaches the others whole and in order, on its avatar when it has
// one and on a 2D speaker when not; nobody hears themselves.
void voice_relay(Meeting& m, const std::string& room) {
    ASSERT_TRUE(m.gather(room, 3));
    m.mp(0).load_level("room_a");
    ASSERT_TRUE(m.all_in("room_a", 3));
    ASSERT_NE(m.mp(0).spawn("voip/avatar1", {}, engine::Quat::identity()), nullptr);
    ASSERT_TRUE(m.until([&] { return find(m, 1, "avatar1(Clone)") && find(m, 2, "avatar1(Clone)"); }));
    auto captured = std::make_shared<CapturedFrames>();
    // Added before the microphone is fed, so the record holds the voice from its first sample.
    chat(m, 0).add_capture_hook(captured);
    std::vector<float> ramp(voice::capture_rate);
    // A sawtooth from -0.5 up to 0.4995 that repeats every 2000 samples. Neighbouring samples
    // differ, so a lost or swapped frame breaks the comparison, and the first value is not zero,
    // so first_sound finds the true start.
    for (std::size_t k = 0; k < ramp.size(); ++k) ramp[k] = static_cast<float>(k % 2000) / 2000.0f - 0.5f;
    m[0].mic().feed_samples(ramp, voice::capture_rate);
    ASSERT_TRUE(m.until([&] { return captured->frames >= 60; }));
    // Fixes the count now, as capture goes on while the others catch up.
    const int sent = captured->frames;
    ASSERT_TRUE(m.until([&] {
        for (std::size_t i : {1u, 2u})
            if (!chat(m, i).speaker(1) || chat(m, i).speaker(1)->frames() < static_cast<std::uint32_t>(sent)) return false;
        return true;
    }));
    for (std::size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        const voice::Speaker* s = chat(m, i).speaker(1);
        EXPECT_TRUE(s->spatial);
        // The voice must come from the sender's avatar itself, not from an object made for the
        // speaker.
        EXPECT_EQ(&s->object(), find(m, i, "avatar1(Clone)"));
        // Silence until the feed: the voice is compared from its first sound on.
        const auto heard = first_sound(s->heard());
        const auto said = first_sound(captured->samples);
        ASSERT_GE(heard.size(), 40u * voice::frame_samples);
        // More may have been recorded than has arrived, but never less; this also keeps the index
        // below within `said`.
        ASSERT_GE(said.size(), heard.size());
        // Allows one step of a 16-bit sample for rounding on the way.
        for (std::size_t k = 0; k < heard.size(); ++k) ASSERT_NEAR(heard[k], said[k], 1.0f / 32767) << "sample " << k;
        EXPECT_GT(s->played_seconds(), 0);
        // The remaining member, actor 3 for member 1 and actor 2 for member 2, has spawned no
        // avatar and so gets a speaker without a position.
        const voice::Speaker* plain = chat(m, i).speaker(i == 1 ? 3 : 2);
        ASSERT_NE(plain, nullptr);
        EXPECT_FALSE(plain->spatial);
        EXPECT_EQ(chat(m, i).speaker(static_cast<int>(i) + 1), nullptr);
    }
    EXPECT_EQ(chat(m, 0).speaker(1), nullptr);
}

}  // namespace

// The number is the most members a case uses, including late joiners: "spawns" gathers two and
// connects a third. The list is built on the first call and shared after that.
const std::vector<ContractCase>& contract_cases() {
    static const std::vector<ContractCase> cases = {
        {"create and join", 3, create_and_join},
        {"refusals", 4, refusals},
        {"master passes", 3, master_passes},
        {"properties", 2, properties},
        {"scene for all", 3, scene_for_all},
        {"spawns", 3, spawns},
        {"spawns end with the scene", 3, spawns_end_with_scene},
        {"calls", 3, calls},
        {"transforms", 2, transforms},
        {"disconnect", 2, disconnect},
        {"voice relay", 3, voice_relay},
    };
    return cases;
}

void run_contract(Meeting::On on, const std::string& server_url) {
    int n = 0;
    for (const auto& c : contract_cases()) {
        SCOPED_TRACE(c.name);
        // A new meeting for each case, with rooms "contract-1", "contract-2" and so on, so that
        // cases sharing one server do not meet.
        Meeting m(c.members, on, server_url);
        c.run(m, "contract-" + std::to_string(++n));
    }
}

}  // namespace rooms_test
