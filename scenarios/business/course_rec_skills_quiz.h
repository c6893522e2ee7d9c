// The recruitment memory exercise: a man speaks the first networking conversation's five lines,
// then a memory quiz of seven questions asks what he said. The answer buttons rest while the
// results come up, and the results panel closes by itself.
#pragma once

#include <array>

#include "course/lesson/memory_quiz.h"
#include "platform/lipsync.h"
#include "scenarios/business/avatar_lines.h"

namespace business {

class course_rec_skills_quiz : public lesson::MemoryQuizLesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> intro_scene, next_question, quiz_intro, quiz_results;
    // Found at load.
    engine::Ref<engine::Object> avatar;
    engine::Ref<engine::LipSyncPlayer> lipsync_script;
    std::array<engine::LipSyncPtr, 5> lipsync_data;

    course_rec_skills_quiz();

    void next_sentence() { press_next(); }
    void say_line(int n, float seconds) { business::say_line(lipsync_script, lipsync_data, n, seconds); }
    void stop_lines() { business::stop_lines(lipsync_script, lipsync_data); }

    void begin() override { start(load_assets()); }

    static const lesson::StepTable& step_table();
    static const lesson::MemoryQuizData& quiz_data();

protected:
    void show_results() override { start(wait_for_quiz_display()); }

private:
    engine::Routine load_assets();
    engine::Routine wait_for_quiz_display();
};

}  // namespace business
