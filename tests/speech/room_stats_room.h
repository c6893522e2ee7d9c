// Rooms with the speech kit (one with live feedback, one without, the two interview rooms) and the
// steps of an analysed speech in them: the scripted recogniser hears the transcript, the gaze
// rests on the central box, the simulated learning platform punctuates.
#pragma once

#include <optional>
#include <string>

#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/speech_kit.h"
#include "scenes/kits/usage_tracker.h"
#include "speech/room_stats/room_stats.h"
#include "drive/driver.h"

namespace room_stats_test {

inline void stats_room(engine::SceneBuilder& s, bool live) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::speech_kit(s, {.live_feedback = live});
}

inline const engine::SceneRegistry& stats_rooms() {
    static const engine::SceneRegistry reg = [] {
        engine::SceneRegistry r;
        r.add("live_room", [](engine::SceneBuilder& s) { stats_room(s, true); });
        for (const char* name : {"plain_room", "interview_room", "int_general"})
            r.add(name, [](engine::SceneBuilder& s) { stats_room(s, false); });
        return r;
    }();
    return reg;
}

// A transcript of `n` parts as the recogniser reports it: n - 1 words and the trailing space.
inline std::string transcript_of_parts(int n, const std::string& word = "word") {
    std::string t;
    for (int i = 1; i < n; ++i) t += (i > 1 ? " " : "") + word;
    return t;
}

inline constexpr const char* punctuate_path = "/resources/punctuate-text";
inline constexpr const char* special_path = "/resources/update_user_special_info";

class StatsRoom {
public:
    explicit StatsRoom(const char* scene = "plain_room", bool identity = true)
        : d(host::Options{.registry = &stats_rooms()}) {
        if (identity) d.settings().set_string("user_email", "ana@example.org");
        d.speech().words_per_block = 4;
        d.load(scene);
    }

    speech::room_stats_cs& stats() { return *d.rt().find("room_stats")->get<speech::room_stats_cs>(); }

    // The platform answers the text with an empty reply and every poll with `punctuated`, or with
    // "None" until `ready_after` seconds have passed since the text was sent.
    void punctuate(std::string punctuated, float ready_after = 0) {
        d.web().on_post(punctuate_path, [this, punctuated, ready_after](const web::sim::Received& r) {
            if (!r.has_field("results")) {
                text_sent_at_ = r.time;
                return web::sim::Response::text("");
            }
            return web::sim::Response::text(r.time - text_sent_at_ >= ready_after ? punctuated : "None");
        });
    }

    // Opens the analysis, begins the speech with the gaze on the central box.
    void start(const std::string& transcript) {
        d.speech().set_transcript(transcript);
        d.press("button_stats_start");
        d.press("StartRecording");
        d.gaze("eye_contact_quad");
    }
    void stop() { d.press("button_stats_stop"); }

    // A whole speech: `seconds` long, the gaze on the central box for the first `gazed` of them.
    void speak(const std::string& transcript, float seconds, std::optional<float> gazed = std::nullopt) {
        start(transcript);
        if (gazed) {
            d.run_for(*gazed);
            d.gaze_off();
            d.run_for(seconds - *gazed);
        } else {
            d.run_for(seconds);
        }
        stop();
    }

    // Runs until the storing step has ended; false if it never does.
    bool finish() { return d.run_until([this] { return stats().storing_finished; }, 30); }
    void show_statistics() { d.press("button_stats_display"); }

    drive::Driver d;

private:
    double text_sent_at_ = 0;
};

}  // namespace room_stats_test
