#include "course/aids/audience_questions.h"

#include <algorithm>

#include "course/aids/question_clips.h"
#include "platform/files.h"

namespace aids {

void question_run::custom_q() {
    const std::vector<std::filesystem::path> files = engine::list_files(question_folder(runtime()));
    if (files.empty()) {
        no_questions();
        return;
    }
    get_audio_from_folder.clear();
    for (const auto& f : files) get_audio_from_folder.push_back(f.string());
    start(custom_q_fetch(files));
}

engine::Routine question_run::custom_q_fetch(std::vector<std::filesystem::path> files) {
    loading_ = true;
    // A run never asks more than its questions, so the files after them are never decoded.
    co_await load_question_clips(std::move(files), log(), static_cast<std::size_t>(pace_.questions),
                                 [this](engine::ClipPtr clip) {
                                     questions_array_custom.push_back(std::move(clip));
                                     question_array = questions_array_custom;
                                     clip_loaded();
                                 });
    loading_ = false;
    loading_ended();
}

// A run ends at the press after its last question, or after the last clip when fewer loaded.
void question_run::next_q() {
    const int press = counter++;
    const int last = std::min(pace_.questions, static_cast<int>(questions_array_custom.size()));
    if (press < last) {
        start(wait_for_questions());
        start(wait_for_next_button_appear());
    } else if (press == last) {
        next_question_btn->set_active(false);
        aud_q_complete->set_active(true);
    }
}

engine::Routine question_run::wait_for_questions() {
    co_await engine::seconds(pace_.delay);
    if (questionNum >= static_cast<int>(questions_array_custom.size())) co_return;
    audience_q_source->set_clip(question_array[static_cast<std::size_t>(questionNum)]);
    co_await engine::next_frame();
    audience_q_source->play();
    questionNum += 1;
}

engine::Routine question_run::wait_for_next_button_appear() {
    next_question_btn->set_active(false);
    co_await engine::seconds(pace_.next_hidden);
    next_question_btn->set_active(true);
}

// A second press while the folder loads would load every clip twice and ask two at once.
void audience_questions::start_aud_questions() {
    if (loading()) return;
    custom_q();
}

void audience_questions::no_questions() {
    custom_q_panel_text->set_text("You have not added any custom questions. See our App Guide for more info.");
}

void audience_questions::loading_ended() {
    if (questions_array_custom.empty()) return;
    questions_panel->set_active(false);
    next_q();
}

void audience_questions_qnt::start_aud_questions() {
    show_q_button->set_active(false);
    next_q();
}

void audience_questions_qnt::clip_loaded() {
    log().info("Custom questions enabled");
    show_q_button->set_active(true);
}

}  // namespace aids
