// Answering seven audience questions after a presentation on the roll-out of a new business
// system: each question offers two replies, and feedback judges the one chosen.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "scenarios/business/branching_lesson.h"

namespace business {

struct AudienceQuestion {
    std::string_view option1, option2, feedback1, feedback2;
    std::array<int, 2> codes;   // the scoring codes of the two replies
};

class branching_ans_qs : public branching_lesson {
public:
    static constexpr std::size_t questions = 7;

    // Set in the scene.
    engine::Ref<engine::Object> brief_panel, explainer_text;
    engine::Ref<engine::Text> text_explainer;
    std::span<const engine::ClipPtr> pub_aud_questions;   // the bundle loader's

    // Found or copied at load; the avatars speak through their own scene audio.
    engine::Ref<engine::Object> avatars;
    std::array<engine::Ref<engine::AudioSource>, 4> avatar_audio_source;
    std::array<engine::ClipPtr, questions> avatar_questions;

    branching_ans_qs();

    void close_intro();
    void close_brief();
    void show_question(int q);     // 0 to 6
    void show_feedback(int q);
    void show_note();
    void question_wait() { start(play_audio()); }
    void results();

    void begin() override { start(load_assets()); }

    static const lesson::StepTable& step_table();
    static std::span<const AudienceQuestion, questions> audience_questions();
    // The steps at which the option panels open.
    static bool panel_step(int step);

private:
    engine::Routine load_assets();
    engine::Routine play_audio();
};

}  // namespace business
