// The eye-contact lesson: tips in an open office, then three gaze games behind the fade sphere
// (a conference hall, a panel interview, a one-to-one meeting), each ending the lesson's step
// when its goal is reached, and a five-question quiz whose percentage and completion are reported.
#pragma once

#include <span>

#include "course/lesson/quiz.h"
#include "platform/audio.h"

namespace presentation {

class course_eye_contact : public lesson::QuizLesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> nav_buttons, nav_buttons_office, nav_finish, text_info1, text_info2, text_info3, quotes,
        canvas_eye_contact_tips, text_game_desc1, text_game_desc2, text_game_desc3, finish_heatmap_game, heatmap_panel,
        heatmap_desc, heatmap_score_text, finish_course, heatmap_game1, heatmap_game2, heatmap_game3;
    // The bundle loader's narration clips, copied once the environment is there.
    std::span<const engine::ClipPtr> shared_voice_over;

    // Found at load.
    engine::Ref<engine::Object> env_bedroom, env_conf, env_conf_grey, env_interview, env_office, avatar;

    int temp_var2 = 0;   // the game whose goal the lesson watches: 1 to 3, or 0

    course_eye_contact();

    int trigger() const { return counter; }

    void begin() override { start(finish_load_room()); }
    void frame() override;

    void continue_chapter() { press_next(); }
    // Where the hall's Next goes in the office.
    void place_nav_in_office();

    static const lesson::StepTable& step_table();
    static const lesson::QuizData& quiz_data();

private:
    engine::Routine finish_load_room();
    bool goal_reached() const;
};

}  // namespace presentation
