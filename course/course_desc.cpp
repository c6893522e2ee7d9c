/*
 * Fills a description panel from a constant catalogue of courses. wake() copies each row into the
 * component's string tables, and course_clicked() later builds the panel's lines from those
 * copies, so wake() has to run before the first click. The main canvas and the panel trade places:
 * a click shows the panel and back_to_canvas_main() restores the canvas.
 */
#include "course/course_desc.h"

#include "platform/config.h"

namespace course {
namespace {

struct Row {
    const char* title;
    // Lessons, hours, price, case studies and scenarios, in that order. They are text because a
    // price may be a word such as "Varies".
    std::array<const char*, 5> overview;
    // A null entry marks a point that wake() fills with the web site line.
    std::array<const char*, 3> learn;
};

// The row order is a contract with the header's button methods, which pass fixed indices: pub()
// opens row 0 and pre() row 10. Moving a row makes a button open another course. course_count must
// also match the number of rows, since a row left out would have a null title, from which wake()
// cannot build a string.
const std::array<Row, course_desc::course_count> catalogue{{
    {"Essential Public Speaking", {"58", "6", "150", "6", "5"},
     {"Learn to be more confident when speaking in front of others",
      "Techniques to persuade and engage audiences with our speech analytics",
      "How to deliver speeches to different sized audiences in the safety of VR"}},
    {"Sales Pitch and Closing", {"40", "5", "150", "4", "5"},
     {"To give presentations with self-confidence and connect with the audience",
      "Techniques to influence and persuade buyers to close more sales",
      "How to deliver an effective sales pitch with practice in VR"}},
    {"Train the Trainer", {"57", "6", "150", "5", "4"},
     {"Techniques to effectively train people in a professional environment",
      "How to create and deliver successful training sessions with practice in VR",
      "To develop your communication skills and give memorable training sessions"}},
    {"Workplace Mindfulness", {"0", "5", "Varies", "0", "6"},
     {"Practice skills in realistic VR environments and gain valuable feedback from each other",
      "Train with other learners regardless of geographical distance", nullptr}},
    {"Business Networking", {"33", "3", "150", "2", "3"},
     {"Techniques for building meaningful relationships with a wide range of people",
      "How to win new business clients and advance your career",
      "Why body language, what you say and how you say it impacts relationships"}},
    {"Learn English for Business", {"49", "5", "150", "4", "6"},
     {"How to communicate effectively and confidently around the workplace",
      "The process for job interviews, meetings, dealing with clients and more",
      "Participation in workplace events, such as meetings, with practice in VR"}},
    {"Managing Workplace Stress", {"50", "6", "150", "4", "4"},
     {"Learn to be more confident when speaking in front of others",
      "Techniques to persuade and engage audiences with our speech analytics",
      "How to deliver speeches to different sized audiences in the safety of VR"}},
    {"Crisis Communication: Airlines", {"70", "6", "450", "7", "3"},
     {"Techniques for communicating effectively when under extreme pressure",
      "Training in the principles of crisis communications and exposure to the media",
      "Effectively deal with journalists and practice a range of scenarios in VR"}},
    {"Leadership Communication", {"43", "5", "200", "6", "5"},
     {"Apply leadership and communication techniques that drive business success",
      "Implement best practices for influencing the people around you",
      "Communicate confidently in any environment with practice in VR"}},
    {"Business Storytelling", {"28", "8", "200", "4", "4"},
     {"How to be memorable, confident and relevant so you stand out",
      "Inspire and engage colleagues, unstick resistance and encourage action",
      "Overcome difficulties with getting your message heard and decisions made"}},
    {"Delivering Presentations", {"20", "2", "50", "2", "1"},
     {"Connect with and engage your audience with strong calls to action",
      "How to use your voice effectively to get people to act",
      "Improve your delivery and presentation with practice in VR"}},
}};

}  // namespace

void course_desc::wake() {
    for (std::size_t i = 0; i < course_count; ++i) {
        const Row& r = catalogue[i];
        course_title_text[i] = {r.title};
        for (std::size_t k = 0; k < 5; ++k) course_overview_text[i][k] = r.overview[k];
        // The one point left open names the product web site, a build setting.
        for (std::size_t k = 0; k < 3; ++k)
            course_learn_text[i][k] = r.learn[k] ? r.learn[k] : "Visit " + config().product_site_host + " to learn more";
    }
}

// Expects a row from 0 to 10. All texts are set before the panel is shown, so it does not appear
// with the previous course's lines.
void course_desc::course_clicked(int i) {
    // A negative index becomes a huge unsigned value, which the bounds check below rejects too.
    const auto row = static_cast<std::size_t>(i);
    // at() throws for a row out of range before any text has changed; the unchecked lookups
    // further down rely on it.
    const auto& cell = course_overview_text.at(row);
    course_overview[0]->set_text("Online with VR");
    // Five cells make four lines, as lessons and hours share this one; the first and last lines
    // are the same for every course. Row 0 reads "58 lessons, 6 hours", "150 USD", "6 case
    // studies" and "5 VR scenarios".
    course_overview[1]->set_text(cell[0] + " lessons, " + cell[1] + " hours");
    course_overview[2]->set_text(cell[2] + " USD");
    course_overview[3]->set_text(cell[3] + " case studies");
    course_overview[4]->set_text(cell[4] + " VR scenarios");
    course_overview[5]->set_text("English");
    for (std::size_t k = 0; k < 3; ++k) course_learn[k]->set_text(course_learn_text[row][k]);
    course_title->set_text(course_title_text[row][0]);
    main_canvas->set_active(false);
    course_desc_panel->set_active(true);
}

// The panel keeps its texts while hidden; the next click overwrites them all.
void course_desc::back_to_canvas_main() {
    main_canvas->set_active(true);
    course_desc_panel->set_active(false);
}

}  // namespace course
