// The configuration file given with --config: it is read whole, or refused with a ConfigError;
// nothing else escapes, and what it names is what the configuration holds.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/config.h"

// Parses the text twice, once through `Config::from_json_text` and once as plain JSON, and
// compares the two. A `ConfigError` ends the run early, provided it carries a message. Otherwise
// each key present must match its field, and each absent key must leave the field at its default
// or empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Config config;
    try {
        config = engine::Config::from_json_text(text);
    } catch (const engine::ConfigError& e) {
        FUZZ_CHECK(*e.what() != '\0');
        return 0;
    }
    // With exceptions off, bad JSON gives a discarded value, which is not an object, so accepting
    // malformed text fails the next check.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    FUZZ_CHECK(doc.is_object());
    const engine::Config defaults;
    const auto kept_or_read = [&](const char* key, const std::string& value, const std::string& fallback) {
        // JSON equality also compares type: a number under the key never equals the string held.
        FUZZ_CHECK(doc.contains(key) ? doc[key] == value : value == fallback);
    };
    kept_or_read("learning_platform_host", config.learning_platform_host, defaults.learning_platform_host);
    kept_or_read("speech_service_url", config.speech_service_url, defaults.speech_service_url);
    kept_or_read("speech_token_url", config.speech_token_url, defaults.speech_token_url);
    kept_or_read("bundle_extension", config.bundle_extension, defaults.bundle_extension);
    FUZZ_CHECK(doc.contains("training_videos") ? doc["training_videos"] == config.training_videos
                                               : config.training_videos.empty());
    // Only the number of domains is compared, not their text.
    FUZZ_CHECK(doc.contains("client_domains") ? doc["client_domains"].size() == config.client_domains.size()
                                              : config.client_domains.empty());
    return 0;
}
