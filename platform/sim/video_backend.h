// The simulated video back-end: it fetches what a player is given through the web layer (so a
// streamed address reaches the simulated server or the network, and "file://" reads the local
// file), takes the video's length from its MP4 header or a default, and decodes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/video.h"
#include "platform/web.h"

namespace engine::sim {

// The length an MP4 file's movie header declares; nullopt when the bytes hold none.
std::optional<std::int64_t> mp4_length_ms(std::span<const std::uint8_t> bytes);

class SimVideo : public VideoBackend {
public:
    explicit SimVideo(Runtime& rt) : rt_(rt) {}

    // The length of a video whose content declares none.
    std::int64_t default_length_ms = 600000;

    void open(const std::string& address, std::function<void(OpenedVideo)> done) override;
    // Reports the videos whose fetch finished (called from the pump).
    void poll();

private:
    struct Opening {
        web::Request request;
        std::function<void(OpenedVideo)> done;
    };
    OpenedVideo result_of(const web::Request& request) const;

    Runtime& rt_;
    std::vector<Opening> opening_;
};

// Installs a simulated video back-end in `rt` (after its web client).
std::shared_ptr<SimVideo> install_video(Runtime& rt);

}  // namespace engine::sim
