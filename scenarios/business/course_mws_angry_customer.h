// The angry customer: an introduction, notes, and three 360-degree videos of an angry customer,
// each introduced by a description panel, then the finish button.
#pragma once

#include "course/lesson/lesson.h"
#include "scenarios/business/workplace_video_lesson.h"

namespace business {

class course_mws_angry_customer : public WorkplaceVideoLesson<lesson::Lesson> {
public:
    // Set in the scene.
    engine::Ref<engine::Object> intro_notes, button_finish;

    course_mws_angry_customer();

    void load_vid1() { load_video(1); }
    void load_vid2() { load_video(2); }
    void load_vid3() { load_video(3); }

    static const lesson::StepTable& step_table();
    static std::span<const WorkplaceVideo> videos();
};

}  // namespace business
