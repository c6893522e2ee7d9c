// The sales pitch: the user pitches to two buyers; ten seconds after the pitch begins they may
// ask for the buyers' questions: two questions with three reply options each, each followed by
// the buyer's reaction to the reply chosen, and five questions drawn from a set of twenty.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "course/lesson/lesson.h"
#include "platform/audio.h"
#include "platform/ui.h"

namespace business {

using OptionSet = std::array<std::string_view, 3>;

class course_sales_pitch : public lesson::Lesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> intro_scene, btn_ask_q, btn_next_q, questions_canvas, branch_panels, canvas_finish;
    std::array<engine::Ref<engine::Text>, 3> branch_panel_text;
    std::span<const engine::ClipPtr> shared_questions, shared_questions_branched;   // the bundle loader's

    // Found at load.
    engine::Ref<engine::Object> avatars;
    engine::Ref<engine::AudioSource> avatar1_audiosource, avatar2_audiosource;

    std::vector<engine::ClipPtr> question_array = std::vector<engine::ClipPtr>(20);
    std::array<engine::ClipPtr, 8> question_array_branched;
    static const OptionSet sales_questions1, sales_questions2;

    int question_num_regular = 0;
    int user_ans_num = 0;

    course_sales_pitch();

    // The question step counter: the steps performed so far.
    int counter_questions() const { return counter; }

    void close_intro();
    void next_sentence();
    void regular_custom_q();
    void regual_custom_q_off();
    void ask_questions_fn() { next(); }
    void user_answer(int ans_num);

    // What the steps start and fill.
    void start_option_question() { start(play_audio_branched()); }
    void start_drawn_question() { start(play_audio_regular()); }
    void fill_options(const OptionSet& options);

    void begin() override { start(load_assets()); }

    static const lesson::StepTable& step_table();

private:
    engine::Routine load_assets();
    engine::Routine show_ask_button();
    engine::Routine play_audio_branched();
    engine::Routine play_audio_regular();
};

}  // namespace business
