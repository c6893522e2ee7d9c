// Impromptu speaking in the networking room: twelve topics of 30 s before a crowd that joins
// when the first run begins. It reports nothing.
#pragma once

#include <array>
#include <span>

#include "scenarios/presentation/impromptu_run.h"

namespace presentation {

inline constexpr const char* networking_crowd_name = "people_network_impromptu";

class course_impromptu_n : public ImpromptuRun {
public:
    static constexpr float seconds_per_topic = 30;
    static constexpr float topics_per_run_n = 12;

    // Set in the scene: the room's ambience, the intro picture and the shared slide array that
    // the bundle loader fills.
    engine::Ref<engine::Object> ambient_sound;
    Slide main_texture;
    std::span<const Slide> shared_slides;

    std::array<Slide, 24> slides;
    float slide_counter = topics_per_run_n;
    engine::Ref<engine::Object> avatars;
    int trig = 0;

    void begin() override;

protected:
    std::span<Slide> deck() override { return slides; }
    bool can_begin() const override { return true; }
    void on_begin() override;
    float seconds_left(float elapsed) const override;
    float expiry_seconds() const override { return seconds_per_topic + 0.4f; }
    float& topics_left() override { return slide_counter; }
    float topics_per_run() const override { return topics_per_run_n; }
    Slide intro_picture() const override { return main_texture; }

private:
    engine::Routine load_room();
};

}  // namespace presentation
