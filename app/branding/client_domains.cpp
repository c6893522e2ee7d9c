/*
 * Matches an address against the domains configured for one client: the client's list is looked
 * up, then each domain is compared in lower case with what follows the last "@". A client without
 * a list matches nothing.
 */
#include "app/branding/client_domains.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/config.h"

namespace branding {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, so each character goes in as an unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool in_domain(std::string_view email, std::string_view domain) {
    const auto at = email.rfind('@');
    if (at == std::string_view::npos || at == 0 || domain.empty()) return false;
    const std::string host = lower(email.substr(at + 1));
    const std::string wanted = lower(domain);
    if (host == wanted) return true;
    // With host "mail.quenby.example" (19) and domain "quenby.example" (14), index 19 - 14 - 1 = 4
    // holds the dot. The size test comes first so that the index cannot wrap below zero.
    return host.size() > wanted.size() && host.ends_with(wanted) && host[host.size() - wanted.size() - 1] == '.';
}

}  // namespace

bool in_client_domain(const engine::Config& config, std::string_view client, std::string_view email) {
    const auto it = config.client_domains.find(std::string(client));
    if (it == config.client_domains.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const std::string& d) { return in_domain(email, d); });
}

}  // namespace branding
