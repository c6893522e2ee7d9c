/*
 * Compares the address fields of a configuration with those of a default-constructed one; one
 * difference is enough.
 */
#include "runner/real_hosts.h"

#include <tuple>

namespace runner {

bool names_hosts(const engine::Config& c) {
    const engine::Config d;
    // room_service_url is not compared here; run_application tests it separately.
    const auto addresses = [](const engine::Config& x) {
        return std::tie(x.learning_platform_host, x.media_host, x.product_site_host, x.connectivity_test_url,
                        x.survey_status_url, x.survey_upload_url, x.speech_service_url, x.speech_token_url,
                        x.personality_service_url);
    };
    return addresses(c) != addresses(d);
}

}  // namespace runner
