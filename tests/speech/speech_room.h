// A room with nothing but the camera rig and the speech kit, and the steps of a speech in it.
#pragma once

#include <string>

#include "scenes/kits/camera_rig.h"
#include "scenes/kits/speech_kit.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "drive/driver.h"

namespace speech_test {

inline const engine::SceneRegistry& speech_rooms() {
    static const engine::SceneRegistry reg = [] {
        engine::SceneRegistry r;
        r.add("speech_room", [](engine::SceneBuilder& s) {
            kits::camera_rig(s);
            kits::speech_kit(s);
        });
        r.add("stats_room", [](engine::SceneBuilder& s) { kits::camera_rig(s); });
        return r;
    }();
    return reg;
}

// One block is one half of the one-second capture clip.
inline constexpr float block_seconds = 0.5f;
inline constexpr int block_samples = 11025;

class SpeechRoom {
public:
    SpeechRoom() : d(host::Options{.registry = &speech_rooms()}) { d.load("speech_room"); }

    speech::MicrophoneWidget& mic() { return *d.get<speech::MicrophoneWidget>("MicWidget"); }

    // Presses start and lets `seconds` of speech pass.
    void speak_for(float seconds) {
        d.press("StartRecording");
        d.run_for(seconds);
    }
    // Presses stop and runs the stop sequence to its end (4 s and one frame).
    void stop_and_settle() {
        d.press("stop_recording");
        d.run_for(4.0f);
        d.run_frames(2);
    }
    // What the room does once the speech is analysed.
    void show_statistics() { mic().canvas_stats_display->set_active(true); }

    drive::Driver d;
};

}  // namespace speech_test
