/*
 * Runs a round of peer feedback as calls that every client handles for itself. The picked member's
 * e-mail goes to everyone, each client fetches the question texts and opens the form, and counter
 * steps through the questions. Closing the form posts the answers to the platform and sends them
 * to all clients, each of which adds them to its own list of submissions, works out the means and
 * shows them. The list is kept from round to round, so hiding the results does not reset the
 * means.
 */
#include "live/voip_feedback/voip_feedback.h"

#include <algorithm>

#include "live/room/live_rooms.h"
#include "live/room/spawn_avatar.h"
#include "platform/config.h"
#include "platform/rounding.h"
#include "platform/settings.h"
#include "platform/web.h"

namespace live {
namespace {

constexpr engine::Color shown_question{0.2313726f, 0.4745098f, 0.8078431f, 1};
constexpr engine::Color answer_normal{0, 0, 0, 0.7372549f};
constexpr engine::Color answer_chosen{0.2313726f, 0.4745098f, 0.8078431f, 0.7058824f};
constexpr engine::Color marker_closed{0.1037736f, 0.1037736f, 0.1037736f, 1};
constexpr int lowest_answer = 1, highest_answer = 10;

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->set_active(on);
}

}  // namespace

std::string mean_text(float mean) {
    // Works in whole tenths: a mean of 7.25 gives 72.5, rounds to the even 72 and reads "7.2",
    // while 7.04 rounds to 70 and reads "7".
    const int tenths = engine::round_half_even(static_cast<double>(mean) * 10);
    const std::string whole = std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + "." + std::to_string(std::abs(tenths % 10));
}

void voip_feedback::wake() { listen_for_calls(); }

void voip_feedback::listen_for_calls() {
    auto* v = object().get<rooms::NetworkView>();
    if (!v) return;
    v->on<>("feedback_trigger", [this](const rooms::CallInfo&) { feedback_trigger(); });
    v->on<std::string>("start_voip_feedback_with_known_subject",
                       [this](const rooms::CallInfo&, const std::string& subject) {
                           start_voip_feedback_with_known_subject(subject);
                       });
    v->on<>("start_voip_feedback_all", [this](const rooms::CallInfo&) { start_voip_feedback_all(); });
    v->on<std::vector<int>>("user_feedback_score", [this](const rooms::CallInfo& info, const std::vector<int>& answers) {
        if (!is_member(info.sender)) {
            log().warning("Feedback answers from actor " + std::to_string(info.sender) + ", who is not a member, were ignored");
            return;
        }
        user_feedback_score(answers);
    });
    // Each client shows the means it computed itself, and none before a submission counted.
    v->on<std::vector<float>>("display_feedback", [this](const rooms::CallInfo& info, const std::vector<float>&) {
        // Every client sends its means to all, so one round of answers brings a call from each
        // member and just the client's own is used. The numbers shown come from the local array,
        // not from the call.
        if (info.sender != mp().local_actor() || user_feedback_avg.empty()) {
            log().warning("Feedback means that this client did not compute were ignored");
            return;
        }
        display_feedback(std::vector<float>(avg_user_score_calc.begin(), avg_user_score_calc.end()));
    });
    v->on<>("hide_feedback_panel", [this](const rooms::CallInfo&) { hide_feedback_panel(); });
}

bool voip_feedback::is_member(int actor) const { return mp().player(actor) != nullptr; }

// The e-mail the name exchange gave for a current member.
const std::string* voip_feedback::member_email(int actor) const {
    engine::Object* hub = runtime().find("EventHub");
    const auto* room = hub ? hub->get<spawn_avatar>() : nullptr;
    if (!room || !is_member(actor)) return nullptr;
    auto it = room->members().find(actor);
    // The pointer leads into the room's member table, so it is to be used at once and not kept
    // across a wait.
    return it == room->members().end() || it->second.email.empty() ? nullptr : &it->second.email;
}

void voip_feedback::feedback_show() { view().rpc_all("feedback_trigger"); }

void voip_feedback::show_pick_user_canvas() {
    const auto players = mp().players();
    for (std::size_t i = 0; i < picker_rows; ++i) {
        const bool listed = i < players.size();
        // The actor numbers are kept as listed, so a click picks the person shown in that row even
        // if the player list has changed since. 0 marks an empty row, which pick_listed refuses;
        // players past the sixth get no row.
        listed_actors_[i] = listed ? players[i].actor : 0;
        show(feedback_names_btn[i], listed);
        if (listed && feedback_names[i]) feedback_names[i]->set_text(players[i].name);
    }
    show(feedback_select_user, true);
}

void voip_feedback::pick_listed(int index) {
    if (index < 0 || index >= picker_rows || listed_actors_[static_cast<std::size_t>(index)] == 0) return;
    start_voip_feedback(listed_actors_[static_cast<std::size_t>(index)]);
}

void voip_feedback::start_voip_feedback(int user_selected) {
    // The call carries the e-mail rather than the actor number, since send_answers submits it as
    // the subject; a member who has told none cannot be picked.
    const std::string* email = member_email(user_selected);
    if (!email) {
        log().warning("Actor " + std::to_string(user_selected) + " has told no e-mail address: no feedback was started");
        return;
    }
    view().rpc_all("start_voip_feedback_with_known_subject", *email);
}

// The form takes the pose of the local member's seat outright, so that a second trigger moves
// and turns it nowhere further.
void voip_feedback::feedback_trigger() {
    engine::Object* hub = runtime().find("EventHub");
    const auto* room = hub ? hub->get<spawn_avatar>() : nullptr;
    const int seat = room ? room->local_seat() : -1;
    // Only in this room are the poses taken from the seats; elsewhere the values already in the
    // fields stay. The loop reads six seats, so the room needs at least that many.
    if (const LiveRoom* r = live_room_named(scenes().active_name()); r && r->scene == "voip_room1")
        for (std::size_t k = 0; k < picker_rows; ++k) {
            feedback_canvas_pos[k] = r->seats[k].player_cam_pos;
            feedback_canvas_rot[k] = {0, r->seats[k].yaw, 0};
        }
    // A member without a seat, or with one past the last row, gets the pose of row 0.
    const auto row = seat >= 0 && seat < picker_rows ? static_cast<std::size_t>(seat) : 0;
    for (auto* o : {feedback_canvas.get(), feedback_select_user.get()}) {
        if (!o) continue;
        o->transform().set_position(feedback_canvas_pos[row]);
        o->transform().set_euler_angles(feedback_canvas_rot[row]);
    }
}

void voip_feedback::start_voip_feedback_with_known_subject(const std::string& subject_email) {
    const auto players = mp().players();
    // Each client looks the address up among its own current members, so it does not start the
    // form for someone who has left.
    const bool known = std::any_of(players.begin(), players.end(), [&](const rooms::Player& p) {
        const std::string* e = member_email(p.actor);
        return e && *e == subject_email;
    });
    if (!known) {
        log().warning("Feedback for " + subject_email + ", who is not a member of this room, was not started");
        return;
    }
    // Stored before the form opens because send_answers names the subject from this field.
    user_getting_feedback = subject_email;
    show(feedback_select_user, false);
    view().rpc_all("start_voip_feedback_all");
}

void voip_feedback::start_voip_feedback_all() {
    // The form does not wait for the reply. next_part reads each text as its question comes up, so
    // a late reply changes only the questions still to be shown.
    start(fetch_questions());
    show(feedback_canvas, true);
    show(quiz_start, true);
    show(feedback_start, false);
}

engine::Routine voip_feedback::fetch_questions() {
    web::Request r = service<web::Client>().post(config().learning_platform_host + "/resources/feedback_questions",
                                                 {{"user_email", settings().get_string("user_email")}});
    co_await r;
    if (r.failed()) {
        log().error(r.error());
        co_return;
    }
    feedback_q_array = apply_feedback_questions(feedback_q_array, r.text(), log());
}

void voip_feedback::start_main_feedback() {
    show(quiz_start, false);
    show(quiz_main, true);
    counter = 0;
    next_part();
}

// On entry counter is the zero-based index of the next question, and on return the one-based
// number of the one on show. Entering with 0 shows question 1 and leaves 1; entering with 5 swaps
// to the end page and leaves 6, which user_answer refuses. The next button stays hidden until the
// new question is answered.
void voip_feedback::next_part() {
    show(next_button, false);
    const int questions = static_cast<int>(feedback_question_count);
    if (counter < questions) {
        const auto k = static_cast<std::size_t>(counter);
        if (feedback_q) feedback_q->set_text(feedback_q_array[k]);
        if (complete_sphere[k]) complete_sphere[k]->color = shown_question;
    } else if (counter == questions) {
        show(quiz_main, false);
        show(quiz_end, true);
    }
    ++counter;
    reset_answer_buttons();
}

void voip_feedback::reset_answer_buttons() {
    for (auto& b : ans_image)
        if (b) b->color = answer_normal;
}

// Only an answer from 1 to 10 to a question on show counts.
void voip_feedback::user_answer(int usr_select_num) {
    const bool question_shown = counter >= 1 && counter <= static_cast<int>(feedback_question_count);
    if (usr_select_num < lowest_answer || usr_select_num > highest_answer || !question_shown) return;
    // Answering 8 to question 3 finds counter at 3, sets element 2 to 8 and colours image 7.
    // Another press overwrites the answer, and the reset keeps a single button marked.
    user_ans_array[static_cast<std::size_t>(counter - 1)] = usr_select_num;
    reset_answer_buttons();
    if (auto& b = ans_image[static_cast<std::size_t>(usr_select_num - 1)]) b->color = answer_chosen;
    show(next_button, true);
}

void voip_feedback::close_feedback_form() {
    // The routine gets copies of the answers and texts, so a new round can change the fields while
    // the request is under way.
    start(send_answers(user_ans_array, feedback_q_array));
    view().rpc_all("user_feedback_score", std::vector<int>(user_ans_array.begin(), user_ans_array.end()));
    show(quiz_end, false);
    show(quiz_main, false);
    show(feedback_canvas, false);
}

engine::Routine voip_feedback::send_answers(std::array<int, feedback_question_count> answers, FeedbackQuestions questions) {
    web::Form form{{"subject_email", user_getting_feedback}, {"responder_email", settings().get_string("user_email")}};
    for (std::size_t k = 0; k < feedback_question_count; ++k)
        form.add("question_" + std::to_string(k + 1) + "_text", questions[k]);
    for (std::size_t k = 0; k < feedback_question_count; ++k)
        form.add("question_" + std::to_string(k + 1) + "_answer", std::to_string(answers[k]));
    web::Request r = service<web::Client>().post(config().learning_platform_host + "/resources/submit_feedback_answers", form);
    co_await r;
    if (r.failed()) log().error(r.error());
    else log().info("Successfully sent feedback results");
}

void voip_feedback::user_feedback_score(const std::vector<int>& answers) {
    // The size matters for the copy below, which fills a five-element array and would write past
    // its end with a longer list.
    const bool valid = answers.size() == feedback_question_count &&
                       std::all_of(answers.begin(), answers.end(), [](int a) { return a >= lowest_answer && a <= highest_answer; });
    if (!valid) {
        log().warning("Feedback answers that are not five values from 1 to 10 were ignored");
        return;
    }
    std::array<int, feedback_question_count> submission{};
    std::copy(answers.begin(), answers.end(), submission.begin());
    // Added before the means are worked out, so the divisor is at least 1. Each mean is summed
    // afresh over the whole list: 8 and 7 for a question give 15 / 2 = 7.5.
    user_feedback_avg.push_back(submission);
    if (num_submits) num_submits->set_text("Submits: " + std::to_string(user_feedback_avg.size()));
    for (std::size_t k = 0; k < feedback_question_count; ++k) {
        float sum = 0;
        for (const auto& s : user_feedback_avg) sum += static_cast<float>(s[k]);
        avg_user_score_calc[k] = sum / static_cast<float>(user_feedback_avg.size());
    }
    view().rpc_all("display_feedback", std::vector<float>(avg_user_score_calc.begin(), avg_user_score_calc.end()));
}

void voip_feedback::display_feedback(const std::vector<float>& means) {
    for (std::size_t k = 0; k < feedback_question_count && k < means.size(); ++k) {
        if (avg_user_score[k]) avg_user_score[k]->set_text(mean_text(means[k]));
        if (question_disp[k]) question_disp[k]->set_text(feedback_q_array[k]);
    }
    for (auto* o : {&feedback_return, &feedback_display, &scenes_display_canvas_btn}) show(*o, true);
    for (auto* o : {&pres_slides, &open_scene_canvas, &scenes_display_canvas_back_btn}) show(*o, false);
}

void voip_feedback::close_feedback_panel() { view().rpc_all("hide_feedback_panel"); }

// Puts the slides back in place of the results and returns the question markers to their closed
// colour for the next round.
void voip_feedback::hide_feedback_panel() {
    for (auto* o : {&scenes_display_canvas_btn, &feedback_start, &pres_slides}) show(*o, true);
    for (auto* o : {&scenes_display_canvas_back_btn, &feedback_return, &feedback_display, &open_scene_canvas}) show(*o, false);
    for (auto& m : complete_sphere)
        if (m) m->color = marker_closed;
}

}  // namespace live
