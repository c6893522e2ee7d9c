// The press room's opening: two rows of camera flashes running in opposite directions over the
// same six flashes, the ambience and the intro recording, the intro then fading out.
#pragma once

#include <array>

#include "platform/audio.h"
#include "platform/scene.h"

namespace room_effects {

class press_scene_intro : public engine::Component {
public:
    std::array<engine::Ref<engine::Object>, 8> flash;   // 0 to 5 are used
    engine::Ref<engine::AudioSource> audio_press_ambient, audio_press_intro;
    float flashLength = 0.1f;
    float start_time_aud = 0;
    bool audio_trigger = false;

    void start_press_intro();
    void frame() override;

private:
    engine::Routine flash_rounds(int rounds, bool forward);
    engine::Routine start_intro_fade();
};

}  // namespace room_effects
