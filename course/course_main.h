// The course menu of the main room: a main canvas and one canvas per course, the open course
// remembered in `show_course_canvas` and reopened on the next visit after launch.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene.h"

namespace course {

class CourseMain : public engine::Component {
public:
    engine::Ref<engine::Object> canvas_main;
    engine::Ref<engine::Object> canvas_public_speaking, canvas_job_interview, canvas_networking, canvas_mindfulness,
        canvas_sales, canvas_english, canvas_ttt, canvas_crisis, canvas_workplace_stress, canvas_storytelling,
        canvas_leader_comms, canvas_presentation, canvas_media, canvas_high_impact, canvas_halvorn, canvas_brevant,
        canvas_zmc, canvas_lea_listening, canvas_net_listening, canvas_sal_listening, canvas_eng_listening,
        canvas_sal_elevator;
    engine::Ref<engine::Object> rostrava_logo;

    struct Course {
        std::string_view operation;   // the button's operation, e.g. "course_sales"
        engine::Ref<engine::Object> CourseMain::*canvas;
        std::string_view code;        // stored in `show_course_canvas`
    };
    // The 22 course operations; the first 17 are the ones a stored code reopens.
    static const std::array<Course, 22> courses;
    static constexpr std::size_t restorable = 17;

    void begin() override;

    // Course operation `i` of the table: hide every canvas, remember the code, show its canvas,
    // hide the logo.
    void open_course(std::size_t i);
    void hide_all();
    void course_main();
    void non_course_panel();

    // Per process: 0 until the menu has started once since launch.
    static int& first_time_app_loaded(engine::Runtime& rt);
};

}  // namespace course
