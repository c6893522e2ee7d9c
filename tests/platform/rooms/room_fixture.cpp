/*
 * Builds the scenes, listeners and frame-driven waits that room tests stand on. Each member's
 * driver loads a scene whose components register in wake() and then append one text line per event
 * or call. Meeting sends a request through a member's multiplayer service, then runs frames until
 * that service's state shows the answer. A request only starts the work, so connect comes before
 * create or join, and the notes are worth reading only after frames have run.
 */
#include "tests/platform/rooms/room_fixture.h"

#include <algorithm>
#include <sstream>

namespace rooms_test {

std::string text_of(const rooms::Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            // A stream would print a bool as 1 or 0, so it gets a branch of its own.
            if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) return x;
            else {
                // The stream's default format keeps floats short: 0.5 becomes "0.5", where
                // std::to_string would give "0.500000".
                std::ostringstream s;
                s << x;
                return s.str();
            }
        },
        v);
}

void EventNotes::wake() { runtime().service<rooms::Multiplayer>().listen(*this, *this); }

// Compares whole lines, so "entered 2" is not found in "entered 21".
bool EventNotes::has(const std::string& line) const { return std::count(lines.begin(), lines.end(), line) > 0; }

void EventNotes::on_create_room_failed(const rooms::Failure& f) { lines.push_back("create failed " + std::to_string(f.code)); }
void EventNotes::on_join_room_failed(const rooms::Failure& f) { lines.push_back("join failed " + std::to_string(f.code)); }
void EventNotes::on_player_entered_room(const rooms::Player& p) { lines.push_back("entered " + std::to_string(p.actor)); }
void EventNotes::on_player_left_room(const rooms::Player& p) { lines.push_back("left " + std::to_string(p.actor)); }
void EventNotes::on_master_client_switched(const rooms::Player& p) { lines.push_back("master " + std::to_string(p.actor)); }
void EventNotes::on_player_properties_update(const rooms::Player& p, const rooms::Properties& changed) {
    // One update makes one line, with its pairs in the iteration order of Properties; a comparison
    // with several keys depends on that order.
    std::string line = "props " + std::to_string(p.actor);
    for (const auto& [k, v] : changed) line += " " + k + "=" + text_of(v);
    lines.push_back(line);
}

namespace {

// Commas without spaces: {1, 2} gives "[1,2]" and an empty vector gives "[]".
template <class T>
std::string list(const std::vector<T>& v) {
    std::ostringstream s;
    s << "[";
    for (std::size_t i = 0; i < v.size(); ++i) s << (i ? "," : "") << v[i];
    s << "]";
    return s.str();
}

}  // namespace

// The view is used without a null check, so it must be on the same object when this component
// wakes. The type lists given to on() are the argument types that the handlers expect from a call.
void CallNotes::wake() {
    auto* view = object().get<rooms::NetworkView>();
    view->on<int, float, std::string, bool, std::vector<int>, std::vector<float>>(
        "note", [this](const rooms::CallInfo& info, int i, float f, const std::string& s, bool b,
                       const std::vector<int>& is, const std::vector<float>& fs) {
            std::ostringstream line;
            // Sender 1 with 7, 0.5, "hi", true, {1, 2} and {0.5} gives "from 1: 7 0.5 hi true
            // [1,2] [0.5]".
            line << "from " << info.sender << ": " << i << " " << f << " " << s << " " << (b ? "true" : "false")
                 << " " << list(is) << " " << list(fs);
            lines.push_back(line.str());
        });
    view->on<int>("count", [this](const rooms::CallInfo& info, int n) {
        lines.push_back("count " + std::to_string(n) + " from " + std::to_string(info.sender));
    });
    view->on<float>("half", [this](const rooms::CallInfo&, float f) {
        std::ostringstream line;
        line << "half " << f;
        lines.push_back(line.str());
    });
}

const engine::SceneRegistry& room_scenes() {
    // Built on first use and kept until the program ends, because options_for hands its address to
    // every host.
    static const engine::SceneRegistry reg = [] {
        engine::SceneRegistry r;
        r.add("rooms_lobby", [](engine::SceneBuilder& s) { s.object("notes").add<EventNotes>(); });
        for (const char* name : {"room_a", "room_b"})
            r.add(name, [](engine::SceneBuilder& s) {
                s.object("notes").add<EventNotes>();
                // The view is added first so that CallNotes finds it on the hub in wake().
                auto& hub = s.object("EventHub");
                hub.add<rooms::NetworkView>();
                hub.add<CallNotes>();
            });
        return r;
    }();
    return reg;
}

namespace {

host::Options options_for(Meeting::On on, const std::string& url) {
    host::Options o;
    o.registry = &room_scenes();
    o.bundle_folder = ROSTRAVA_SOURCE_DIR "/content/bundles";
    // The server is a separate process that answers in real time, so its members run by the wall
    // clock; the fake keeps the default config and pacing.
    if (on == Meeting::On::server) {
        auto config = std::make_shared<engine::Config>();
        config->room_service_url = url;
        o.config = std::move(config);
        o.pacing = host::Pacing::wall_clock;
    }
    return o;
}

}  // namespace

Meeting::Meeting(int n, On on, const std::string& server_url)
    : members_(std::make_unique<drive::Lockstep>(n, options_for(on, server_url))) {
    for (std::size_t i = 0; i < members_->size(); ++i) {
        (*this)[i].load("rooms_lobby");
        // Names count from 1 and indexes from 0: member 0 is "member1".
        mp(i).set_nickname("member" + std::to_string(i + 1));
        mp(i).set_automatically_sync_scene(true);
    }
}

rooms::Multiplayer& Meeting::mp(std::size_t i) { return (*this)[i].rt().service<rooms::Multiplayer>(); }

EventNotes& Meeting::notes(std::size_t i) {
    // Returned when the active scene has no "notes" object, so callers can read lines without a
    // null check. All members share it, so nothing should be written to it.
    static EventNotes none;
    auto* n = (*this)[i].get<EventNotes>("notes");
    return n ? *n : none;
}

// Null while the active scene has no EventHub, as in rooms_lobby.
CallNotes* Meeting::calls(std::size_t i) { return (*this)[i].get<CallNotes>("EventHub"); }

bool Meeting::until(const std::function<bool()>& pred, float seconds) { return members_->run_until(pred, seconds); }

bool Meeting::connect(std::size_t i) {
    mp(i).connect();
    return until([&] { return mp(i).state() == rooms::ClientState::connected; });
}

// The wait ends on any state but joining, so a refusal returns without using up the time limit,
// and in_room() then tells entry from refusal. This needs the request to have set joining by the
// first check.
bool Meeting::create(std::size_t i, const std::string& room, int max_players) {
    mp(i).create_room(room, max_players);
    return until([&] { return mp(i).state() != rooms::ClientState::joining; }) && mp(i).in_room();
}

bool Meeting::join(std::size_t i, const std::string& room) {
    mp(i).join_room(room);
    return until([&] { return mp(i).state() != rooms::ClientState::joining; }) && mp(i).in_room();
}

bool Meeting::gather(const std::string& room, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (!connect(i)) return false;
    // Joins follow one at a time after this, so members arrive in the order of their indexes.
    if (!create(0, room)) return false;
    for (std::size_t i = 1; i < n; ++i)
        if (!join(i, room)) return false;
    // Every member knows every other.
    return until([&] {
        for (std::size_t i = 0; i < n; ++i)
            if (mp(i).players().size() != n) return false;
        return true;
    });
}

bool Meeting::all_in(const std::string& scene, std::size_t n) {
    // Needs both the scene name and its CallNotes, so asking for rooms_lobby would run to the time
    // limit and give false.
    const bool arrived = until([&] {
        for (std::size_t i = 0; i < n; ++i)
            if ((*this)[i].active_scene() != scene || !calls(i)) return false;
        return true;
    });
    // The room client counts a scene as loaded in the frame after the load.
    members_->run_frames(2);
    // The result is that of the wait; the two extra frames run after a timeout too and do not
    // change it.
    return arrived;
}

}  // namespace rooms_test
