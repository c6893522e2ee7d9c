// What the two branching conversations share: at each turn two replies on two option panels,
// the other side's speech waited out before the next turn, and at the end the learning points
// that the chosen replies earned, shown, scored out of seven and reported.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "course/lesson/lesson.h"
#include "platform/audio.h"
#include "platform/ui.h"

namespace business {

inline constexpr std::size_t learning_points = 7;

// The learning points (0 to 6) that a reply's scoring code marks.
std::vector<int> points_of(int code);

class branching_lesson : public lesson::Lesson {
public:
    // Set in the scene. The third text is the heading, where the lesson has one.
    engine::Ref<engine::Object> intro_panel, loading_message, branch_panels, panel_results;
    std::array<engine::Ref<engine::Object>, 2> branch_panel;
    std::array<engine::Ref<engine::Text>, 3> branch_panel_text;
    engine::Ref<engine::Text> panel_results_score;
    std::array<engine::Ref<engine::Object>, learning_points> result_targets_obj;

    std::vector<int> branch_direction;   // per decision: 0 option 1, 1 option 2
    int quiz_num_counter = 0;            // the next decision to record
    int branch_counter = 0;              // decisions shown
    std::array<int, learning_points> result_targets{};
    int result_counter = 0;

    void next_section() { press_next(); }
    // 0: option 1, 1: option 2. An answer past the last decision is not recorded.
    void user_answer(int user_select_num);

protected:
    branching_lesson(const lesson::StepTable& steps, std::size_t decisions, int unanswered);

    // Shows the option panels with these texts; the second panel stays hidden without a text.
    void fill_panels(std::string_view option1, std::string_view option2, std::string_view heading);
    // Once a second from 1 s on, until neither source plays; then 1 s and Next.
    void wait_end_speech(engine::Ref<engine::AudioSource> a, engine::Ref<engine::AudioSource> b);
    // Marks the points of the codes, shows their objects, logs and reports the percentage,
    // reports the completed scenario and shows the score.
    void show_learning_points(std::span<const int> codes);

private:
    engine::Routine end_speech(engine::Ref<engine::AudioSource> a, engine::Ref<engine::AudioSource> b);
};

}  // namespace business
