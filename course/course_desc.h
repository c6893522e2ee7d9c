// The course catalogue: a description panel with a title, six overview lines and three learning
// points for one of eleven courses.
#pragma once

#include <array>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace course {

class course_desc : public engine::Component {
public:
    std::array<engine::Ref<engine::Text>, 6> course_overview;
    std::array<engine::Ref<engine::Text>, 3> course_learn;
    engine::Ref<engine::Text> course_title;
    engine::Ref<engine::Object> main_canvas, course_desc_panel;

    static constexpr std::size_t course_count = 11;
    // Lessons, hours, price in US dollars, case studies, VR scenarios.
    std::array<std::array<std::string, 5>, course_count> course_overview_text;
    std::array<std::array<std::string, 3>, course_count> course_learn_text;
    std::array<std::array<std::string, 1>, course_count> course_title_text;

    void wake() override;

    void course_clicked(int i);
    void back_to_canvas_main();

    // The catalogue's buttons, rows 0 to 10.
    void pub() { course_clicked(0); }
    void sal() { course_clicked(1); }
    void ttt() { course_clicked(2); }
    void min() { course_clicked(3); }
    void net() { course_clicked(4); }
    void eng() { course_clicked(5); }
    void mws() { course_clicked(6); }
    void cca() { course_clicked(7); }
    void lea() { course_clicked(8); }
    void pbs() { course_clicked(9); }
    void pre() { course_clicked(10); }
};

}  // namespace course
