// What the hosted speech service and its token endpoint send, and the addresses they are reached
// at. The first byte chooses the parser: a recognition message, a token answer (the next two
// bytes give the HTTP status) or a service address. Each answer is one of its outcomes, with a
// text wherever it is a problem.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/real/cloud_speech_protocol.h"

namespace cloud = engine::real::cloud;

namespace {

void check_message(std::string_view text) {
    const cloud::ServiceMessage m = cloud::parse_service_message(text);
    if (const auto* error = std::get_if<cloud::ServiceError>(&m)) FUZZ_CHECK(!error->text.empty());
}

void check_token_answer(int status, std::string_view body) {
    const auto answer = cloud::parse_token_answer(status, body);
    if (const auto* problem = std::get_if<cloud::TokenProblem>(&answer)) {
        FUZZ_CHECK(!problem->text.empty());
        FUZZ_CHECK(problem->refused == (status >= 400 && status < 500));
        return;
    }
    FUZZ_CHECK(status >= 200 && status < 300);
    const auto& token = std::get<cloud::Token>(answer);
    FUZZ_CHECK(!token.access_token.empty());
    FUZZ_CHECK(std::isfinite(token.expires_in) && token.expires_in > 0);
    // The recogniser keeps the token for this long on the steady clock.
    const std::chrono::duration<double> lifetime(token.expires_in);
    FUZZ_CHECK(lifetime <= std::chrono::steady_clock::duration::max());
    (void)std::chrono::duration_cast<std::chrono::steady_clock::duration>(lifetime);
}

void check_endpoint(std::string_view url) {
    const auto endpoint = cloud::parse_endpoint(url);
    if (const auto* error = std::get_if<std::string>(&endpoint)) {
        FUZZ_CHECK(!error->empty());
        return;
    }
    const auto& e = std::get<cloud::Endpoint>(endpoint);
    FUZZ_CHECK(url.starts_with("https://") || url.starts_with("wss://"));
    FUZZ_CHECK(!e.host.empty() && e.host.find('@') == std::string::npos);
    FUZZ_CHECK(!e.port.empty() && e.port.find_first_not_of("0123456789") == std::string::npos);
    FUZZ_CHECK(e.target.starts_with('/'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        check_message(rest);
        break;
    case 1:
        if (rest.size() >= 2) check_token_answer(100 + (data[1] * 256 + data[2]) % 500, rest.substr(2));
        break;
    default:
        check_endpoint(rest);
        break;
    }
    return 0;
}
