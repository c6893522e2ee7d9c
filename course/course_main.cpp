/*
 * Switches between the main menu canvas and one canvas per course, and keeps the open course's
 * code in a setting. open_course() writes the code and begin() reads it back, so a later start of
 * the menu in the same run returns to that course. A flag held per runtime tells the first start,
 * which clears the setting, from later ones.
 */
#include "course/course_main.h"

#include "platform/settings.h"

namespace course {
namespace {

struct FirstStart {
    int loaded = 0;
};

constexpr const char* setting = "show_course_canvas";

}  // namespace

// Order matters: begin() searches only the first 17 rows, whose codes are all different. The last
// five reuse earlier codes, so opening "course_sal_listening" stores "sal" and the next visit
// reopens canvas_sales. A new course that should be restorable belongs among the first rows, with
// restorable raised to match.
const std::array<CourseMain::Course, 22> CourseMain::courses{{
    {"course_public_speaking", &CourseMain::canvas_public_speaking, "pub"},
    {"course_job_interview", &CourseMain::canvas_job_interview, "int"},
    {"course_networking", &CourseMain::canvas_networking, "net"},
    {"course_mindfulness", &CourseMain::canvas_mindfulness, "min"},
    {"course_sales", &CourseMain::canvas_sales, "sal"},
    {"course_english", &CourseMain::canvas_english, "eng"},
    {"course_ttt", &CourseMain::canvas_ttt, "ttt"},
    {"course_crisis", &CourseMain::canvas_crisis, "cca"},
    {"course_workplace_stress", &CourseMain::canvas_workplace_stress, "mws"},
    {"course_storytelling", &CourseMain::canvas_storytelling, "pbs"},
    {"course_leader_comms", &CourseMain::canvas_leader_comms, "lea"},
    {"course_presentation", &CourseMain::canvas_presentation, "pre"},
    {"course_media", &CourseMain::canvas_media, "med"},
    {"course_high_impact", &CourseMain::canvas_high_impact, "hip"},
    {"course_halvorn", &CourseMain::canvas_halvorn, "hvn"},
    {"course_brevant", &CourseMain::canvas_brevant, "brv"},
    {"course_zmc", &CourseMain::canvas_zmc, "zmc"},
    {"course_lea_listening", &CourseMain::canvas_lea_listening, "lea"},
    {"course_net_listening", &CourseMain::canvas_net_listening, "net"},
    {"course_sal_listening", &CourseMain::canvas_sal_listening, "sal"},
    {"course_eng_listening", &CourseMain::canvas_eng_listening, "eng"},
    {"course_sal_elevator", &CourseMain::canvas_sal_elevator, "sal"},
}};

int& CourseMain::first_time_app_loaded(engine::Runtime& rt) { return engine::PerRuntime<FirstStart>::of(rt).loaded; }

void CourseMain::begin() {
    int& first = first_time_app_loaded(runtime());
    // Must come before the read below, or a code from an earlier launch would reopen its course.
    // The empty string matches no code, so no course opens.
    if (first == 0) settings().set_string(setting, "");
    const std::string stored = settings().get_string(setting);
    for (std::size_t i = 0; i < restorable; ++i)
        if (courses[i].code == stored) {
            open_course(i);
            break;
        }
    first = 1;
}

void CourseMain::open_course(std::size_t i) {
    // at() throws on a bad index before any canvas is hidden or the setting changed.
    const Course& c = courses.at(i);
    hide_all();
    settings().set_string(setting, std::string(c.code));
    (this->*c.canvas)->set_active(true);
    rostrava_logo->set_active(false);
}

// Leaves the logo alone; the callers set it to suit what they show next.
void CourseMain::hide_all() {
    canvas_main->set_active(false);
    for (const Course& c : courses) (this->*c.canvas)->set_active(false);
}

// The stored code is kept, so the next visit still reopens the last course unless
// non_course_panel() clears it.
void CourseMain::course_main() {
    hide_all();
    canvas_main->set_active(true);
    rostrava_logo->set_active(true);
}

void CourseMain::non_course_panel() { settings().set_string(setting, ""); }

}  // namespace course
