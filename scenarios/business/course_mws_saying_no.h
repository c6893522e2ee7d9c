// Saying no at work: six 360-degree videos, each introduced by a description panel, then a
// memory quiz of six sentences asking which kind of no each one is.
#pragma once

#include "course/lesson/memory_quiz.h"
#include "scenarios/business/workplace_video_lesson.h"

namespace business {

class course_mws_saying_no : public WorkplaceVideoLesson<lesson::MemoryQuizLesson> {
public:
    // Set in the scene.
    engine::Ref<engine::Object> quiz_info, finish_scene;

    course_mws_saying_no();

    void load_vid1() { load_video(1); }
    void load_vid2() { load_video(2); }
    void load_vid3() { load_video(3); }
    void load_vid4() { load_video(4); }
    void load_vid5() { load_video(5); }
    void load_vid6() { load_video(6); }

    static const lesson::StepTable& step_table();
    static const lesson::MemoryQuizData& quiz_data();
    static std::span<const WorkplaceVideo> videos();
};

}  // namespace business
