/*
 * Reads the configuration from JSON, strictly: an unknown key or a value of the wrong type throws
 * ConfigError. A table pairs each key with a reader that checks the type and stores the value in a
 * Config member. Keys absent from the text leave their members at the defaults. Secrets come from
 * environment variables instead.
 */
#include "platform/config.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

// Tests the JSON type before conversion, because the library's own get() is more lenient and would
// turn true into the number 1 for a float. A type used in the table needs a specialisation here
// and one of type_name().
template <class T>
bool fits(const json& v);
template <>
bool fits<std::string>(const json& v) { return v.is_string(); }
// Takes integers and fractions alike, so 30 and 30.5 both pass, but "30" in quotes does not.
template <>
bool fits<float>(const json& v) { return v.is_number(); }
template <>
bool fits<bool>(const json& v) { return v.is_boolean(); }
template <>
bool fits<std::vector<std::string>>(const json& v) {
    // An empty array passes, and gives an empty list.
    return v.is_array() && std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_string(); });
}
template <>
bool fits<std::map<std::string, std::vector<std::string>>>(const json& v) {
    return v.is_object() && std::all_of(v.begin(), v.end(), [](const json& e) { return fits<std::vector<std::string>>(e); });
}

template <class T>
const char* type_name();
template <> const char* type_name<std::string>() { return "a string"; }
template <> const char* type_name<float>() { return "a number"; }
template <> const char* type_name<bool>() { return "true or false"; }
template <> const char* type_name<std::vector<std::string>>() { return "a list of strings"; }
template <> const char* type_name<std::map<std::string, std::vector<std::string>>>() {
    return "an object of string lists";
}

struct Field {
    const char* key;
    std::function<void(Config&, const json&)> read;
};

// Builds a table entry for one member; T is deduced from the member pointer and selects the check,
// the conversion and the wording of the error. The key pointer is kept, not copied, so it must
// outlive the table, as a string literal does.
template <class T>
Field field(const char* key, T Config::*member) {
    return {key, [key, member](Config& c, const json& v) {
                if (!fits<T>(v))
                    throw ConfigError(std::string("configuration key \"") + key + "\" must be " + type_name<T>());
                c.*member = v.get<T>();
            }};
}

// Built once, on first use. A new setting needs a line here, or its key is refused as unknown.
const std::vector<Field>& fields() {
    static const std::vector<Field> table = {
        field("learning_platform_host", &Config::learning_platform_host),
        field("media_host", &Config::media_host),
        field("product_site_host", &Config::product_site_host),
        field("connectivity_test_url", &Config::connectivity_test_url),
        field("survey_status_url", &Config::survey_status_url),
        field("survey_upload_url", &Config::survey_upload_url),
        field("speech_service_url", &Config::speech_service_url),
        field("speech_token_url", &Config::speech_token_url),
        field("personality_service_url", &Config::personality_service_url),
        field("client_domains", &Config::client_domains),
        field("training_videos", &Config::training_videos),
        field("bundle_extension", &Config::bundle_extension),
        field("room_service_url", &Config::room_service_url),
        field("web_timeout_seconds", &Config::web_timeout_seconds),
        field("voice_chat_recording", &Config::voice_chat_recording),
    };
    return table;
}

}  // namespace

Config Config::from_json_text(std::string_view text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {   // a number beyond double's range is out_of_range, not a parse error
        throw ConfigError(std::string("configuration is not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) throw ConfigError("configuration must be a JSON object");
    Config c;
    for (const auto& item : doc.items()) {
        const std::string& key = item.key();
        auto it = std::find_if(fields().begin(), fields().end(), [&](const Field& f) { return key == f.key; });
        // A misspelt key thus stops loading instead of leaving a default in force unnoticed.
        if (it == fields().end()) throw ConfigError("unknown configuration key \"" + key + "\"");
        it->read(c, item.value());
    }
    return c;
}

Config Config::from_file(const std::filesystem::path& file) {
    // Opened as binary so that the bytes reach the parser unchanged. An empty file opens well but
    // then fails as invalid JSON.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ConfigError("cannot read configuration file " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return from_json_text(text.str());
}

std::optional<std::string> Config::secret(std::string_view env_name) {
    // getenv needs a terminated string, which a string_view does not promise, hence the copy. A
    // variable set to nothing counts as absent.
    const char* v = std::getenv(std::string(env_name).c_str());
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

}  // namespace engine
