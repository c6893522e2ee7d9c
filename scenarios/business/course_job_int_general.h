// The general interview: the user picks a job sector and hears its three own questions, then the
// 26 general ones, one a press, or their own recorded questions. The script sits on the room's
// "EventHub", whose audio source is the interviewer's voice, and totals the length of every
// question clip the interviewer starts, which the room statistics leave out of the speaking pace.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/interviewer_speech.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace business {

inline constexpr std::size_t general_questions = 26;
inline constexpr std::size_t sector_own_questions = 3;
inline constexpr std::size_t sector_set_length = sector_own_questions + general_questions;

class course_job_int_general;

// A job sector of the sector panel: the operation that names its button, its own questions'
// resource names ("eng" for "questions/gen/eng1" to "eng3") and its array.
struct Sector {
    std::string_view operation;
    std::string_view resource;
    std::array<engine::ClipPtr, sector_set_length> course_job_int_general::*questions;
};
std::span<const Sector> sectors();

class course_job_int_general : public speech::InterviewerSpeech {
public:
    using SectorQuestions = std::array<engine::ClipPtr, sector_set_length>;

    // Set in the scene.
    engine::Ref<engine::Object> scene_desc_obj, questions_canvas, next_question_canvas, custom_q_panel, analyse_button,
        exit_button;
    engine::Ref<engine::Text> custom_q_panel_text;

    std::array<engine::ClipPtr, general_questions> gen_q;
    static constexpr std::string_view gen_q_path = "questions/gen/";
    SectorQuestions eng_questions_array, fin_questions_array, sales_questions_array, marketing_questions_array,
        IT_questions_array, HR_questions_array;
    std::span<const engine::ClipPtr> questions_array;
    int question_num = 0;
    std::array<int, 2> hide_panel_ana_intro{};
    // The user's recorded questions: every clip that loaded, over all presses of `custom_q`, and
    // the folder's files as the last press listed them.
    std::vector<engine::ClipPtr> questions_array_custom;
    std::vector<std::string> get_audio_from_folder;

    void scene_desc_fn();
    // The sector of row `sector` of `sectors()`; its button also calls `sector_picked`.
    void sector_chosen(int sector);
    void sector_picked();
    void button_pressed_next_q();
    void repeat_question();
    void reset_sector_questions();
    void randomise_gen_questions();
    // Asks the user's recorded questions from the first, once every file of the folder has been read.
    void custom_q();

    void show_analyse_button();
    void hide_panels_analysis_results();
    void close_int_results();
    void hide_panels_analysis_instructions();
    void show_panels_analysis_instructions();

    void begin() override;

private:
    void load_built_in_questions();
    void fill_sectors();
    // Starts `clip` on the voice and counts its whole length as spoken.
    void speak(const engine::ClipPtr& clip);
    engine::Routine custom_q_fetch(std::vector<std::filesystem::path> files);
    engine::Ref<engine::AudioSource> voice_;
    std::vector<engine::ClipPtr> custom_clips_;   // what `questions_array` asks after custom_q
};

}  // namespace business
