// The recruitment lesson on answering interview questions: after a narrated introduction a man
// at the expo asks two lip-synced questions, which the user answers aloud.
#pragma once

#include <array>
#include <span>

#include "course/lesson/lesson.h"
#include "platform/lipsync.h"

namespace business {

class course_rec_ans_int_q : public lesson::Lesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> canvas_intro, next_question;
    engine::LipSyncPtr talking_avatar1, talking_avatar2;
    std::span<const engine::ClipPtr> shared_voice_over;   // the bundle loader's `voice_over`; the narrator is `admin_sound`
    int avatar_walking_trig = 0;
    float avatar_start_time = 0;   // seconds since the application started

    // Found at load.
    engine::Ref<engine::Object> avatars, avatar_walking1;
    engine::Ref<engine::LipSyncPlayer> lipsync_script;

    course_rec_ans_int_q();

    void next_sentence() { press_next(); }
    // Question 1 or 2 on the lip-sync player, after 1 s.
    void play_question(int question);

    void begin() override { start(load_assets()); }
    void frame() override;

    static const lesson::StepTable& step_table();

private:
    engine::Routine load_assets();
};

}  // namespace business
