/*
 * Fetches each opened address through the web client and, once the request is done, reports a
 * failure or a length from the pump.
 */
#include "platform/sim/video_backend.h"

namespace engine::sim {

void SimVideo::open(const std::string& address, std::function<void(OpenedVideo)> done) {
    opening_.push_back({rt_.service<web::Client>().get(address, web::reply_limits::video), std::move(done)});
}

OpenedVideo SimVideo::result_of(const web::Request& request) const {
    if (request.failed()) return {false, 0, request.error()};
    return {true, mp4_length_ms(request.bytes()).value_or(default_length_ms), {}};
}

void SimVideo::poll() {
    // Finished entries leave opening_ before their callbacks run, because a callback that opens
    // another video would change the vector during the erase.
    std::vector<Opening> finished;
    std::erase_if(opening_, [&](Opening& o) {
        if (!o.request.done()) return false;
        finished.push_back(std::move(o));
        return true;
    });
    for (Opening& o : finished) rt_.guard([&] { o.done(result_of(o.request)); });
}

std::shared_ptr<SimVideo> install_video(Runtime& rt) {
    auto video = std::make_shared<SimVideo>(rt);
    // Held weakly, so the pump does not keep the back-end alive.
    rt.add_pump([weak = std::weak_ptr<SimVideo>(video)] {
        if (auto v = weak.lock()) v->poll();
    });
    engine::install_video(rt, video);
    return video;
}

}  // namespace engine::sim
