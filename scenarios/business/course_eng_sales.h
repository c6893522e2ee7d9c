// Answering a customer's questions in English: the user picks a product or a service, then each
// press of the next-question button plays the next of twelve recorded questions, round again
// after the twelfth; the repeat button plays the current one again.
#pragma once

#include <array>
#include <span>

#include "platform/audio.h"
#include "platform/scene.h"

namespace business {

class course_eng_sales : public engine::Component {
public:
    static constexpr std::size_t questions = 12;
    using Clips = std::array<engine::ClipPtr, questions>;

    // Set in the scene.
    engine::Ref<engine::Object> intro_canvas, type_panel, questions_nav;
    engine::Ref<engine::AudioSource> scene_audio;
    // The bundle loader's shared question arrays, product and service.
    std::span<const engine::ClipPtr> shared_product, shared_service;

    Clips audio_product_q, audio_service_q;   // copied at load
    Clips audio_questions;                    // the chosen set; empty until a choice
    int question_num = 0;                     // the next question; a choice keeps it

    void scene_desc_fn();
    void product_panel();
    void service_panel();
    void button_pressed_next_q();
    void repeat_question();

    void begin() override { start(load_assets()); }

    // What an operation switches: the panel it leaves, the one it shows, the set it chooses.
    struct Switch {
        engine::Ref<engine::Object> course_eng_sales::*hides;
        engine::Ref<engine::Object> course_eng_sales::*shows;
        Clips course_eng_sales::*chooses = nullptr;
    };
    static const Switch to_type_choice, to_product, to_service;

private:
    engine::Routine load_assets();
    void apply(const Switch& s);
};

}  // namespace business
