/*
 * Builds one question list per sector and plays from whichever list `questions_array` views.
 * Loading puts the sector's own clips in slots 0 to 2 and `fill_sectors` copies the general ones
 * into slots 3 to 28. Choosing a sector or fetching recorded questions only points the view at
 * another list; `question_num` is the place in it. Questions and repeats both go through `speak`,
 * which keeps the spoken total.
 */
#include "scenarios/business/course_job_int_general.h"

#include <string>
#include <utility>

#include "course/aids/question_clips.h"
#include "course/lesson/question_sets.h"
#include "course/lesson/references.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/settings.h"

namespace business {
namespace {

// A reference with no object behind it counts as hidden.
bool is_shown(const engine::Ref<engine::Object>& o) {
    const engine::Object* target = o.get();
    return target && target->shown();
}

}  // namespace

void course_job_int_general::begin() {
    voice_ = object().get<engine::AudioSource>();
    load_built_in_questions();
    fill_sectors();
    hide_panel_ana_intro = {0, 0};
}

// A resource that is not there leaves its slot empty: that question is silent and adds nothing.
void course_job_int_general::load_built_in_questions() {
    const engine::Resources* resources = engine::find_resources(runtime());
    if (!resources) return;
    const std::string path(gen_q_path);
    for (const Sector& sector : sectors())
        for (std::size_t i = 0; i < sector_own_questions; ++i)
            (this->*sector.questions)[i] = resources->audio_clip(path + std::string(sector.resource) + std::to_string(i + 1));
    // General clips have no sector prefix: "questions/gen/1" to "questions/gen/26".
    for (std::size_t i = 0; i < gen_q.size(); ++i) gen_q[i] = resources->audio_clip(path + std::to_string(i + 1));
}

// The sector arrays hold their own copies of the general clips, so this must run again whenever
// `gen_q` is loaded or reordered.
void course_job_int_general::fill_sectors() {
    for (const Sector& sector : sectors())
        std::copy(gen_q.begin(), gen_q.end(), (this->*sector.questions).begin() + sector_own_questions);
}

void course_job_int_general::scene_desc_fn() {
    lesson::set_shown(questions_canvas, true);
    lesson::set_shown(scene_desc_obj, false);
}

void course_job_int_general::sector_chosen(int sector) {
    const auto rows = sectors();
    if (sector < 0 || static_cast<std::size_t>(sector) >= rows.size()) return;
    // A view, not a copy: a later shuffle is heard without choosing the sector again.
    questions_array = this->*rows[static_cast<std::size_t>(sector)].questions;
}

void course_job_int_general::sector_picked() {
    lesson::set_shown(next_question_canvas, true);
    lesson::set_shown(questions_canvas, false);
}

void course_job_int_general::speak(const engine::ClipPtr& clip) {
    auto* voice = voice_.get();
    if (!voice) return;
    // The whole length is added at the start, even if the clip is cut short, and a repeat adds it
    // again: a 4 second question asked and repeated counts as 8.
    if (clip) audio_spoken_length += clip->length();
    voice->set_clip(clip);
    voice->play();
}

// With no question at the index (fewer custom clips than asked, or none) the press does nothing.
void course_job_int_general::button_pressed_next_q() {
    if (question_num < 0 || static_cast<std::size_t>(question_num) >= questions_array.size()) return;
    speak(questions_array[static_cast<std::size_t>(question_num)]);
    // In a sector's 29 questions, playing index 28 raises the number to 29, which goes back to 0.
    if (++question_num == static_cast<int>(questions_array.size())) question_num = 0;
}

void course_job_int_general::repeat_question() {
    if (auto* voice = voice_.get()) speak(voice->clip());
}

void course_job_int_general::reset_sector_questions() {
    question_num = 0;
    randomise_gen_questions();
    lesson::set_shown(questions_canvas, true);
    lesson::set_shown(next_question_canvas, false);
}

// Unlike the media question sets, a clip may stay in place.
void course_job_int_general::randomise_gen_questions() {
    const int n = static_cast<int>(gen_q.size());
    // Slot i swaps with itself or a later slot, so the slots before it are settled and no clip is
    // lost or doubled.
    for (int i = 0; i < n; ++i) std::swap(gen_q[static_cast<std::size_t>(i)], gen_q[static_cast<std::size_t>(random().range(i, n))]);
    fill_sectors();
}

void course_job_int_general::custom_q() {
    const std::vector<std::filesystem::path> files = engine::list_files(aids::question_folder(runtime()));
    // With no recordings, the current questions and panels stay as they are.
    if (files.empty()) {
        if (auto* text = custom_q_panel_text.get()) text->set_text(lesson::QuestionSetPlayer::no_questions_text);
        return;
    }
    get_audio_from_folder.clear();
    for (const auto& f : files) get_audio_from_folder.push_back(f.string());
    // The routine takes its own copy of the list, since it goes on after this function has
    // returned.
    start(custom_q_fetch(files));
}

// The questions start from the first custom clip, whatever was asked before; with none that
// loaded, a press asks nothing.
engine::Routine course_job_int_general::custom_q_fetch(std::vector<std::filesystem::path> files) {
    co_await aids::load_question_clips(std::move(files), log(), 0,
                                       [this](engine::ClipPtr clip) { questions_array_custom.push_back(std::move(clip)); });
    // `questions_array` views this separate copy because `questions_array_custom` can grow during
    // a later fetch, and growth may move its storage and leave a view of it dangling. The
    // assignment may move the copy's storage too, so the view is set again at once, with no wait
    // between.
    custom_clips_ = questions_array_custom;
    questions_array = custom_clips_;
    question_num = 0;
    lesson::set_shown(next_question_canvas, true);
    lesson::set_shown(questions_canvas, false);
}

void course_job_int_general::show_analyse_button() {
    if (settings().has("user_email")) lesson::set_shown(analyse_button, true);
}

// Hides the exit button as well; `close_int_results` brings back that button but neither question
// panel.
void course_job_int_general::hide_panels_analysis_results() {
    lesson::set_shown(questions_canvas, false);
    lesson::set_shown(next_question_canvas, false);
    lesson::set_shown(exit_button, false);
}

void course_job_int_general::close_int_results() { lesson::set_shown(exit_button, true); }

// The flags stay set for the rest of the visit.
void course_job_int_general::hide_panels_analysis_instructions() {
    // Only a panel that is on show gets its flag, so `show_panels_analysis_instructions` doesn't
    // open one that was never up.
    if (is_shown(questions_canvas)) {
        hide_panel_ana_intro[0] = 1;
        lesson::set_shown(questions_canvas, false);
    }
    if (is_shown(next_question_canvas)) {
        hide_panel_ana_intro[1] = 1;
        lesson::set_shown(next_question_canvas, false);
    }
}

void course_job_int_general::show_panels_analysis_instructions() {
    if (hide_panel_ana_intro[0] == 1) lesson::set_shown(questions_canvas, true);
    if (hide_panel_ana_intro[1] == 1) lesson::set_shown(next_question_canvas, true);
}

}  // namespace business
