// The user's own recorded questions, asked by an audience member one at a time and paced by the
// Next button: `audience_questions` loads them when the user starts and asks 7 a run;
// `audience_questions_qnt`, the client pavilion's, loads them as the scene begins and asks 10.
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace aids {

// How a run is paced.
struct QuestionPace {
    int questions;        // asked per run; the press after the last ends it
    float delay;          // seconds from the press to the question
    float next_hidden;    // seconds the Next button stays away
};

class question_run : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::AudioSource> audience_q_source;
    engine::Ref<engine::Object> next_question_btn, aud_q_complete;

    std::vector<std::string> get_audio_from_folder;
    std::vector<engine::ClipPtr> questions_array_custom;
    std::vector<engine::ClipPtr> question_array = std::vector<engine::ClipPtr>(10);
    int questionNum = 0;
    int counter = 0;

    void next_q();
    void custom_q();

protected:
    explicit question_run(QuestionPace pace) : pace_(pace) {}
    virtual void no_questions() {}
    virtual void clip_loaded() {}
    virtual void loading_ended() {}
    bool loading() const { return loading_; }

private:
    engine::Routine custom_q_fetch(std::vector<std::filesystem::path> files);
    engine::Routine wait_for_questions();
    engine::Routine wait_for_next_button_appear();

    QuestionPace pace_;
    bool loading_ = false;
};

class audience_questions : public question_run {
public:
    engine::Ref<engine::Object> questions_panel;   // set in the scene
    engine::Ref<engine::Text> custom_q_panel_text;

    audience_questions() : question_run({7, 2, 6}) {}
    void start_aud_questions();

private:
    void no_questions() override;
    void loading_ended() override;
};

class audience_questions_qnt : public question_run {
public:
    engine::Ref<engine::Object> show_q_button;   // set in the scene

    audience_questions_qnt() : question_run({10, 1.5f, 5}) {}
    void begin() override { custom_q(); }
    void start_aud_questions();

private:
    void clip_loaded() override;
};

}  // namespace aids
