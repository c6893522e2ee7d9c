// Six members of one meeting on the loopback room server, each sending voice frames (50 a
// second) and moving its avatar (whose pose the client relays 10 times a second) for
// ROSTRAVA_ROOM_LOAD_SECONDS seconds (10 by default): how many frames arrive, whether in order,
// and how long each took from the sender's send to the receiver's pump. The members run their
// frames in lockstep at 64 a second on the wall clock, so a latency includes up to one frame
// (15.6 ms) of waiting for the receiver's next pump.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "drive/lockstep.h"
#include "platform/multiplayer.h"
#include "platform/voice_chat.h"
#include "tests/platform/rooms/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int members = 6;
constexpr int voice_per_second = 50;

// An unset variable, text that is no number, zero and negative values all end up as 10, since atoi
// gives 0 for what it cannot read.
int load_seconds() {
    const char* v = std::getenv("ROSTRAVA_ROOM_LOAD_SECONDS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 10;
}

// Filled by the voice receivers and by note_poses over the whole run. In `sent_at` the outer index
// is the actor number less one and the inner index is the frame's sequence number, so a receiver
// can look up when a frame left.
struct Tally {
    std::vector<std::vector<Clock::time_point>> sent_at = std::vector<std::vector<Clock::time_point>>(members);
    std::vector<double> latencies_ms;
    long out_of_order = 0;
    // [receiver][sender]: the last sequence number and the last pose seen.
    std::map<std::pair<int, int>, long> last_sequence;
    std::map<std::pair<int, int>, float> last_pose;
    long poses_seen = 0;
    long poses_backwards = 0;
};

// Nearest rank: the smallest value with at least the share `p` of the values at or below it. Of
// ten values, 0.50 takes index 4 and 0.95 takes ceil(9.5) - 1 = 9. `p` must be above 0. The vector
// is a copy, so sorting leaves the caller's order alone.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(at, v.size() - 1)];
}

rooms::Multiplayer& mp(drive::Lockstep& m, std::size_t i) { return m[i].rt().service<rooms::Multiplayer>(); }

// Brings the members in one after another, the first creating the room. Waiting for each before
// the next keeps the join order fixed, which matters because the rest of the code takes member i
// to be actor i + 1.
bool gather(drive::Lockstep& m) {
    for (std::size_t i = 0; i < members; ++i) {
        mp(m, i).set_nickname("member" + std::to_string(i + 1));
        mp(m, i).connect();
        if (!m.run_until([&] { return mp(m, i).state() == rooms::ClientState::connected; }, 10)) return false;
        if (i == 0) mp(m, i).create_room("load", members);
        else mp(m, i).join_room("load");
        // Leaving the joining state can also mean that the attempt failed, hence the separate
        // check for being in the room.
        if (!m.run_until([&] { return mp(m, i).state() != rooms::ClientState::joining; }, 10) || !mp(m, i).in_room())
            return false;
    }
    // Members who joined early learn of the later ones with a delay, so wait until all six see a
    // full room.
    return m.run_until([&] {
        for (std::size_t i = 0; i < members; ++i)
            if (mp(m, i).players().size() != members) return false;
        return true;
    }, 10);
}

// Each member hears voice through its own receiver.
void listen(drive::Lockstep& m, Tally& t) {
    for (std::size_t i = 0; i < members; ++i) {
        const int receiver = static_cast<int>(i) + 1;
        // The receiver keeps a reference to the tally, which therefore has to outlive the members.
        mp(m, i).set_voice_receiver([&t, receiver](int actor, std::span<const std::uint8_t> bytes) {
            // Taken before decoding, so that the decoding cost stays out of the latency.
            const auto now = Clock::now();
            const auto frame = voice::decode_frame(bytes);
            if (!frame || actor < 1 || actor > members) return;
            const auto& sent = t.sent_at[static_cast<std::size_t>(actor - 1)];
            // A frame without a recorded send time adds no latency but still takes part in the
            // order check.
            if (frame->sequence < sent.size())
                t.latencies_ms.push_back(std::chrono::duration<double, std::milli>(now - sent[frame->sequence]).count());
            // Starting at -1 lets sequence 0 count as in order. A repeated number counts as out of
            // order too: 5, 7, 6 gives one, and the next frame is then compared with 6.
            auto [it, fresh] = t.last_sequence.try_emplace({receiver, actor}, -1);
            if (static_cast<long>(frame->sequence) <= it->second) ++t.out_of_order;
            it->second = frame->sequence;
        });
    }
}

// An avatar's x is the elapsed time in seconds, which never falls at the sender, so a smaller x at
// a receiver means an older pose was shown after a newer one.
void note_poses(drive::Lockstep& m, Tally& t) {
    for (std::size_t i = 0; i < members; ++i)
        for (int actor = 1; actor <= members; ++actor) {
            if (actor == static_cast<int>(i) + 1) continue;
            const auto spawned = mp(m, i).spawns_of(actor);
            if (spawned.empty()) continue;
            const float x = spawned.front()->transform().position().x;
            auto [it, fresh] = t.last_pose.try_emplace({static_cast<int>(i) + 1, actor}, x);
            // The first sighting is just the baseline, and an unchanged x means that no new pose
            // has shown since the last call.
            if (fresh || x == it->second) continue;
            ++t.poses_seen;
            if (x < it->second) ++t.poses_backwards;
            it->second = x;
        }
}

void BM_RoomLoadSixMembers(benchmark::State& state) {
    const int seconds = load_seconds();
    rooms_test::RoomServer server(seconds + 120);
    if (!server.ready()) {
        state.SkipWithError("the room server did not start (run scripts/setup for its packages)");
        return;
    }
    auto config = std::make_shared<engine::Config>();
    config->room_service_url = server.url();
    host::Options options;
    options.config = config;
    options.pacing = host::Pacing::wall_clock;
    // Declared before the loop so that it outlives the members, whose receivers refer to it.
    Tally t;
    long sent_total = 0;
    for (auto _ : state) {
        drive::Lockstep m(members, options);
        // Only the bench's own frames travel: the voice chats send none.
        for (std::size_t i = 0; i < members; ++i) m[i].rt().service<voice::VoiceChat>().stop();
        if (!gather(m)) {
            state.SkipWithError("the members did not all get into the meeting");
            return;
        }
        listen(m, t);
        std::vector<engine::Object*> avatars;
        for (std::size_t i = 0; i < members; ++i)
            avatars.push_back(mp(m, i).spawn("voip/avatar" + std::to_string(i + 1), {}, engine::Quat::identity()));
        // Gives the spawned avatars time to appear at the other members before the clock starts.
        m.run_for(1);
        const std::vector<float> silence(voice::frame_samples);
        const auto start = Clock::now();
        for (;;) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            if (elapsed >= seconds) break;
            // Frames owed since the start, not per pass: at 0.1 s five are due. A pass that comes
            // late sends the missing ones in a burst, which keeps the average at 50 a second.
            const auto due = static_cast<std::size_t>(elapsed * voice_per_second);
            for (std::size_t i = 0; i < members; ++i) {
                auto& sent = t.sent_at[i];
                while (sent.size() < due) {
                    mp(m, i).send_voice(voice::encode_frame(static_cast<std::uint32_t>(sent.size()), silence));
                    // Stamped after the send call returns, so encoding and sending are not part of
                    // the latency.
                    sent.push_back(Clock::now());
                    ++sent_total;
                }
                if (avatars[i]) avatars[i]->transform().set_position({static_cast<float>(elapsed), 0, 0});
            }
            m.run_frames(1);
            note_poses(m, t);
        }
        // Frames and poses still on their way get one more second to arrive before the counts are
        // read.
        m.run_for(1);
        note_poses(m, t);
    }
    // A frame goes to the five other members: ten seconds give about 3000 sent and 15000 expected.
    const long expected = sent_total * (members - 1);
    state.counters["voice_sent"] = static_cast<double>(sent_total);
    state.counters["voice_delivered"] = static_cast<double>(t.latencies_ms.size());
    state.counters["voice_expected"] = static_cast<double>(expected);
    state.counters["voice_out_of_order"] = static_cast<double>(t.out_of_order);
    state.counters["latency_p50_ms"] = percentile(t.latencies_ms, 0.50);
    state.counters["latency_p95_ms"] = percentile(t.latencies_ms, 0.95);
    state.counters["latency_p99_ms"] = percentile(t.latencies_ms, 0.99);
    state.counters["poses_seen"] = static_cast<double>(t.poses_seen);
    state.counters["poses_backwards"] = static_cast<double>(t.poses_backwards);
    state.counters["seconds"] = seconds;
}

// Keep this at one iteration: the tally carries over, so a second pass would find its frames
// already counted as sent and send none. Real time is reported because the run is paced by the
// wall clock and mostly waits.
BENCHMARK(BM_RoomLoadSixMembers)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
