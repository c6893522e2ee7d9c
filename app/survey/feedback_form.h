// The in-app satisfaction survey: five questions answered 1 to 10, offered to a user with an
// identity who has spent long enough in the application and has not answered it yet.
#pragma once

#include <array>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace survey {

class feedback_form : public engine::Component {
public:
    std::array<std::string, 5> feedback_q_array = {
        "Have your skills improved using VR",
        "Has your confidence improved using VR",
        "Do you find the app easy to use?",
        "Are you likely to recommend this app to a friend or colleague?",
        "Do you want to see more VR training in your org?",
    };

    // Set in the scene.
    std::array<engine::Ref<engine::Renderer>, 5> complete_sphere;
    engine::Ref<engine::Text> feedback_q;
    std::array<engine::Ref<engine::Button>, 10> ans_image;   // the values 1 to 10
    engine::Ref<engine::Object> next_button, quiz_start, quiz_main, quiz_end, quiz_all;
    engine::Ref<engine::Object> canvas_all, Canvas_code_button;

    int counter = 0;
    std::array<int, 5> user_ans_array{};

    void begin() override;

    void user_accepts_survey();
    void next_part();
    void user_answer(int usr_select_num);
    void close_feedback_form();

private:
    engine::Routine has_user_done_survery();
    engine::Routine PostRequestUserData();
    engine::Routine upload_survey_results();
    void reset_answer_buttons();
};

}  // namespace survey
