// The speaking-anxiety conversation: an avatar asks the user five questions in turn through its
// lip-sync player; the user answers aloud and presses Next for the next question.
#pragma once

#include <array>
#include <string_view>

#include "course/lesson/lesson.h"
#include "platform/lipsync.h"

namespace presentation {

class course_anx_convo : public lesson::Lesson {
public:
    static constexpr std::string_view avatar_name = "avatar_anx_convo";
    // A question starts this long after the press that asks for it.
    static constexpr float question_delay_seconds = 1.5f;

    // Set in the scene.
    engine::Ref<engine::Object> intro_scene, btn_next_q, canvas_finish;
    std::array<engine::LipSyncPtr, 5> avatar_questions;
    // Found at load.
    engine::Ref<engine::Object> avatar;
    engine::Ref<engine::LipSyncPlayer> lipsync_player;

    course_anx_convo() : Lesson(step_table(), "next_question") {}

    void next_question() { press_next(); }
    void ask_question(std::size_t question);

    void begin() override { start(load_avatar()); }

    static const lesson::StepTable& step_table();

private:
    engine::Routine load_avatar();
};

}  // namespace presentation
