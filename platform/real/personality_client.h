// The hosted personality service over HTTPS through the web layer: the API key is exchanged for a
// bearer token at the token address, and the token is reused until shortly before it expires.
// Neither the key nor the token is ever written to the log.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/cloud_personality.h"

namespace engine {
class Runtime;
}

namespace engine::real {

class TokenSource;

class CloudPersonality : public PersonalityService {
public:
    CloudPersonality(Runtime& rt, std::string token_url);

    std::shared_ptr<PersonalityAuthenticator> authenticate(std::string api_key) override;
    std::shared_ptr<PersonalityConnection> connect(std::shared_ptr<PersonalityAuthenticator> auth,
                                                   std::string version, std::string service_url) override;
    void enable_status_logging() override { *status_logging_ = true; }

private:
    Runtime& rt_;
    std::string token_url_;
    // One token per key, shared by every authenticator made from it.
    std::map<std::string, std::shared_ptr<TokenSource>> tokens_;
    std::shared_ptr<bool> status_logging_ = std::make_shared<bool>(false);
};

// Installs the hosted client in `rt`, with the token address of its configuration.
std::shared_ptr<CloudPersonality> install_cloud_personality(Runtime& rt);

}  // namespace engine::real
