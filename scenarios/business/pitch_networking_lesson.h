// The networking event with elevator pitches: after a narrated introduction the user gives two
// elevator pitches and a short story to a group, sees speaking statistics after each, holds an
// ending conversation, then, at a second spot, hears three lines of one avatar and answers a
// memory quiz of seven questions. The expo twin also shows its hall, a walking avatar and a
// table of chairs at their steps, and moves the hall at the change of spot.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "course/lesson/memory_quiz.h"
#include "platform/lipsync.h"
#include "scenarios/business/avatar_lines.h"

namespace business {

// Who the lesson finds at load.
struct PitchNames {
    std::string_view anchor, speaker, group1, group2;
};

class pitch_networking_lesson : public lesson::MemoryQuizLesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> canvas_intro, canvas_networking_dec, canvas_networking_q_ask, canvas_elevator_pitch,
        canvas_elevator_pitch2, canvas_storytelling, finish_elevator_pitch, canvas_elevator_analysis, speaking_stats,
        stats_filler_words, stats_pace, canvas_ending_convo, canvas_ending_convo2, canvas_combined, finish_quiz,
        finish_complete_scene, nav_buttons, next_question, exit1, exit2;
    std::array<engine::LipSyncPtr, 3> avatar_audio_lipsync;
    std::span<const engine::ClipPtr> shared_voice_over;   // the bundle loader's `voice_over`; the narrator is `admin_sound`

    // Found at load.
    engine::Ref<engine::Object> avatar_group1, avatar_group2;
    engine::Ref<engine::LipSyncPlayer> lipsync_script;

    void next_sentence() { press_next(); }
    void fade_out_fn_networking();
    void say_line(int n, float seconds) { business::say_line(lipsync_script, avatar_audio_lipsync, n, seconds); }
    void stop_lines() { business::stop_lines(lipsync_script, avatar_audio_lipsync); }
    // Step 27: the answers take no more clicks, and the results come 1 s later.
    void wait_for_quiz_results();
    // What only the expo, or only the event, does besides a step.
    void besides(bool expo, const std::vector<lesson::Action>& actions) {
        if (is_expo() == expo) run(actions);
    }

    void begin() override { start(load_assets()); }

    static const lesson::StepTable& step_table();

protected:
    pitch_networking_lesson(PitchNames names, const lesson::MemoryQuizData& quiz);

    virtual bool is_expo() const { return false; }
    virtual void find_environment() = 0;
    // At the darkest point of the fade, after the second spot's step.
    virtual void at_darkest() {}

private:
    engine::Routine load_assets();
    void fade_dark();
    void step_on() { next(); }
    PitchNames names_;
};

class course_networking2 : public pitch_networking_lesson {
public:
    engine::Ref<engine::Object> env1, env2;
    course_networking2();

protected:
    void find_environment() override;
};

class course_sales_expo : public pitch_networking_lesson {
public:
    engine::Ref<engine::AudioSource> env_sound;   // set in the scene
    // Found at load.
    engine::Ref<engine::Object> env_trade_show_expo, chairs_table_main, avatar_walking1;
    int avatar_walking_trig = 0;
    float avatar_start_time = 0;   // seconds since the application started

    course_sales_expo();

    void start_walking();
    void enable_main_expo_asset() { start(show_hall()); }
    void frame() override;

protected:
    bool is_expo() const override { return true; }
    void find_environment() override;
    void at_darkest() override;

private:
    engine::Routine show_hall();
};

}  // namespace business
