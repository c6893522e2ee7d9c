// A simulated personality service: it answers every profile request with a profile built from
// the tables a test gives, a few frames later. Failures can be injected; every request is
// recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud_personality.h"

namespace engine {
class Runtime;
}

namespace engine::sim {

struct FacetScore {
    std::string trait;   // the trait whose children hold the facet
    std::string facet;
    double percentile = 0;
};

struct NeedScore {
    std::string need;
    double percentile = 0;
};

struct PersonalityRequest {
    std::string api_key;
    std::string version;
    std::string service_url;
    PersonalityContent content;
    bool csv = false;
    bool consumption_preferences = false;
};

class SimPersonality : public PersonalityService {
public:
    explicit SimPersonality(Runtime& rt) : rt_(rt) {}

    std::vector<FacetScore> facets;
    std::vector<NeedScore> needs;
    int delay_frames = 2;
    // The answers fail with this text instead.
    std::optional<std::string> failure;
    // Authenticators can authenticate only once this is set.
    bool authenticates = true;

    std::vector<PersonalityRequest> requests;
    bool status_logging = false;

    // The version-3 profile the answers carry.
    std::string profile_json() const;
    std::string profile_csv() const;

    std::shared_ptr<PersonalityAuthenticator> authenticate(std::string api_key) override;
    std::shared_ptr<PersonalityConnection> connect(std::shared_ptr<PersonalityAuthenticator> auth,
                                                   std::string version, std::string service_url) override;
    void enable_status_logging() override { status_logging = true; }

    void send(PersonalityRequest request, PersonalityCallback on_answer);
    void pump();

private:
    struct Due {
        std::uint64_t frame;
        bool csv;
        PersonalityCallback on_answer;
    };
    Runtime& rt_;
    std::vector<Due> due_;
};

std::shared_ptr<SimPersonality> install_sim_personality(Runtime& rt);

}  // namespace engine::sim
