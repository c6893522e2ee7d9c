/*
 * Carries a room client's calls out to the network and brings the answers back through an inbox.
 * The network callbacks only post closures to that inbox, and pump runs them, so the link's own
 * state changes on the caller's side and not inside a callback. open asks for a seat, matchmade
 * checks the seat and opens the socket, and send, close and the frame events then work on that
 * socket. Without calls to pump no result, frame or closing is reported. make_service_link checks
 * the address once, which is why the link later uses it unchecked.
 */
#include "platform/real/room_service.h"

#include <regex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/real/cloud_speech_network.h"
#include "platform/runtime/speech_stream.h"

namespace rooms::real {
namespace {

using engine::real::cloud::Endpoint;
using engine::real::cloud::HttpReply;
using engine::real::cloud::Network;
using engine::real::cloud::Socket;
using engine::real::cloud::SocketEvents;
using namespace std::chrono_literals;

constexpr auto request_timeout = 10s;
constexpr auto close_limit = 2s;
// A frame may carry the payload bound and the message's own framing.
constexpr std::size_t frame_limit = wire::payload_limit + 1024;

// Group 1 is the host and group 2 the port. An IPv6 host needs its brackets here, since its own
// colons could not be told from the one before the port.
const std::regex address_pattern(R"(^([A-Za-z0-9.\-]+|\[[0-9A-Fa-f:.]+\]):([0-9]{1,5})$)");
// Session and process IDs go unescaped into the socket's target, so only characters that need no
// escaping pass, and an empty ID does not.
const std::regex token_pattern(R"(^[A-Za-z0-9_\-]{1,64}$)");

std::optional<Endpoint> address_endpoint(const std::string& address, std::string target) {
    std::smatch m;
    if (!std::regex_match(address, m, address_pattern)) return std::nullopt;
    std::string host = m[1];
    // The brackets belong to the address syntax, not to the host: "[::1]:2567" gives the host
    // "::1" and the port "2567".
    if (host.front() == '[') host = host.substr(1, host.size() - 2);
    return Endpoint{host, m[2], std::move(target)};
}

// The server's refusal: its code and text when the body holds them, else the HTTP status.
Failure refusal(const HttpReply& reply) {
    // An exchange that failed without a usable reply has the code 0 and the network's own text.
    if (!reply.error.empty()) return {0, reply.error};
    Failure f{reply.status, "HTTP " + std::to_string(reply.status)};
    // Parsing without exceptions turns a malformed body into a value that is not an object, so the
    // HTTP text stands. Each field is replaced on its own: status 404 with {"code": 522} gives the
    // code 522 and the message "HTTP 404".
    const auto body = nlohmann::json::parse(reply.body, nullptr, false);
    if (body.is_object()) {
        if (body.contains("code") && body["code"].is_number_integer()) f.code = body["code"].get<int>();
        if (body.contains("error") && body["error"].is_string()) f.message = body["error"].get<std::string>();
    }
    return f;
}

class ServiceLink final : public RoomLink {
public:
    ServiceLink(std::shared_ptr<Network> network, std::string address)
        : network_(std::move(network)), address_(std::move(address)) {}
    ~ServiceLink() override {
        // Late callbacks may still post to the inbox, which they own jointly, but with the link
        // gone nothing pumps it, so their captured `this` is not used.
        if (socket_) socket_->close_within(0ms);
    }

    void hello(std::function<void(std::optional<Failure>)> done) override {
        network_->get_json(*address_endpoint(address_, "/hello"), request_timeout,
                           [inbox = inbox_, done = std::move(done)](HttpReply reply) {
                               inbox->post([reply = std::move(reply), done] {
                                   if (reply.error.empty() && reply.status == 200) done(std::nullopt);
                                   else done(refusal(reply));
                               });
                           });
    }

    void open(Matchmaking how, const std::string& room, const std::string& name, int max_players, LinkEvents events,
              std::function<void(std::optional<Failure>)> done) override {
        events_ = std::move(events);
        // A close made during an earlier attempt must not cancel this one.
        closing_ = false;
        nlohmann::json body = {{"name", name}};
        std::string target;
        if (how == Matchmaking::create) {
            body["id"] = room;
            body["max"] = max_players;
            target = "/matchmake/create/meeting";
        } else {
            // Only such an ID can name a room, and only such a path segment is safe to send.
            if (!wire::valid_room_name(room)) {
                // Posted rather than called here, so that done runs from pump as it does for a
                // refusal by the server, and not inside open.
                inbox_->post([done, room] { done(Failure{522, "room \"" + room + "\" not found"}); });
                return;
            }
            target = "/matchmake/joinById/" + room;
        }
        network_->post_json(*address_endpoint(address_, target), body.dump(), request_timeout,
                            [inbox = inbox_, done = std::move(done), this](HttpReply reply) {
                                inbox->post([this, reply = std::move(reply), done] { matchmade(reply, done); });
                            });
    }

    void send(wire::Bytes frame) override {
        // Without a socket, before the seat is confirmed or after the closing, the frame is
        // dropped silently.
        if (socket_) socket_->send_binary(std::move(frame));
    }

    void close() override {
        if (socket_) socket_->close_within(close_limit);
        else closing_ = true;
    }

    void pump() override {
        for (auto& fn : inbox_->take()) fn();
    }

private:
    // Runs from pump. Every path calls done once, and a socket is opened only after the reply, the
    // seat and the closing flag have all been checked.
    void matchmade(const HttpReply& reply, const std::function<void(std::optional<Failure>)>& done) {
        if (!reply.error.empty() || reply.status != 200) {
            done(refusal(reply));
            return;
        }
        const auto seat = nlohmann::json::parse(reply.body, nullptr, false);
        // A missing or non-text field becomes an empty string. The checks below refuse that for
        // the session, room and process, while an empty public address means the service's own
        // address.
        auto text = [&](const char* key) {
            return seat.is_object() && seat.contains(key) && seat[key].is_string() ? seat[key].get<std::string>()
                                                                                    : std::string();
        };
        const std::string session = text("sessionId"), room = text("roomId"), process = text("processId");
        const std::string public_address = text("publicAddress");
        std::smatch ignored;
        // The process "p1", room "r1" and session "s1" give the target "/p1/r1?sessionId=s1". It
        // is put together before its parts are checked, but not used until they have passed.
        const auto endpoint = address_endpoint(public_address.empty() ? address_ : public_address,
                                               "/" + process + "/" + room + "?sessionId=" + session);
        if (!std::regex_match(session, ignored, token_pattern) || !std::regex_match(process, ignored, token_pattern) ||
            !wire::valid_room_name(room) || !endpoint) {
            done(Failure{0, "the room service gave a seat that cannot be used"});
            return;
        }
        if (closing_) {
            done(Failure{0, "the connection was closed"});
            return;
        }
        // Success is reported before the socket is opened, so the caller has its answer before the
        // first frame or closing event.
        done(std::nullopt);
        SocketEvents events;
        events.opened = [] {};
        events.message = [inbox = inbox_, this](std::string bytes, bool) {
            inbox->post([this, bytes = std::move(bytes)] {
                if (events_.frame) events_.frame(wire::Bytes(bytes.begin(), bytes.end()));
            });
        };
        events.closed = [inbox = inbox_, this](std::string problem) {
            inbox->post([this, problem = std::move(problem)] {
                // The socket goes first, so a handler that calls send or close finds none, and one
                // that calls open starts afresh.
                socket_.reset();
                if (events_.closed) events_.closed(problem);
            });
        };
        socket_ = network_->open_plain_socket(*endpoint, "room service", frame_limit, std::move(events));
    }

    std::shared_ptr<Network> network_;
    std::string address_;
    std::shared_ptr<engine::MainLoopInbox> inbox_ = std::make_shared<engine::MainLoopInbox>();
    LinkEvents events_;
    std::shared_ptr<Socket> socket_;
    bool closing_ = false;
};

}  // namespace

std::shared_ptr<RoomLink> make_service_link(engine::Runtime& rt, const std::string& url) {
    static const std::regex url_pattern(R"(^http://([^/]+?)/?$)");
    std::smatch m;
    const std::string address = std::regex_match(url, m, url_pattern) ? std::string(m[1]) : std::string();
    if (address.empty() || !address_endpoint(address, "/"))
        throw std::invalid_argument("room_service_url must be http://HOST:PORT, not \"" + url + "\"");
    return std::make_shared<ServiceLink>(engine::real::cloud::network_of(rt), address);
}

void install_service_client(engine::Runtime& rt, const std::string& url, TemplateFactory templates) {
    install_room_client(rt, make_service_link(rt, url), std::move(templates));
}

}  // namespace rooms::real
