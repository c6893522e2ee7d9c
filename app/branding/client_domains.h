// The client organisations' e-mail domains, from the configuration's `client_domains`, keyed by
// the client's name: "norvale", "quenby", "tarrow", "halvorn", "olw" and "quintera".
#pragma once

#include <string_view>

namespace engine {
struct Config;
}

namespace branding {

// Whether the address's domain part, after its "@", is one of the client's domains or a
// subdomain of one, in any case. A bare suffix is not enough: "someone@notquenby.example" is
// not at "quenby.example". An address with nothing before its "@" belongs to no one.
bool in_client_domain(const engine::Config& config, std::string_view client, std::string_view email);

}  // namespace branding
