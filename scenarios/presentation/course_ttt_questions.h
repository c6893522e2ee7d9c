// The train-the-trainer lesson on handling questions: good and poor responses to trainees'
// questions, with two trainees who ask theirs through lip-sync players.
#pragma once

#include <array>

#include "course/lesson/lesson.h"
#include "platform/lipsync.h"

namespace presentation {

class course_ttt_questions : public lesson::Lesson {
public:
    // A trainee's line starts this long after the press that asks for it.
    static constexpr float line_delay_seconds = 2;

    // Set in the scene.
    engine::Ref<engine::Object> canvas_start, canvas_responses1, canvas_responses2, canvas_responses3,
        canvas_questions1, canvas_questions2, canvas_questions3, canvas_end, canvas_finish_scene, ttt_tip1, ttt_tip2,
        ttt_placeholder;
    // The trainees' lines; entry 2 of each is never asked for.
    std::array<engine::LipSyncPtr, 4> man1_lines;
    std::array<engine::LipSyncPtr, 3> man2_lines;
    // Found at load.
    engine::Ref<engine::LipSyncPlayer> man1_player, man2_player;
    engine::Ref<engine::Object> avatars;

    course_ttt_questions() : Lesson(step_table(), "next_sentence") {}

    void next_sentence() { press_next(); }
    // The first trainee's line 0 or 1, each as likely.
    void man1_opening_line();
    void man1_says(std::size_t entry) { say(man1_player, man1_lines, entry); }
    void man2_says(std::size_t entry) { say(man2_player, man2_lines, entry); }

    void begin() override;

    static const lesson::StepTable& step_table();

private:
    engine::Routine load_trainees();
    template <std::size_t N>
    static void say(const engine::Ref<engine::LipSyncPlayer>& player, const std::array<engine::LipSyncPtr, N>& lines,
                    std::size_t entry) {
        if (auto* p = player.get(); p && entry < N) p->play(lines[entry], line_delay_seconds);
    }
};

}  // namespace presentation
