/*
 * Stands in for the network under the web client: a transfer is matched to a scripted route, and
 * its reply is held until its latency has passed. Starting a transfer runs the route's handler at
 * once, records the request and queues the reply. Polling then compares the current frame and game
 * time with those of sending, and either updates the progress or completes the transfer. Routes
 * and request queries split addresses in the same way, so both ignore the query string.
 */
#include "platform/sim/web_server.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace web::sim {
namespace {

struct Address {
    std::string host;
    std::string path;
};

// "https://host:8080/a/b?x=1" -> host "host:8080", path "/a/b"; "/a/b" -> no host.
Address split(std::string_view url) {
    Address a;
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
        url.remove_prefix(scheme + 3);
        const auto slash = url.find_first_of("/?");
        a.host = std::string(url.substr(0, slash));
        url = slash == std::string_view::npos ? std::string_view{} : url.substr(slash);
    }
    const std::string_view path = url.substr(0, url.find('?'));
    a.path = path.empty() ? std::string(1, '/') : std::string(path);
    return a;
}

bool addressed(const Received& r, const Address& a) {
    // An address without a host matches requests to every host.
    return r.path == a.path && (a.host.empty() || r.host == a.host);
}

}  // namespace

// ---- Received ----

std::string Received::field(std::string_view name) const {
    for (const auto& f : fields)
        if (f.name == name) return f.value;
    return {};
}

bool Received::has_field(std::string_view name) const {
    return std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return f.name == name; });
}

std::vector<std::string> Received::field_names() const {
    std::vector<std::string> names;
    for (const auto& f : fields) names.push_back(f.name);
    return names;
}

const FilePart* Received::file(std::string_view field_name) const {
    for (const auto& f : files)
        if (f.field == field_name) return &f;
    return nullptr;
}

// ---- Response ----

Response Response::text(std::string body, int status) { return bytes({body.begin(), body.end()}, status); }

Response Response::bytes(std::vector<std::uint8_t> body, int status) {
    Response r;
    r.status_ = status;
    r.body_ = std::move(body);
    return r;
}

Response Response::status(int status, std::string body) { return text(std::move(body), status); }

Response Response::network_failure(std::string text) {
    Response r;
    r.status_ = 0;
    r.network_error_ = std::move(text);
    return r;
}

Response Response::after_frames(int n) && {
    // At least one frame, so a reply is not due in the frame that sent it; the progress division
    // in poll also relies on this.
    frames_ = std::max(1, n);
    return std::move(*this);
}

Response Response::after_seconds(float s) && {
    seconds_ = std::max(0.0f, s);
    return std::move(*this);
}

Response Response::with_progress() && {
    ramp_ = true;
    return std::move(*this);
}

// ---- WebServer ----

void WebServer::on(Method method, std::string_view address, Handler handler) {
    Address a = split(address);
    // Removing the old route keeps at most one per method, host and path, so match need not choose
    // between duplicates.
    std::erase_if(routes_, [&](const Route& r) { return r.method == method && r.host == a.host && r.path == a.path; });
    routes_.push_back({method, std::move(a.host), std::move(a.path), std::move(handler)});
}

void WebServer::on(Method method, std::string_view address, Response reply) {
    on(method, address, Handler([reply = std::move(reply)](const Received&) { return reply; }));
}

void WebServer::on(Method method, std::string_view address, std::vector<Response> replies) {
    // Keeps the list non-empty, since replies.size() - 1 would wrap around on an empty one.
    if (replies.empty()) replies.push_back(Response::status(404));
    // Shared, because a std::function may be copied and the copies must advance one common
    // position.
    auto next = std::make_shared<std::size_t>(0);
    on(method, address, Handler([replies = std::move(replies), next](const Received&) {
        // With two replies, successive requests get indexes 0, 1, 1, 1.
        const std::size_t i = std::min(*next, replies.size() - 1);
        ++*next;
        return replies[i];
    }));
}

std::vector<Received> WebServer::requests_to(std::string_view address) const {
    const Address a = split(address);
    std::vector<Received> out;
    for (const auto& r : received_)
        if (addressed(r, a)) out.push_back(r);
    return out;
}

const WebServer::Route* WebServer::match(const Received& r) const {
    const Route* any_host = nullptr;
    for (const auto& route : routes_) {
        if (route.method != r.method || route.path != r.path) continue;
        // A route for this very host wins at once, wherever it stands in the list; a path-only
        // route is just remembered until all have been checked.
        if (route.host == r.host && !route.host.empty()) return &route;
        if (route.host.empty()) any_host = &route;
    }
    return any_host;
}

void WebServer::start(std::shared_ptr<Transfer> transfer) {
    // This reference stays valid after the transfer pointer is moved below, as the pending entry
    // then owns the same object.
    const Outgoing& out = transfer->request;
    Address a = split(out.url);
    Received r{out.method, out.url, std::move(a.host), std::move(a.path), out.encoding,
               out.form.fields(), out.form.files(), {}, rt_.time().frame, rt_.time().exact_time};
    // Fields and files are stored apart; order() gives the sequence in which they were added, with
    // an index into one list or the other.
    for (const auto& ref : out.form.order())
        r.part_names.push_back(ref.file ? out.form.files()[ref.index].field : out.form.fields()[ref.index].name);
    const Route* route = match(r);
    // The handler runs at sending time, before the request is recorded, so a handler that reads
    // requests() does not find the current one there.
    Response reply = route ? route->handler(r) : Response::status(404, "Not Found");
    received_.push_back(std::move(r));
    pending_.push_back({std::move(transfer), std::move(reply), rt_.time().frame, rt_.time().exact_time});
}

void WebServer::poll() {
    const auto frame = rt_.time().frame;
    const double now = rt_.time().exact_time;
    std::erase_if(pending_, [&](Pending& p) {
        const Response& reply = p.reply;
        const auto frames_gone = frame - p.sent_frame;
        const double seconds_gone = now - p.sent_time;
        // Both latencies must have passed: with after_frames(3) and after_seconds(2), a reply sent
        // in frame 10 waits for frame 13 and for two seconds. The small allowance stops rounding
        // in the summed frame times from costing an extra frame.
        const bool due = frames_gone >= static_cast<std::uint64_t>(reply.frames_) && seconds_gone + 1e-9 >= reply.seconds_;
        Transfer& t = *p.transfer;
        if (!due) {
            if (reply.ramp_) {
                // Seconds set the pace when given, otherwise frames do: half a second into a
                // two-second latency shows 0.25. The cap at 0.99 keeps a waiting transfer from
                // looking complete.
                const double share = reply.seconds_ > 0 ? seconds_gone / reply.seconds_
                                                        : static_cast<double>(frames_gone) / reply.frames_;
                t.progress = static_cast<float>(std::clamp(share, 0.0, 0.99));
            }
            return false;
        }
        // The order matters: a network failure carries status 0 and would otherwise end as a
        // success, and a body over the limit fails as a network error even when its status is 400
        // or more.
        if (reply.network_error_)
            t.fail_network(*reply.network_error_);
        else if (reply.body_.size() > t.request.reply_limit)
            t.fail_network(std::string(reply_too_large));
        else if (reply.status_ >= 400)
            t.fail_http(reply.status_, status_line(reply.status_), reply.body_);
        else
            t.succeed(reply.status_, reply.body_);
        return true;
    });
}

std::shared_ptr<WebServer> install_web_server(engine::Runtime& rt) {
    auto server = std::make_shared<WebServer>(rt);
    Client::install(rt, server);
    return server;
}

}  // namespace web::sim
