/*
 * Gives a test one member that can send arbitrary frames, either to the fake hub in the same
 * process or to a real server over a socket. In both forms open takes a seat and answers the join,
 * after which send passes bytes on unchecked and vanish cuts the connection. The server form first
 * asks for the seat over HTTP, then opens a WebSocket with the IDs from the reply.
 */
#include "tests/platform/rooms/raw_member.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

namespace rooms_test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

class HubRaw final : public RawMember {
public:
    explicit HubRaw(std::shared_ptr<rooms::sim::RoomHub> hub) : client_(std::move(hub)) {}
    std::optional<rooms::Failure> open(rooms::Matchmaking how, const std::string& room, const std::string& name) override {
        if (auto refused = client_.open(how, room, name)) return refused;
        // Without this answer the client holds a seat but is not yet a member of the room.
        client_.send(rooms::wire::code_frame(rooms::wire::join));
        return std::nullopt;
    }
    void send(std::span<const std::uint8_t> frame) override {
        // The clock moves before each frame, so 300 frames span 0.3 s of the client's time however
        // fast the test loops.
        clock_ += 0.001;   // a thousand frames a second
        client_.set_clock(clock_);
        client_.send(frame);
    }
    void vanish() override { client_.close(); }

private:
    rooms::sim::RawClient client_;
    double clock_ = 0;
};

class ServerRaw final : public RawMember {
public:
    explicit ServerRaw(const std::string& url) {
        const auto colon = url.rfind(':');
        host_ = url.substr(7, colon - 7);
        port_ = url.substr(colon + 1);
    }
    ~ServerRaw() override { vanish(); }

    std::optional<rooms::Failure> open(rooms::Matchmaking how, const std::string& room, const std::string& name) override {
        const bool create = how == rooms::Matchmaking::create;
        nlohmann::json body = {{"name", name}};
        if (create) body["id"] = room;
        // A new room's ID goes in the body, an existing one's in the path. Only a reply other than
        // 200 becomes a Failure; network errors throw.
        const auto seat = post(create ? "/matchmake/create/meeting" : "/matchmake/joinById/" + room, body.dump());
        if (seat.result_int() != 200) return rooms::Failure{static_cast<int>(seat.result_int()), seat.body()};
        const auto s = nlohmann::json::parse(seat.body());
        tcp::resolver resolver(ioc_);
        asio::connect(ws_.next_layer(), resolver.resolve(host_, port_));
        ws_.handshake(host_ + ":" + port_, "/" + s["processId"].get<std::string>() + "/" + s["roomId"].get<std::string>() +
                                               "?sessionId=" + s["sessionId"].get<std::string>());
        ws_.binary(true);
        beast::flat_buffer join;
        // Blocks until the server's first frame has come; only then is the join acknowledged.
        ws_.read(join);
        const std::uint8_t ack = rooms::wire::join;
        ws_.write(asio::buffer(&ack, 1));
        return std::nullopt;
    }

    void send(std::span<const std::uint8_t> frame) override {
        // The server may drop this member in the middle of a run of frames, so a failed write must
        // not end the test.
        beast::error_code ignored;
        ws_.write(asio::buffer(frame.data(), frame.size()), ignored);
    }

    void vanish() override {
        beast::error_code ignored;
        // Closes the TCP socket with no WebSocket close handshake, so the server sees a lost
        // connection.
        ws_.next_layer().close(ignored);
    }

private:
    http::response<http::string_body> post(const std::string& target, const std::string& body) {
        tcp::resolver resolver(ioc_);
        beast::tcp_stream stream(ioc_);
        stream.connect(resolver.resolve(host_, port_));
        http::request<http::string_body> request{http::verb::post, target, 11};
        request.set(http::field::host, host_ + ":" + port_);
        request.set(http::field::content_type, "application/json");
        request.body() = body;
        request.prepare_payload();
        http::write(stream, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        return response;
    }

    std::string host_, port_;
    // Declared before ws_, which is built on it and must be destroyed first.
    asio::io_context ioc_;
    websocket::stream<tcp::socket> ws_{ioc_};
};

}  // namespace

std::unique_ptr<RawMember> raw_on_hub(std::shared_ptr<rooms::sim::RoomHub> hub) { return std::make_unique<HubRaw>(std::move(hub)); }
std::unique_ptr<RawMember> raw_on_server(const std::string& url) { return std::make_unique<ServerRaw>(url); }

}  // namespace rooms_test
