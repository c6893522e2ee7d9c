// The mindfulness narration: the recording of the active scene streamed from the media host and
// played 3 s after it has arrived, plus the button pair that pauses and resumes it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/scene.h"

namespace business {

class course_mindful : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::AudioSource> admin_voice;

    std::array<std::string_view, 4> audio_URL_arr = narrations();
    std::string audio_URL;   // the active scene's narration; empty outside the map

    void begin() override;

    struct Narration {
        std::string_view scene;
        std::size_t recording;   // in audio_URL_arr
    };
    static std::array<std::string_view, 4> narrations();
    static std::span<const Narration> scene_map();

private:
    engine::Routine user_voice_fn();
};

class mind_sound_toggle : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> icon_turn_on, icon_turn_off;
    engine::Ref<engine::AudioSource> narrated_audio;

    void turn_on_fn();
    void turn_off_fn();
};

}  // namespace business
