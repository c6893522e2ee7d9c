// The television studio interview: a presenter introduces the interview and asks the questions
// of a chosen set, one a Next, while two studio cameras drift back and forth and five ticker
// texts scroll on the studio screens; an ending clip closes it.
#pragma once

#include <array>

#include "platform/lipsync.h"
#include "platform/math.h"
#include "scenarios/presentation/question_lesson.h"

namespace presentation {

class course_media_qtv : public QuestionLesson {
public:
    static constexpr float scroll_start_height = -32.3f;
    static constexpr float scroll_depth = 0.01f;
    static constexpr float scroll_rise = 114;
    static constexpr float scroll_speed = 4;
    static constexpr float copy_below = 80;

    // Set in the scene, the first two filled by the bundle loader for this scene.
    const engine::ClipPtr* media_intro_qtv = nullptr;
    const engine::ClipPtr* media_ending_qtv = nullptr;
    engine::Ref<engine::Object> scene_intro;

    // Found at load.
    engine::Ref<engine::Object> avatar1, aud_avatars;
    engine::Ref<engine::AudioLipSync> lip_sync;
    std::array<engine::Ref<engine::Object>, 2> cameras;
    std::array<engine::Ref<engine::Object>, 5> text_scroll;

    int cam_movement = 0;
    int cam_dir = 1;
    int trigger_scroll_int = 0;
    engine::Vec3 scroll_text_vector3;
    float time_started = 0;
    engine::Vec3 text_original_pos;
    engine::Ref<engine::Object> new_text_obj;
    int trigger_text_switch = 0;

    course_media_qtv();

    void begin() override { start(qtv_studio_initial()); }
    void frame() override;

    void trigger_scroll();
    void end_scroll() { trigger_scroll_int = 0; }
    void start_cam_movement() { start(start_cam_movement_trig()); }
    void start_ending() { start(scene_ending_fn()); }

    static const lesson::StepTable& step_table();

private:
    engine::Routine qtv_studio_initial();
    engine::Routine start_cam_movement_trig();
    engine::Routine scene_ending_fn();
    void drift_cameras();
    void scroll_texts();
};

}  // namespace presentation
