// The media lessons' question sets: a built-in set in a random cycle, or the user's recorded
// questions, then one question a step through the lesson's voice.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/lipsync.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace lesson {

// One voice over two kinds of speaker, so the player need not know which the lesson has. The
// constructor used decides the kind, and a default voice is silent and never talking.
class QuestionVoice {
public:
    QuestionVoice() = default;
    explicit QuestionVoice(engine::Ref<engine::AudioSource> source) : source_(std::move(source)) {}
    explicit QuestionVoice(engine::Ref<engine::AudioLipSync> lip_sync) : lip_sync_(std::move(lip_sync)) {}

    void set_clip(engine::ClipPtr clip);
    void play();
    bool is_talking() const;

private:
    engine::Ref<engine::AudioSource> source_;
    engine::Ref<engine::AudioLipSync> lip_sync_;
};

// Works for one lesson: its routines run on the owner, and it keeps references to the lesson's
// members, so it must not outlive them.
class QuestionSetPlayer {
public:
    static constexpr std::size_t set_count = 5;
    static constexpr std::size_t set_length = 10;
    static constexpr float question_delay_seconds = 2;
    // Must stay longer than question_delay_seconds, or the user could move on before the question
    // is heard.
    static constexpr float next_hidden_seconds = 6;
    static constexpr const char* no_questions_text =
        "You have not added any custom questions. See our App Guide for more info.";

    QuestionSetPlayer(engine::Component& owner, engine::Ref<engine::Object>& next_question_btn,
                      engine::Ref<engine::Text>& custom_q_panel_text, std::function<void()> next_q);

    QuestionVoice voice;
    // Views only: the clips belong to whoever fills this in and must stay in place while the
    // player is used.
    std::array<std::span<const engine::ClipPtr>, set_count> sets;
    // Null means no intro, and the questions then start without waiting for silence.
    const engine::ClipPtr* intro_clip = nullptr;

    // Ten null slots until a set or the custom questions replace them.
    std::vector<engine::ClipPtr> question_array = std::vector<engine::ClipPtr>(set_length);
    std::vector<engine::ClipPtr> questions_array_custom;
    std::vector<std::string> get_audio_from_folder;
    int questionNum = 0;

    void choose_set(int k);
    // Starts a set like choose_set(), but without advancing the lesson.
    void q_type(int k);
    void custom_q();
    void ask_next();
    bool choosing() const { return choosing_; }

    static void shuffle_cyclic(std::vector<engine::ClipPtr>& clips, engine::Random& random);

private:
    engine::Routine q_type_main(int k);
    engine::Routine custom_q_fetch(std::vector<std::filesystem::path> files);
    engine::Routine begin_questions(bool then_next_q);
    engine::Routine wait_for_questions();
    engine::Routine wait_for_next_button_appear();

    engine::Component& owner_;
    // References, not copies, so objects the lesson assigns to them after construction are seen
    // here.
    engine::Ref<engine::Object>& next_question_btn_;
    engine::Ref<engine::Text>& custom_q_panel_text_;
    std::function<void()> next_q_;
    bool choosing_ = false;
};

}  // namespace lesson
