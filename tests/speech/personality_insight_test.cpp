// The personality analysis of a speech: the panels at the press, the fifteen result lines from
// the service's profile, and the upload of the whole answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/sim/web_server.h"
#include "speech/personality_lines.h"
#include "speech_room.h"

namespace {

using speech_test::SpeechRoom;
using web::sim::Response;

constexpr const char* insights_path = "/resources/speech_insights";

std::string words(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "word ";
    return text;
}

// The profile every case answers with: the table of facets and needs, and the line each gives.
struct Row {
    const char* trait;   // nullptr: a need
    const char* name;
    double percentile;
    // The name of the text object that shows the line; it is a child of one of the three
    // personality_texts panels.
    const char* text_object;
    const char* line;
};

// The letter in brackets stands for the trait, with [N] used both for the emotional range and for
// the needs. Some names change on the way to the line: Authority-challenging becomes Liberalism,
// Achievement striving becomes Driven and Self-efficacy becomes Self-assured. A few percentiles
// sit on a rounding half, such as 0.125, which gives 12%.
const Row profile_rows[] = {
    {"Agreeableness", "Cooperation", 0.567, "agreeVal1", "[A] Cooperation: 57%"},
    {"Agreeableness", "Modesty", 0.125, "agreeVal2", "[A] Modesty: 12%"},
    {"Agreeableness", "Trust", 0.135, "agreeVal3", "[A] Trust: 14%"},
    {"Agreeableness", "Uncompromising", 1.0, "agreeVal4", "[A] Uncompromising: 100%"},
    {"Agreeableness", "Altruism", 0.004, "agreeVal5", "[A] Altruism: 0%"},
    {"Extraversion", "Assertiveness", 0.42, "extraOpen1", "[E] Assertiveness: 42%"},
    {"Extraversion", "Outgoing", 0.299, "extraOpen2", "[E] Outgoing: 30%"},
    {"Emotional range", "Self-consciousness", 0.5, "extraOpen3", "[N] Self-consciousness: 50%"},
    {"Openness", "Intellect", 0.87, "extraOpen4", "[O] Intellect: 87%"},
    {"Openness", "Authority-challenging", 0.33, "extraOpen5", "[O] Liberalism: 33%"},
    {"Conscientiousness", "Achievement striving", 0.61, "consNeeds1", "[C] Driven: 61%"},
    {"Conscientiousness", "Cautiousness", 0.07, "consNeeds2", "[C] Cautiousness: 7%"},
    {"Conscientiousness", "Self-efficacy", 0.999, "consNeeds3", "[C] Self-assured: 100%"},
    {nullptr, "Excitement", 0.2, "consNeeds4", "[N] Excitement: 20%"},
    {nullptr, "Challenge", 0.655, "consNeeds5", "[N] Challenge: 66%"},
};

// A room whose simulated service answers with the table's profile and whose server accepts the
// upload. All of it is set before a press, so a test can override a single part, such as the reply
// or the failure, before it calls analyse().
struct PersonalityRoom : SpeechRoom {
    PersonalityRoom() {
        auto& p = d.personality();
        for (const Row& r : profile_rows) {
            // Needs carry no trait, so a null trait sends the row to the other list of the
            // profile.
            if (r.trait)
                p.facets.push_back({r.trait, r.name, r.percentile});
            else
                p.needs.push_back({r.name, r.percentile});
        }
        // A facet and a need outside the table leave every line alone.
        p.facets.push_back({"Openness", "Imagination", 0.9});
        p.needs.push_back({"Harmony", 0.1});
        d.settings().set_string("user_email", "ada@example.com");
        d.web().on_post(insights_path, Response::text("ok"));
    }
    // Puts the transcript straight into the results field, which the analysis reads, so no speech
    // has to be recorded first.
    void analyse(const std::string& transcript) {
        mic().ResultsField->set_text(transcript);
        ASSERT_TRUE(d.press("start_personality_insight"));
    }
    std::string line(const char* name) { return d.rt().find("personality_insight")->child(name)->get<engine::Text>()->text(); }
};

// Looks for the row's text object in each of the three panels in turn, so the table need not say
// which panel holds it. It also reads panels that are not shown. If no panel has the object, the
// returned "(missing)" makes the comparison fail with a readable message.
std::string line_in(engine::Object& host, const Row& r) {
    for (const char* panel : {"personality_texts1", "personality_texts2", "personality_texts3"})
        if (engine::Object* o = host.child(std::string(panel) + "/" + r.text_object)) return o->get<engine::Text>()->text();
    return "(missing)";
}

TEST(PersonalityInsight, TheFifteenLinesComeFromTheProfilesFacetsAndNeeds) {
    PersonalityRoom room;
    room.analyse(words(150));
    // The answer comes over later frames and not within the press, so frames have to run before
    // the lines are read.
    room.d.run_frames(10);
    engine::Object& host = *room.d.rt().find("personality_insight");
    for (const Row& r : profile_rows) EXPECT_EQ(line_in(host, r), r.line) << r.name;
    EXPECT_TRUE(room.d.shown("personality_texts1"));
    EXPECT_FALSE(room.d.shown("personality_not_enough_words1"));
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(PersonalityInsight, LinesRoundToTwoDecimalsHalvesToEven) {
    struct Case { double percentile; const char* line; };
    // 12.5 goes to the even 12, 0.5 to 0 and 28.5 to 28, where rounding halves up would give 13, 1
    // and 29. The 0.135 case gives 14 under both rules, so it shows that halves are not simply
    // rounded down.
    const Case cases[] = {{0.567, "x: 57%"}, {0.125, "x: 12%"}, {0.135, "x: 14%"}, {0.005, "x: 0%"},
                          {0.285, "x: 28%"}, {0.0, "x: 0%"},    {1.0, "x: 100%"}};
    for (const Case& c : cases) EXPECT_EQ(speech::personality_line("x: ", c.percentile), c.line) << c.percentile;
}

TEST(PersonalityInsight, AShortTranscriptShowsTheNotEnoughWordsPanelsAndIsStillSent) {
    // "word " n times splits into n + 1 parts (the last one empty): 100 and 101 parts.
    for (int n : {99, 100}) {
        // Each count gets its own room, so the panels and the request list start fresh.
        PersonalityRoom room;
        room.analyse(words(n));
        for (const char* p : {"personality_not_enough_words1", "personality_not_enough_words2", "personality_not_enough_words3"})
            EXPECT_TRUE(room.d.shown(p)) << p << " " << n;
        for (const char* p : {"personality_texts1", "personality_texts2", "personality_texts3"})
            EXPECT_FALSE(room.d.shown(p)) << p << " " << n;
        EXPECT_FALSE(room.d.shown("exit_button"));
        room.d.run_frames(10);
        const auto& sent = room.d.personality().requests;
        // One analysis makes two requests: first the profile that fills the lines, then a CSV
        // version that also asks for the consumption preferences.
        ASSERT_EQ(sent.size(), 2u);
        // The text goes out exactly as it stood in the field, with its trailing space.
        EXPECT_EQ(sent[0].content.text, words(n));
        EXPECT_EQ(sent[0].content.content_type, "text/plain");
        EXPECT_EQ(sent[0].content.language, "en");
        EXPECT_EQ(sent[0].version, "2019-02-18");
        EXPECT_FALSE(sent[0].csv);
        EXPECT_TRUE(sent[1].csv);
        EXPECT_TRUE(sent[1].consumption_preferences);
        // The hidden lines are filled all the same, and the answer uploaded.
        EXPECT_EQ(line_in(*room.d.rt().find("personality_insight"), profile_rows[0]), profile_rows[0].line);
        // Two requests went to the service, yet just one upload is made.
        EXPECT_EQ(room.d.web().count(insights_path), 1u);
    }
    PersonalityRoom enough;
    // One word more than the last short case, which puts the limit between 101 and 102 parts.
    enough.analyse(words(101));   // 102 parts
    EXPECT_TRUE(enough.d.shown("personality_texts1"));
    EXPECT_FALSE(enough.d.shown("personality_not_enough_words1"));
}

TEST(PersonalityInsight, TheUploadCarriesTheWholeAnswerAsCompactJson) {
    PersonalityRoom room;
    room.analyse(words(120));
    room.d.run_frames(10);
    const auto sent = room.d.web().requests_to(insights_path);
    ASSERT_EQ(sent.size(), 1u);
    // The list is compared in order, so the order of the form fields is fixed here as well as
    // their names.
    EXPECT_EQ(sent[0].field_names(), (std::vector<std::string>{"user_email", "room_name", "user_insights_data"}));
    EXPECT_EQ(sent[0].field("user_email"), "ada@example.com");
    EXPECT_EQ(sent[0].field("room_name"), "speech_room");
    // ordered_json keeps the keys in the order of the answer, where the plain json type would sort
    // them. dump() without an indent writes no extra white space, so the upload must match
    // character for character.
    const std::string expected = nlohmann::ordered_json::parse(room.d.personality().profile_json()).dump();
    EXPECT_EQ(sent[0].field("user_insights_data"), expected);
    EXPECT_TRUE(room.d.log().contains("Speech insights data upload complete!"));
}

TEST(PersonalityInsight, AFailedUploadIsOnlyLogged) {
    PersonalityRoom room;
    // Takes the place of the "ok" reply that the room's constructor set up.
    room.d.web().on_post(insights_path, Response::status(500));
    room.analyse(words(120));
    room.d.run_frames(10);
    EXPECT_TRUE(room.d.log().contains("HTTP/1.1 500 Internal Server Error"));
    EXPECT_FALSE(room.d.log().contains("Speech insights data upload complete!"));
    // The lines come from the service's answer and not from the upload, so they stay filled when
    // the upload fails.
    EXPECT_EQ(line_in(*room.d.rt().find("personality_insight"), profile_rows[5]), profile_rows[5].line);
}

TEST(PersonalityInsight, AFailedAnswerChangesNoLineAndUploadsNothing) {
    PersonalityRoom room;
    room.d.personality().failure = "HTTP/1.1 401 Unauthorized";
    room.analyse(words(120));
    room.d.run_frames(10);
    // The line is still the empty text it had before the press; the failure writes no message into
    // it.
    EXPECT_EQ(line_in(*room.d.rt().find("personality_insight"), profile_rows[0]), "");
    EXPECT_EQ(room.d.web().count(insights_path), 0u);
    EXPECT_TRUE(room.d.log().contains("HTTP/1.1 401 Unauthorized"));
    // The CSV request waits for a profile that never came.
    EXPECT_EQ(room.d.personality().requests.size(), 1u);
}

TEST(PersonalityInsight, NothingIsSentBeforeTheServiceCanAuthenticate) {
    PersonalityRoom room;
    room.d.personality().authenticates = false;
    room.analyse(words(120));
    room.d.run_frames(10);
    EXPECT_TRUE(room.d.personality().requests.empty());
    // The button is not pressed again: the analysis asked for earlier is still waiting, and both
    // its requests go out once the service can authenticate.
    room.d.personality().authenticates = true;
    room.d.run_frames(10);
    EXPECT_EQ(room.d.personality().requests.size(), 2u);
    EXPECT_TRUE(room.d.personality().status_logging);
}

TEST(PersonalityInsight, StopAndCloseShowTheExitButton) {
    // Each button is tried in a room of its own, since the first press would leave the exit button
    // showing for the second.
    for (const char* button : {"STOP_personality_insight", "close_personality_analysis"}) {
        PersonalityRoom room;
        // Starting the analysis hides the exit button, and three words are enough for that, as a
        // short transcript opens panels too.
        room.analyse(words(3));
        EXPECT_FALSE(room.d.shown("exit_button"));
        ASSERT_TRUE(room.d.press(button));
        EXPECT_TRUE(room.d.shown("exit_button")) << button;
    }
}

}  // namespace
