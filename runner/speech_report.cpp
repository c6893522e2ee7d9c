/*
 * Turns the finished analysis of a speech into a plain SpeechReport and writes it as text lines or
 * as one JSON object. read_report copies values out of the room statistics and the microphone
 * widget, with null texts becoming empty strings, so the two printers need neither object. A
 * single storing gate explains both a missing listenability score and a speech that was not
 * stored, and reason() puts that gate into words.
 */
#include "runner/speech_report.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "platform/text.h"

namespace runner {
namespace {

using speech::StoringGate;

struct GateReason {
    StoringGate gate;
    const char* reason;
};

// Entries 1 and 2 must stay punctuation_failed and no_score_in_time, because reason() reads those
// two by index to add an error text. The others are found by their gate and may move.
// StoringGate::none has no entry, so its reason is an empty string.
constexpr GateReason gate_reasons[] = {
    {StoringGate::short_transcript, "the transcript has 10 parts or fewer, so it was not sent for punctuation"},
    {StoringGate::punctuation_failed, "the learning platform did not take the transcript for punctuation"},
    {StoringGate::no_score_in_time, "no punctuated text came back within the 10 s the results wait for"},
    {StoringGate::short_speech, "the speech lasted 15 s or less"},
    {StoringGate::low_eye_contact, "the eye-contact score is below 2"},
    {StoringGate::few_words, "the transcript has fewer than 11 words"},
    {StoringGate::unreadable_volume, "the medium loudness share is not a percentage"},
};

std::string reason(const speech::room_stats_cs& stats, bool platform) {
    if (stats.storing_gate == StoringGate::punctuation_failed) {
        // With no platform named, the hint on how to name one replaces the table's sentence, and
        // punctuation_error is left out.
        if (!platform) return "no learning platform to punctuate the transcript (give --platform URL or a configuration)";
        return std::string(gate_reasons[1].reason) + ": " + stats.punctuation_error;
    }
    // Without a poll error this case falls through to the loop, which finds the same sentence and
    // returns it plain.
    if (stats.storing_gate == StoringGate::no_score_in_time && !stats.punctuation_poll_error.empty())
        return std::string(gate_reasons[2].reason) + " (the last poll failed: " + stats.punctuation_poll_error + ")";
    for (const GateReason& g : gate_reasons)
        if (g.gate == stats.storing_gate) return g.reason;
    return "";
}

std::string text_of(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }

}  // namespace

SpeechReport read_report(const speech::room_stats_cs& stats, const speech::MicrophoneWidget& widget, bool platform) {
    SpeechReport r;
    r.transcript = stats.user_text_string;
    r.words = stats.total_num_words;
    r.hesitations = stats.hesitation_count;
    r.hesitation_sentence = text_of(stats.stats_filler_words_text);
    for (const auto& line : stats.keyword_display)
        if (line) r.keyword_lines.push_back(line->text());
    r.words_per_minute = stats.words_per_min;
    r.pace_advice = text_of(stats.stats_pace_text);
    r.quiet = text_of(widget.voice_quiet_txt);
    r.medium = text_of(widget.voice_med_txt);
    r.loud = text_of(widget.voice_loud_txt);
    r.eye_contact_score = stats.eye_contact_score;
    r.eye_contact_text = text_of(stats.Text_eye_stats);
    // Unless readability_ready is exactly 1 the optional stays empty, which keeps a real score of
    // 0 apart from no score. This test is separate from the storing test below, so a speech held
    // back for low eye contact can still carry a score.
    if (stats.readability_ready == 1) {
        r.listenability = stats.readability_score;
        r.listenability_band = stats.flesch_score;
    } else {
        r.listenability_missing = reason(stats, platform);
    }
    r.stored = stats.storing_gate == StoringGate::none;
    if (!r.stored) r.not_stored_because = reason(stats, platform);
    return r;
}

void print_lines(const SpeechReport& r, std::ostream& terminal) {
    // Texts a recogniser or server sent are never printed with their control bytes.
    std::ostringstream out;
    out << "Transcript: " << r.transcript << "\n"
        << "Words: " << r.words << "\n"
        << "Hesitations: " << r.hesitations << "\n"
        << r.hesitation_sentence << "\n";
    for (const auto& line : r.keyword_lines) out << "Keyword: " << line << "\n";
    out << "Words per minute: " << r.words_per_minute << " (" << r.pace_advice << ")\n"
        << "Loudness: quiet " << r.quiet << ", medium " << r.medium << ", loud " << r.loud << "\n"
        << "Eye contact: " << r.eye_contact_score << "/10 (" << r.eye_contact_text << ")\n";
    // Tests whether a score is present, not its value, so 0 is printed as a score.
    if (r.listenability)
        out << "Listenability: " << *r.listenability << " (" << r.listenability_band << ")\n";
    else
        out << "Listenability: none: " << r.listenability_missing << "\n";
    out << "Stored: " << (r.stored ? "yes" : "no: " + r.not_stored_because) << "\n";
    // The whole text goes through printable() at once, so a field added above needs no call of its
    // own.
    terminal << engine::printable(out.str());
}

// Invalid UTF-8 in a text is replaced when the object is dumped; with the library's default
// handler, dump() would throw instead.
void print_json(const SpeechReport& r, std::ostream& out) {
    // The list becomes an object because each inner pair starts with a string; one entry without a
    // string key would turn the whole list into an array.
    nlohmann::json j{
        {"transcript", r.transcript},
        {"words", r.words},
        {"hesitations", r.hesitations},
        {"hesitation_sentence", r.hesitation_sentence},
        {"keywords", r.keyword_lines},
        {"words_per_minute", r.words_per_minute},
        {"pace_advice", r.pace_advice},
        {"loudness", {{"quiet", r.quiet}, {"medium", r.medium}, {"loud", r.loud}}},
        {"eye_contact", {{"score", r.eye_contact_score}, {"text", r.eye_contact_text}}},
        {"stored", r.stored},
    };
    // A reader of the JSON gets an object here in both cases, with either score and band or the
    // single key missing.
    j["listenability"] = r.listenability ? nlohmann::json{{"score", *r.listenability}, {"band", r.listenability_band}}
                                         : nlohmann::json{{"missing", r.listenability_missing}};
    if (!r.stored) j["not_stored_because"] = r.not_stored_because;
    // The transcript and the reasons quote what recognisers and servers sent.
    out << j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

}  // namespace runner
