/*
 * Builds the texts and PCM bytes sent to the speech service and its token endpoint, and turns
 * their answers into typed values. The functions keep no state and do no I/O, so they can be
 * called in any order. JSON is parsed without exceptions and each field's type is checked before
 * it is read; what does not fit comes back as an error alternative of the variant, with a text to
 * report. `parse_endpoint` likewise returns either the split URL or an error text.
 */
#include "platform/real/cloud_speech_protocol.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine::real::cloud {
namespace {

using nlohmann::json;

// Letters, digits and "-._~" stand as they are in a form field; everything else is escaped.
std::string form_escaped(std::string_view s) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : s) {
        // The cast matters for bytes above 127: where char is signed they are negative, which
        // isalnum does not accept and which would index outside `hex`.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            // High four bits first, then the low four: '+' is 0x2B, so 2 and 11 give "%2B".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// One malformed entry rejects the whole event with nullopt, so no partial results get through. An
// empty array is valid and gives an event without results.
std::optional<SpeechRecognitionEvent> results_event(const json& results) {
    if (!results.is_array()) return std::nullopt;
    SpeechRecognitionEvent event;
    for (const json& r : results) {
        if (!r.is_object() || !r.contains("final") || !r["final"].is_boolean()) return std::nullopt;
        // `value` returns a copy, and binding it to a const reference keeps that copy alive. A
        // result without alternatives is accepted and stays empty.
        const json& alternatives = r.value("alternatives", json::array());
        if (!alternatives.is_array()) return std::nullopt;
        SpeechResult result{r["final"].get<bool>(), {}};
        for (const json& a : alternatives) {
            if (!a.is_object() || !a.contains("transcript") || !a["transcript"].is_string()) return std::nullopt;
            // A confidence that is missing or not a number becomes 0.0 rather than an error; only
            // the transcript is required.
            const json& confidence = a.value("confidence", json(0.0));
            result.alternatives.push_back(
                {a["transcript"].get<std::string>(), confidence.is_number() ? confidence.get<double>() : 0.0});
        }
        event.results.push_back(std::move(result));
    }
    return event;
}

}  // namespace

std::variant<Endpoint, std::string> parse_endpoint(std::string_view url) {
    const auto bad = [&] { return "\"" + std::string(url) + "\" is not a usable https address"; };
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos) return bad();
    const std::string_view scheme = url.substr(0, scheme_end);
    // The key and the token must never cross the network in the clear.
    if (scheme != "https" && scheme != "wss") return bad();
    Endpoint e;

    std::string_view rest = url.substr(scheme_end + 3);
    const auto path_at = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, path_at);
    // Without a path the target is "/". A query straight after the host gets a slash in front, so
    // "?x=1" becomes "/?x=1", as a request target must start with one.
    e.target = path_at == std::string_view::npos ? "/" : std::string(rest.substr(path_at));
    if (e.target.front() == '?') e.target.insert(0, "/");
    // User information is refused before the split at the colon, which would otherwise take the
    // user name for the host.
    if (authority.find('@') != std::string_view::npos) return bad();

    std::string_view port;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return bad();
        // The brackets are dropped for resolving and name checks; the Host header puts them back.
        e.host = std::string(authority.substr(1, close - 1));
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return bad();
            port = authority.substr(close + 2);
        }
    } else {
        const auto colon = authority.find(':');
        e.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (e.host.empty()) return bad();
    // Both "host" and "host:" end up here with the default port.
    if (port.empty()) {
        e.port = "443";
    } else {
        // Also catches surplus colons: "host:80:90" leaves "80:90" as the port, which is not all
        // digits.
        if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return bad();
        e.port = std::string(port);
    }
    return e;
}

std::string token_request_body(std::string_view api_key) {
    // The key is escaped because a '&' or '+' in it would otherwise change how the form is read.
    return "grant_type=urn:ibm:params:oauth:grant-type:apikey&apikey=" + form_escaped(api_key);
}

std::variant<Token, TokenProblem> parse_token_answer(int http_status, std::string_view body) {
    // With exceptions off, a body that is not JSON gives a discarded value, which fails the
    // is_object tests below; the status can still be reported.
    const json answer = json::parse(body, nullptr, false);
    // Any status from 400 to 499 sets `refused`; other failures leave it false. Status 400 with
    // the message "bad key" gives "the token service refused the API key (HTTP 400: bad key)".
    if (http_status >= 400 && http_status < 500) {
        std::string text = "the token service refused the API key (HTTP " + std::to_string(http_status);
        if (answer.is_object() && answer.contains("errorMessage") && answer["errorMessage"].is_string())
            text += ": " + answer["errorMessage"].get<std::string>();
        return TokenProblem{text + ")", true};
    }
    if (http_status < 200 || http_status >= 300)
        return TokenProblem{"the token service failed (HTTP " + std::to_string(http_status) + ")"};
    if (!answer.is_object() || !answer.contains("access_token") || !answer["access_token"].is_string() ||
        answer["access_token"].get<std::string>().empty())
        return TokenProblem{"the token service's answer holds no access token"};
    // The lifetime must be a positive JSON number; 3600 passes, the string "3600" does not.
    if (!answer.contains("expires_in") || !answer["expires_in"].is_number() || answer["expires_in"].get<double>() <= 0)
        return TokenProblem{"the token service's answer holds no lifetime for its token"};
    return Token{answer["access_token"].get<std::string>(), answer["expires_in"].get<double>()};
}

std::string start_message(const RecognitionOptions& o, int rate, int channels) {
    // The ordered type writes the fields in the order they are set here, not sorted by name.
    nlohmann::ordered_json m;
    m["action"] = "start";
    m["content-type"] = "audio/l16;rate=" + std::to_string(rate) + ";channels=" + std::to_string(channels);
    m["interim_results"] = o.interim_results;
    m["smart_formatting"] = o.smart_formatting;
    m["inactivity_timeout"] = o.inactivity_timeout;
    m["max_alternatives"] = o.max_alternatives;
    m["word_confidence"] = o.word_confidence;
    m["timestamps"] = o.timestamps;
    m["profanity_filter"] = o.profanity_filter;
    m["speaker_labels"] = o.speaker_labels;
    // An unset threshold is left out altogether rather than sent as null.
    if (o.word_alternatives_threshold) m["word_alternatives_threshold"] = *o.word_alternatives_threshold;
    return m.dump();
}

std::string stop_message() { return R"({"action":"stop"})"; }

std::vector<std::uint8_t> pcm16le(const AudioClip& clip) {
    std::vector<std::uint8_t> out;
    out.reserve(clip.data().size() * 2);
    for (const float v : clip.data()) {
        // Clamping comes first, so the product always fits 16 bits. 0.5 gives 16383.5, rounded to
        // 16384 or 0x4000 and sent as 00 40; -1.0 gives -32767 and is sent as 01 80.
        const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        const auto u = static_cast<std::uint16_t>(s);
        out.push_back(static_cast<std::uint8_t>(u & 0xff));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return out;
}

ServiceMessage parse_service_message(std::string_view text) {
    const json m = json::parse(text, nullptr, false);
    if (m.is_discarded()) return ServiceError{"the speech service sent a message that is not JSON"};
    // Errors are looked for first, so a message holding both an error and results counts as an
    // error. An error that is empty or not a string gets a general text.
    if (m.is_object() && m.contains("error")) {
        const json& e = m["error"];
        return ServiceError{e.is_string() && !e.get<std::string>().empty() ? e.get<std::string>()
                                                                           : "the speech service reported an error"};
    }
    if (m.is_object() && m.contains("state") && m["state"] == "listening") return Listening{};
    if (m.is_object() && m.contains("results")) {
        // The optional tells an unusable shape from an event that merely has no results, which is
        // passed on.
        if (auto event = results_event(m["results"])) return *std::move(event);
        return ServiceError{"the speech service sent results in a shape it does not use"};
    }
    return ServiceError{"the speech service sent a message it does not use"};
}

}  // namespace engine::real::cloud
