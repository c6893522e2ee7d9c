// The real network: one curl multi handle, advanced without blocking from the frame's pump.
// TLS peers are verified; only http and https addresses are fetched, redirects included.
#pragma once

#include <memory>
#include <vector>

#include "platform/web.h"

namespace engine {
class Runtime;
}

namespace web::real {

class CurlTransport : public Transport {
public:
    // `timeout_seconds` bounds connecting and any stall of a running transfer (less than 1 KiB a
    // second over that time); a long download that keeps moving is not cut off.
    explicit CurlTransport(float timeout_seconds);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void start(std::shared_ptr<Transfer> transfer) override;
    void poll() override;

    struct Active;

private:
    void finish(Active& a, int curl_result);

    void* multi_;
    float timeout_seconds_;
    std::vector<std::unique_ptr<Active>> active_;
};

// Installs a web client over curl in `rt`, with the timeout of its configuration.
std::shared_ptr<CurlTransport> install_curl_transport(engine::Runtime& rt);

}  // namespace web::real
