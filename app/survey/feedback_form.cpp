/*
 * Offers the survey, walks the user through its questions and uploads the answers. begin starts a
 * chain of two requests, and the start panel appears only if the first says the survey is not done
 * and the second shows enough time in the app. user_accepts_survey then opens the first question,
 * user_answer records a choice and reveals the next button, and next_part moves on. counter is one
 * ahead of the question on screen, which next_part and user_answer both rely on.
 */
#include "app/survey/feedback_form.h"

#include "app/survey/survey_replies.h"
#include "platform/config.h"
#include "platform/settings.h"
#include "platform/web.h"

namespace survey {
namespace {

constexpr engine::Color progress_colour{0.2313726f, 0.4745098f, 0.8078431f, 1};
constexpr engine::Color chosen_colour = progress_colour.with_alpha(0.7058824f);
constexpr engine::Color unchosen_colour = engine::Color::black().with_alpha(0.7372549f);

}  // namespace

void feedback_form::begin() {
    if (settings().get_string("user_email").empty()) {
        quiz_all->set_active(false);
        return;
    }
    start(has_user_done_survery());
}

engine::Routine feedback_form::has_user_done_survery() {
    const web::Request reply =
        service<web::Client>().post(config().survey_status_url, {{"email_address", settings().get_string("user_email")}});
    co_await reply;
    if (reply.failed()) {
        log().warning(reply.error());
        co_return;
    }
    const std::string status = reply.text();
    log().info("Survey: " + status);
    // The match is exact: other status text ends the check without showing anything.
    if (status == "Not done") start(PostRequestUserData());
}

engine::Routine feedback_form::PostRequestUserData() {
    const web::Request reply = service<web::Client>().post(
        config().learning_platform_host + "/resources/get_user_special_info", {{"user_email", settings().get_string("user_email")}});
    co_await reply;
    if (reply.failed()) {
        log().warning(reply.error());
        co_return;
    }
    if (!long_enough_in_app(reply.text(), log())) co_return;
    canvas_all->set_active(false);
    Canvas_code_button->set_active(false);
    quiz_start->set_active(true);
    quiz_all->set_active(true);
}

void feedback_form::user_accepts_survey() {
    quiz_main->set_active(true);
    quiz_end->set_active(false);
    quiz_start->set_active(false);
    next_button->set_active(false);
    next_part();
}

// Shows the question at counter, then advances it. With five questions, counter 0 to 4 shows a
// question and colours its sphere, 5 swaps to the end panel, and later values change no panel.
void feedback_form::next_part() {
    next_button->set_active(false);
    if (counter >= 0 && counter < static_cast<int>(feedback_q_array.size())) {
        feedback_q->set_text(feedback_q_array[counter]);
        complete_sphere[counter]->material->color = progress_colour;
    } else if (counter == static_cast<int>(feedback_q_array.size())) {
        quiz_main->set_active(false);
        quiz_end->set_active(true);
    }
    ++counter;
    reset_answer_buttons();
}

void feedback_form::reset_answer_buttons() {
    for (auto& button : ans_image) button->colors.normal = unchosen_colour;
}

void feedback_form::user_answer(int usr_select_num) {
    const int question = counter - 1;
    if (usr_select_num < 1 || usr_select_num > static_cast<int>(ans_image.size())) return;
    // Before the first question this is -1 and on the end panel 5, so neither writes outside the
    // array.
    if (question < 0 || question >= static_cast<int>(user_ans_array.size())) return;
    // A second choice overwrites the first, so an answer can change until the user moves on.
    user_ans_array[question] = usr_select_num;
    reset_answer_buttons();
    ans_image[usr_select_num - 1]->colors.normal = chosen_colour;
    next_button->set_active(true);
}

void feedback_form::close_feedback_form() {
    start(upload_survey_results());
    quiz_end->set_active(false);
    quiz_main->set_active(false);
    quiz_all->set_active(false);
    canvas_all->set_active(true);
    Canvas_code_button->set_active(true);
}

engine::Routine feedback_form::upload_survey_results() {
    web::Form form{{"user_email", settings().get_string("user_email")}};
    // Keys count from 1, user_ans1 to user_ans5, and an unanswered question is sent as 0.
    for (std::size_t i = 0; i < user_ans_array.size(); ++i) {
        const std::string answer = std::to_string(user_ans_array[i]);
        form.add("user_ans" + std::to_string(i + 1), answer);
        log().info("Score " + std::to_string(i + 1) + ": " + answer);
    }
    const web::Request reply = service<web::Client>().post(config().survey_upload_url, std::move(form));
    co_await reply;
    if (reply.failed())
        log().warning(reply.error());
    else
        log().info("Form upload complete!");
}

}  // namespace survey
