/*
 * Sends the transcript to the personality service and shows the returned percentiles as labelled
 * lines. A press starts a chain of routines: connect waits for authentication and opens the
 * connection, then request_profiles asks for the JSON profile and, once that is accepted, for the
 * CSV one. The JSON answer is kept in json_response, from which the lines are written and the
 * upload is made. Which panels show depends only on the length of the transcript, not on the
 * answer. The key and addresses are read on waking, so that must come before a press.
 */
#include "speech/personality_insight.h"

#include <algorithm>

#include "platform/config.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "speech/personality_lines.h"
#include "speech/personality_profile.h"

namespace speech {
namespace {

// Ties a text field, held as a pointer to member so that one table serves the component, to the
// line written into it.
struct LineRow {
    engine::Ref<engine::Text> personality_insight::*text;
    PersonalityLine line;
};

// Names are compared exactly with those in the answer, so they must keep its spelling; the labels
// are free to differ, as "Achievement striving" is shown as "Driven".
const LineRow result_lines[] = {
    {&personality_insight::agreeVal1, {"Cooperation", "[A] Cooperation: ", false}},
    {&personality_insight::agreeVal2, {"Modesty", "[A] Modesty: ", false}},
    {&personality_insight::agreeVal3, {"Trust", "[A] Trust: ", false}},
    {&personality_insight::agreeVal4, {"Uncompromising", "[A] Uncompromising: ", false}},
    {&personality_insight::agreeVal5, {"Altruism", "[A] Altruism: ", false}},
    {&personality_insight::extraOpen1, {"Assertiveness", "[E] Assertiveness: ", false}},
    {&personality_insight::extraOpen2, {"Outgoing", "[E] Outgoing: ", false}},
    {&personality_insight::extraOpen3, {"Self-consciousness", "[N] Self-consciousness: ", false}},
    {&personality_insight::extraOpen4, {"Intellect", "[O] Intellect: ", false}},
    {&personality_insight::extraOpen5, {"Authority-challenging", "[O] Liberalism: ", false}},
    {&personality_insight::consNeeds1, {"Achievement striving", "[C] Driven: ", false}},
    {&personality_insight::consNeeds2, {"Cautiousness", "[C] Cautiousness: ", false}},
    {&personality_insight::consNeeds3, {"Self-efficacy", "[C] Self-assured: ", false}},
    {&personality_insight::consNeeds4, {"Excitement", "[N] Excitement: ", true}},
    {&personality_insight::consNeeds5, {"Challenge", "[N] Challenge: ", true}},
};

// Counts spaces and adds one, so an empty text gives 1 and two spaces in a row add an empty part:
// "a", two spaces, "b" gives 3.
std::size_t parts_at_single_spaces(const std::string& text) {
    return static_cast<std::size_t>(std::ranges::count(text, ' ')) + 1;
}

}  // namespace

void personality_insight::wake() {
    // An unset variable leaves the key empty instead of stopping the component from waking.
    api_key = engine::Config::secret(personality_api_key_env).value_or("");
    service_url = config().personality_service_url;
    upload_url = config().learning_platform_host + "/resources/speech_insights";
}

engine::PersonalityCallback personality_insight::while_alive(
    void (personality_insight::*handler)(const engine::PersonalityAnswer&)) {
    // The guarded call takes no argument, so the answer travels through this shared slot, which
    // must be filled before deliver runs.
    auto answer = std::make_shared<engine::PersonalityAnswer>();
    auto deliver = guarded([this, handler, answer] { (this->*handler)(*answer); });
    return [answer, deliver](const engine::PersonalityAnswer& a) {
        *answer = a;
        deliver();
    };
}

void personality_insight::start_personality_insight() {
    // The text is taken before the connection routine runs, which may send it at once.
    _testString = user_words->text();
    engine::Component::service<engine::PersonalityService>().enable_status_logging();
    // The request goes out for short transcripts too; the length check below only switches the
    // panels.
    start(connect());
    exit_button->set_active(false);
    show_panels(true);
    // The limit itself is not enough: 100 spaces make 101 parts and show the "not enough" panels,
    // while 101 spaces make 102 and keep the results.
    if (parts_at_single_spaces(_testString) > personality_min_parts) return;
    show_panels(false);
}

void personality_insight::STOP_personality_insight() { exit_button->set_active(true); }
void personality_insight::close_personality_analysis() { exit_button->set_active(true); }

void personality_insight::show_panels(bool results) {
    for (auto panel : {personality_not_enough_words1, personality_not_enough_words2, personality_not_enough_words3})
        panel->set_active(!results);
    for (auto panel : {personality_texts1, personality_texts2, personality_texts3}) panel->set_active(results);
}

engine::Routine personality_insight::connect() {
    auto& personality = engine::Component::service<engine::PersonalityService>();
    auto authenticator = personality.authenticate(api_key);
    while (!authenticator->can_authenticate()) co_await engine::next_frame();
    // The connection must be stored before request_profiles starts, because that routine takes its
    // copy from here.
    service = personality.connect(authenticator, std::string(engine::personality_version), service_url);
    start(request_profiles());
}

engine::Routine personality_insight::request_profiles() {
    // A new press asks again, so the answers of an earlier one must not count.
    profileTested = profileAsCsvTested = false;
    const engine::PersonalityContent content{_testString};
    // A shared copy keeps this connection alive through the waits, even if another press replaces
    // service meanwhile.
    auto connection = service;
    connection->profile(content, while_alive(&personality_insight::OnProfile));
    co_await engine::until([this] { return profileTested; });
    connection->profile_as_csv(content, true, while_alive(&personality_insight::OnProfileAsCsv));
    co_await engine::until([this] { return profileAsCsvTested; });
}

void personality_insight::OnProfileAsCsv(const engine::PersonalityAnswer& answer) {
    if (!answer.ok) {
        log().error("Personality CSV profile request failed: " + answer.error);
        return;
    }
    // The CSV answer only ends the wait in request_profiles; its body is not used.
    profileAsCsvTested = true;
}

void personality_insight::OnProfile(const engine::PersonalityAnswer& answer) {
    if (!answer.ok) {
        log().error("Personality profile request failed: " + answer.error);
        return;
    }
    log().info("Response: " + answer.body);
    engine::Json parsed = engine::Json::parse(answer.body, log());
    // Nothing is stored before this check, so a refused answer leaves the previous json_response
    // and the shown lines untouched.
    if (!parsed.is_object()) {
        log().error("Personality profile answer is not a profile");
        return;
    }
    profileTested = true;
    // parsed is moved from here, so the lines and the upload below read json_response.
    json_response = std::move(parsed);

    for (const ProfileScore& score : profile_scores(json_response)) write_line(score.name, score.need, score.percentile);
    upload();
}

// Name and group must both match, so a need cannot fill a facet's line. "Outgoing" as a facet with
// 0.123 puts "[E] Outgoing: 12%" into extraOpen2; a name without a row is skipped, and a line
// without a score keeps its old text.
void personality_insight::write_line(std::string_view name, bool need, double percentile) {
    for (const LineRow& row : result_lines)
        if (row.line.need == need && row.line.name == name)
            (this->*row.text)->set_text(personality_line(row.line.prefix, percentile));
}

void personality_insight::upload() {
    web::Request r = engine::Component::service<web::Client>().post(upload_url, web::Form{{"user_email", settings().get_string("user_email")},
                                                                       {"room_name", scenes().active_name()},
                                                                       {"user_insights_data", json_response.dump()}});
    // The outcome is logged even when the user has left the room by then.
    engine::Log* out = &log();
    // The callback captures the log pointer and the request but not this, since the component may
    // be gone when it runs; it must not use members.
    r.then([out, r] {
        if (r.failed())
            out->error(r.error());
        else
            out->info("Speech insights data upload complete!");
    });
}

}  // namespace speech
