// The reporters' ambush: the user stands in a lift for 17 s, the lift gives way to the ambush
// behind a clearing fade sphere, and six reporters fire their questions one after another with
// random pauses; then the exit panel. Everything runs by timers from the scene's start.
#pragma once

#include <array>
#include <span>

#include "platform/audio.h"
#include "platform/scene.h"

namespace presentation {

class course_crisis_ambush : public engine::Component {
public:
    static constexpr float lift_seconds = 17;
    static constexpr float pause_min = 6, pause_max = 8;
    static constexpr const char* head_bone_path =
        "/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Spine2/Bip01 Neck/Bip01 Neck1/Bip01 Head";

    // Set in the scene.
    engine::Ref<engine::Object> canvas_exit;

    // Found at load.
    engine::Ref<engine::Object> env_elev, env_amb, avatars, sphere_fade;
    engine::Ref<engine::Object> avatar1, avatar2, avatar3, avatar4, avatar5;
    engine::Ref<engine::AudioSource> question1, question2, question3, question4, question5, question_initial;

    float fadeSpeed = 0.8f;
    float alpha = 1;
    int fade_in = 0;
    std::array<float, 5> rand_times{};

    void begin() override { start(load_assets()); }
    void frame() override;

    void start_sphere_fade() { start(fade_out_sphere()); }
    void fade_out_to_ambush() { fade_in = 1; }

    // One reporter of the ambush: its name, where its voice and body are kept, and its clip.
    struct Reporter {
        const char* name;
        engine::Ref<engine::Object> course_crisis_ambush::*body;   // null: the opening reporter
        engine::Ref<engine::AudioSource> course_crisis_ambush::*voice;
        const char* clip;
    };
    static std::span<const Reporter> reporters();

    // A turn of the questions: the voice plays, then after `after_voice` the reporter's mouth
    // moves, then the lesson waits pause `pause` of rand_times, or `after_mouth` when negative.
    struct Turn {
        engine::Ref<engine::AudioSource> course_crisis_ambush::*voice;
        float after_voice;
        engine::Ref<engine::Object> course_crisis_ambush::*body;   // null: no mouth
        int pause;
        float after_mouth;
    };
    static std::span<const Turn> turns();

private:
    engine::Routine load_assets();
    engine::Routine fade_out_sphere();
    engine::Routine questions_avatars();
};

}  // namespace presentation
