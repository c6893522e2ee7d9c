// The cloud personality service: an authenticator made from an API key, a connection bound to
// an API version date and the service's address, and profile requests for a text. Every answer
// reaches its callback on the main loop (in the runtime's pump), never inside the request call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The API version date the application's answers are read by.
inline constexpr std::string_view personality_version = "2019-02-18";

// One item of content to profile.
struct PersonalityContent {
    std::string text;
    std::string content_type = "text/plain";
    std::string language = "en";
};

// The service's answer as it came (JSON, or CSV for the CSV request), or why none came.
struct PersonalityAnswer {
    bool ok = false;
    std::string body;
    std::string error;   // the network error's text or the HTTP status line; empty when ok
};

using PersonalityCallback = std::function<void(const PersonalityAnswer&)>;

class PersonalityAuthenticator {
public:
    virtual ~PersonalityAuthenticator() = default;
    // False while the key is still being exchanged for a token; asked again later.
    virtual bool can_authenticate() const = 0;
};

class PersonalityConnection {
public:
    virtual ~PersonalityConnection() = default;
    // The profile as JSON, without consumption preferences.
    virtual void profile(const PersonalityContent& content, PersonalityCallback on_answer) = 0;
    // The profile as CSV.
    virtual void profile_as_csv(const PersonalityContent& content, bool consumption_preferences,
                                PersonalityCallback on_answer) = 0;
};

class PersonalityService {
public:
    virtual ~PersonalityService() = default;
    virtual std::shared_ptr<PersonalityAuthenticator> authenticate(std::string api_key) = 0;
    virtual std::shared_ptr<PersonalityConnection> connect(std::shared_ptr<PersonalityAuthenticator> auth,
                                                           std::string version, std::string service_url) = 0;
    // Status messages of the client go to the runtime log from now on.
    virtual void enable_status_logging() = 0;
};

}  // namespace engine
