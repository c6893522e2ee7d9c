// Build settings: hosts, addresses, client domains and video lists, read from a JSON file.
// A key left out keeps its default; an unknown key or a value of the wrong type is an error.
// Secrets never live here: they come from the environment.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Config {
    std::string learning_platform_host = "https://learning.rostrava.example";
    std::string media_host = "https://media.rostrava.example";
    std::string product_site_host = "https://www.rostrava.example";
    std::string connectivity_test_url = "https://www.rostrava.example/";
    std::string survey_status_url = "https://survey.rostrava.example/status";
    std::string survey_upload_url = "https://survey.rostrava.example/upload";
    std::string speech_service_url = "https://speech.rostrava.example";
    std::string speech_token_url = "https://speech.rostrava.example/token";
    std::string personality_service_url = "https://personality.rostrava.example";
    std::map<std::string, std::vector<std::string>> client_domains;
    std::vector<std::string> training_videos;
    std::string bundle_extension;
    // The live-training room service, "http://HOST:PORT"; empty: the simulated one.
    std::string room_service_url;
    float web_timeout_seconds = 30;
    // Both diagnostic flags of the voice chat's capture at start (the live-audio recording).
    bool voice_chat_recording = false;

    static Config from_json_text(std::string_view text);  // throws ConfigError
    static Config from_file(const std::filesystem::path& file);  // throws ConfigError

    // A secret (an API key) from the environment; empty when unset.
    static std::optional<std::string> secret(std::string_view env_name);
};

}  // namespace engine
