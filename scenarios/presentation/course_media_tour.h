// The media tour: a guide's voice-over presents four media settings in turn, with a fade of the
// sphere around the viewer between them; the fourth fade takes the user back to the main room.
#pragma once

#include <array>
#include <span>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/sphere_fade.h"

namespace presentation {

class course_media_tour : public engine::Component {
public:
    static constexpr float fade_per_second = 0.5f;
    static constexpr float before_voice_seconds = 2;
    static constexpr float before_fade_seconds = 1;
    static constexpr float after_request_seconds = 4;

    // Set in the scene: the panels, the guide's voice and the shared clips the bundle loader fills.
    engine::Ref<engine::Object> intro_panel, sphere_fade;
    engine::Ref<engine::AudioSource> audio_guide_source;
    std::span<const engine::ClipPtr> media_tour_guide;

    // Found and copied at load: the television studio, radio studio, press conference and
    // down-the-line studio, and their voice-overs.
    std::array<engine::Ref<engine::Object>, 4> env_media;
    std::array<engine::ClipPtr, 4> guide_audio;
    int env_number = 0;
    int fade_in = 0;
    int fade_var = 0;

    void begin() override;
    void frame() override;

    void start_scene();
    // The guide goes on as if the voice-over had ended.
    void skip_scene();
    void fade_out_fn_media();

    static std::span<const char* const> environment_names();

private:
    engine::Routine setup_scene();
    engine::Routine voice_guide_fn();
    void switch_environment();

    engine::SphereFade fade_;
};

}  // namespace presentation
