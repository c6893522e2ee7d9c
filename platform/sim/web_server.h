// The simulated web server of the tests: routes by method, host and path, records every request
// it receives, and answers each with a scripted reply after a scripted latency.
//
//   d.web().on_post("/resources/get_user_info/2", Response::text(R"({"total_app_sessions":7})"));
//   d.web().on_get("https://media.example/a.bin", Response::bytes(data).after_seconds(2).with_progress());
//   d.web().requests_to("/resources/update_user_info").back().field("app_time");
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web.h"

namespace engine {
class Runtime;
}

namespace web::sim {

// One request as the server received it.
struct Received {
    Method method = Method::get;
    std::string url;
    std::string host;          // "" for an address without one
    std::string path;          // without the query
    Encoding encoding = Encoding::none;
    std::vector<Field> fields;
    std::vector<FilePart> files;
    std::vector<std::string> part_names;   // text fields and file parts together, in the order sent
    std::uint64_t frame = 0;   // the frame it was sent in
    double time = 0;           // and the game time

    // The value of the first field of that name; "" when there is none.
    std::string field(std::string_view name) const;
    bool has_field(std::string_view name) const;
    std::vector<std::string> field_names() const;
    const FilePart* file(std::string_view field_name) const;
};

// A scripted reply. Without a latency it arrives in the next frame's pump.
class Response {
public:
    static Response text(std::string body, int status = 200);
    static Response bytes(std::vector<std::uint8_t> body, int status = 200);
    static Response status(int status, std::string body = "");
    // The connection fails with this text, as a transport reports it.
    static Response network_failure(std::string text = "Failed to connect to host: Connection refused");

    Response after_frames(int n) &&;
    Response after_seconds(float s) &&;
    // Progress rises evenly over the latency instead of jumping to 1 at the end.
    Response with_progress() &&;

private:
    friend class WebServer;
    int status_ = 200;
    std::vector<std::uint8_t> body_;
    std::optional<std::string> network_error_;
    int frames_ = 1;
    float seconds_ = 0;
    bool ramp_ = false;
};

using Handler = std::function<Response(const Received&)>;

class WebServer : public Transport {
public:
    explicit WebServer(engine::Runtime& rt) : rt_(rt) {}

    // `address` is a path ("/resources/notes", matching every host) or a full address
    // ("https://host/path", matching that host only, and preferred over a path-only route).
    // A later route for the same method and address replaces the earlier one.
    void on(Method method, std::string_view address, Handler handler);
    void on(Method method, std::string_view address, Response reply);
    // Replies in turn; the last one repeats.
    void on(Method method, std::string_view address, std::vector<Response> replies);
    template <class R>
    void on_get(std::string_view address, R&& reply) { on(Method::get, address, std::forward<R>(reply)); }
    template <class R>
    void on_post(std::string_view address, R&& reply) { on(Method::post, address, std::forward<R>(reply)); }
    void on_get(std::string_view address, std::vector<Response> replies) { on(Method::get, address, std::move(replies)); }
    void on_post(std::string_view address, std::vector<Response> replies) { on(Method::post, address, std::move(replies)); }

    // Every request received, in order of sending.
    const std::vector<Received>& requests() const { return received_; }
    // Those whose path (or, for a full address, host and path) is `address`.
    std::vector<Received> requests_to(std::string_view address) const;
    std::size_t count(std::string_view address) const { return requests_to(address).size(); }
    void clear_requests() { received_.clear(); }
    // Requests sent and not yet answered.
    std::size_t pending() const { return pending_.size(); }

    void start(std::shared_ptr<Transfer> transfer) override;
    void poll() override;

private:
    struct Route {
        Method method;
        std::string host;
        std::string path;
        Handler handler;
    };
    struct Pending {
        std::shared_ptr<Transfer> transfer;
        Response reply;
        std::uint64_t sent_frame;
        double sent_time;
    };
    const Route* match(const Received& r) const;

    engine::Runtime& rt_;
    std::vector<Route> routes_;
    std::vector<Received> received_;
    std::vector<Pending> pending_;
};

// Installs a web client over a new simulated server in `rt`.
std::shared_ptr<WebServer> install_web_server(engine::Runtime& rt);

}  // namespace web::sim
