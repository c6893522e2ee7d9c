// The employer interview: the user picks one of twelve employers and hears that employer's 20
// typical interview questions, one a press, in the set's order and then again from the first;
// two employers also have 20 technical questions. The interviewer's voice is the audio source
// on the component's object.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/scene.h"

namespace business {

inline constexpr std::size_t employer_questions = 20;

// An employer of the choice panel: the operation that names its button, the name it is chosen
// by, and whether it has a technical set.
struct Employer {
    std::string_view operation;
    std::string_view company;
    bool technical;
};
std::span<const Employer> employers();

class int_q_comp : public engine::Component {
public:
    using Questions = std::array<engine::ClipPtr, employer_questions>;
    // An employer's shared sets of the bundle loader; the technical one empty for the others.
    struct SharedSets {
        std::span<const engine::ClipPtr> general, technical;
    };

    // Set in the scene.
    engine::Ref<engine::Object> scene_intro, loading_message_panel, questions_canvas, company_info, general_button,
        tech_button, next_question_canvas;
    std::map<std::string, SharedSets, std::less<>> shared_sets;   // by company name

    std::string company_selected;
    Questions company_questions_array_gen, company_questions_array_tech;
    const Questions* questions_array = nullptr;
    int question_num = 0;

    void scene_desc_fn();
    // The employer of row `employer` of `employers()`; the choice panel's buttons pass their row.
    void employer_selected(int employer);
    void company_questions_gen() { ask_from(company_questions_array_gen); }
    void company_questions_tech() { ask_from(company_questions_array_tech); }
    void button_pressed_next_q();
    void repeat_question();
    void reset_comp_questions();

    void begin() override;

private:
    engine::Routine loading_message();
    void canvas_option_selected();
    void ask_from(const Questions& set);
    void fill_company_questions();
    engine::Ref<engine::AudioSource> voice_;
};

}  // namespace business
