// The tracker's uploads: one form per kind, in the field order the learning platform reads.
#include <string_view>

#include "app/usage/app_analysis.h"
#include "platform/settings.h"
#include "platform/web.h"

namespace usage {
namespace {

// The unnamed second parameter is the room, which this form doesn't use; it is there so that the
// function fits UploadKind::form.
web::Form usage_form(const app_analysis& a, const std::string&) {
    web::Form f{{"user_email", a.user_email},
                {"app_sessions", std::to_string(a.total_app_entries)},
                {"app_time", std::to_string(a.total_app_time_new)}};
    for (int i = 0; i < app_analysis::num_rooms; ++i) {
        // Field names count from 1 and the arrays from 0, so index 0 goes out as room_num1. The
        // stored arrays are two elements longer than this loop runs, and those two are not sent.
        const std::string n = std::to_string(i + 1);
        f.add("room_num" + n, std::to_string(a.user_room_entries_db[i] + a.room_counter[i]));
        // Each float is cut to whole seconds before the addition: 100 stored with 10.7 and 5.6
        // gives 100 + 10 + 5 = 115.
        f.add("room_time" + n, std::to_string(a.user_room_time_db[i] + static_cast<int>(a.total_time_in_rooms[i]) +
                                              static_cast<int>(a.total_time_in_rooms_store[i])));
    }
    return f;
}

// Form field and the stored speech result it carries, in sending order around `room_name`.
struct SpeechResult {
    const char* field;
    const char* setting;
};
constexpr SpeechResult results_before_room[] = {
    {"hesitation", "user_hesitation"},
    {"eye_contact", "user_eye_contact"},
    {"volume", "user_volume"},
    {"listenability", "user_listenability"},
};
constexpr SpeechResult results_after_room[] = {
    {"number_words", "user_total_number_words"},
    {"words_per_min", "user_speaking_pace"},
    {"speech_time", "user_speech_time"},
    {"eye_contact_left", "user_eye_contact_left"},
};

web::Form speech_form(const app_analysis& a, const std::string& room) {
    web::Form f{{"user_email", a.user_email}};
    auto add = [&](const auto& results) {
        // A result that was never stored goes out as 0, so the form has the same fields every
        // time.
        for (const auto& r : results) f.add(r.field, std::to_string(a.settings().get_int(r.setting, 0)));
    };
    add(results_before_room);
    f.add("room_name", room);
    add(results_after_room);
    return f;
}

web::Form quiz_form(const app_analysis& a, const std::string& room) {
    return {{"user_email", a.user_email}, {"room_name", room}, {"quiz_results", std::to_string(a.quiz_score)}};
}

web::Form scenario_form(const app_analysis& a, const std::string& room) {
    return {{"user_email", a.user_email}, {"room_name", room}, {"scenario_status", "complete"}};
}

struct UploadKind {
    std::string_view kind;
    // A pointer to the member rather than the address itself, so the table can be constexpr while
    // the address is read from the tracker at each upload.
    std::string app_analysis::*url;
    web::Form (*form)(const app_analysis&, const std::string& room);
    const char* success;
};

// The kinds must equal the strings app_analysis holds in `normal`, `special`, `quiz_results` and
// `completed_scenario`, since the lookup compares text.
constexpr UploadKind upload_kinds[] = {
    {"normal", &app_analysis::url_update_user_info, usage_form, "Usage data upload complete!"},
    {"special", &app_analysis::url_user_special_info, speech_form, "Special data upload complete!"},
    {"quiz_results", &app_analysis::url_quiz_results, quiz_form, "Quiz data upload complete!"},
    {"completed_scenario", &app_analysis::url_completed_scenario, scenario_form,
     "Completed scenario data upload complete!"},
};

}  // namespace

// `type` is taken by value because it is read again after the wait, when a caller's string could
// be gone. A kind without a row ends the routine with nothing sent.
engine::Routine app_analysis::send_info_database(std::string type) {
    const UploadKind* kind = nullptr;
    for (const auto& k : upload_kinds)
        if (k.kind == type) kind = &k;
    if (!kind) co_return;
    if (type == normal) log().info("User email app analysis: " + user_email);
    // The form is filled before the wait, so counts or a scene that change during the transfer
    // don't alter this upload.
    const web::Request reply = service<web::Client>().post(this->*kind->url, kind->form(*this, scenes().active_name()));
    co_await reply;
    if (reply.failed())
        log().warning(reply.error());
    else
        log().info(kind->success);
    // Reached after a failed reply as well as a successful one.
    if (type == quiz_results) quiz_score = 0;
}

}  // namespace usage
