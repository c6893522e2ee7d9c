// Peer feedback in a live room: one member picks whose talk is rated, the five-question form opens
// for every member, each member's answers go to the learning platform and to every client, and
// every client shows the running mean of each question over the submissions since the room began.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "live/voip_feedback/feedback_questions.h"
#include "platform/multiplayer.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace live {

inline constexpr int answer_buttons = 10;
inline constexpr int picker_rows = 6;

class voip_feedback : public engine::Component {
public:
    FeedbackQuestions feedback_q_array = default_feedback_questions;
    std::array<engine::Ref<engine::Image>, feedback_question_count> complete_sphere;
    int counter = 0;
    engine::Ref<engine::Text> feedback_q;
    std::array<int, feedback_question_count> user_ans_array{};
    std::array<engine::Ref<engine::Image>, answer_buttons> ans_image;
    engine::Ref<engine::Object> next_button, quiz_start, quiz_main, quiz_end;
    std::array<float, feedback_question_count> avg_user_score_calc{};
    std::array<engine::Ref<engine::Text>, feedback_question_count> avg_user_score, question_disp;
    engine::Ref<engine::Object> pres_slides, open_scene_canvas, scenes_display_canvas_btn, scenes_display_canvas_back_btn;
    engine::Ref<engine::Object> feedback_display, feedback_return, feedback_start;
    engine::Ref<engine::Text> num_submits;
    std::array<engine::Ref<engine::Text>, picker_rows> feedback_names;
    std::array<engine::Ref<engine::Object>, picker_rows> feedback_names_btn;
    engine::Ref<engine::Object> feedback_select_user, feedback_canvas;
    std::vector<std::array<int, feedback_question_count>> user_feedback_avg;
    std::string user_getting_feedback;
    std::array<engine::Vec3, picker_rows> feedback_canvas_pos{}, feedback_canvas_rot{};

    void wake() override;

    void feedback_show();
    void show_pick_user_canvas();
    void start_voip_feedback(int user_selected);
    // Picker button `index`: the member at that place of the player list.
    void pick_listed(int index);
    void start_main_feedback();
    void user_answer(int usr_select_num);
    void next_part();
    void close_feedback_form();
    void close_feedback_panel();

private:
    rooms::Multiplayer& mp() const { return service<rooms::Multiplayer>(); }
    rooms::NetworkView& view() const { return *object().get<rooms::NetworkView>(); }
    void listen_for_calls();
    bool is_member(int actor) const;
    const std::string* member_email(int actor) const;

    void feedback_trigger();
    void start_voip_feedback_with_known_subject(const std::string& subject_email);
    void start_voip_feedback_all();
    void user_feedback_score(const std::vector<int>& answers);
    void display_feedback(const std::vector<float>& means);
    void hide_feedback_panel();

    void reset_answer_buttons();
    engine::Routine fetch_questions();
    engine::Routine send_answers(std::array<int, feedback_question_count> answers, FeedbackQuestions questions);

    std::array<int, picker_rows> listed_actors_{};
};

// A mean as the results show it: rounded to one decimal place, halves to even, in its shortest
// form ("7", "7.5").
std::string mean_text(float mean);

}  // namespace live
