/*
 * Sends web requests and delivers their results on the runtime's pump. Client::send() builds a
 * state shared by the client and the Request handles, and gives its Transfer to the network or the
 * local file transport. The transport writes the result into the Transfer, and Client::pump()
 * later marks the state done and runs its callbacks. Until then a Request reports a pending
 * outcome, even if the Transfer has already finished.
 */
#include "platform/web.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/runtime.h"
#include "platform/runtime/web_local_files.h"

namespace web {

// The transfer's own finished flag belongs to the transport, while done is what callers see.
// Keeping them apart lets pump() choose the moment at which a result becomes visible.
struct RequestState {
    std::shared_ptr<Transfer> transfer;
    std::uint64_t sent_frame = 0;
    float progress = 0;
    bool done = false;
    std::vector<std::function<void()>> on_done;
};

// ---- Form and Transfer ----

Form::Form(std::initializer_list<Field> fields) {
    for (const auto& f : fields) add(f.name, f.value);
}

Form& Form::add(std::string name, std::string value) {
    // The order list notes the kind and the index the new entry is about to get, so it must be
    // written before the entry. A field, a file and a field give {false, 0}, {true, 0}, {false,
    // 1}, which keeps the mixed order across two lists.
    order_.push_back({false, fields_.size()});
    fields_.push_back({std::move(name), std::move(value)});
    return *this;
}

Form& Form::add_file(std::string field, std::string file_name, std::vector<std::uint8_t> bytes,
                     std::string content_type) {
    order_.push_back({true, files_.size()});
    files_.push_back({std::move(field), std::move(file_name), std::move(content_type), std::move(bytes)});
    return *this;
}

void Transfer::succeed(int status_code, std::vector<std::uint8_t> reply) {
    finished = true;
    outcome = Outcome::success;
    status = status_code;
    body = std::move(reply);
}

// The server did answer, so the status and the reply body are kept, unlike in fail_network().
void Transfer::fail_http(int status_code, std::string status_text, std::vector<std::uint8_t> reply) {
    finished = true;
    outcome = Outcome::http_error;
    status = status_code;
    error = std::move(status_text);
    body = std::move(reply);
}

void Transfer::fail_network(std::string text) {
    finished = true;
    outcome = Outcome::network_error;
    status = 0;
    error = std::move(text);
    // Part of a reply may have arrived before the failure, and it must not pass for a result.
    body.clear();
}

namespace {

struct StatusName {
    int code;
    const char* reason;
};

constexpr StatusName status_names[] = {
    {200, "OK"}, {201, "Created"}, {202, "Accepted"}, {204, "No Content"},
    {301, "Moved Permanently"}, {302, "Found"}, {304, "Not Modified"},
    {400, "Bad Request"}, {401, "Unauthorized"}, {403, "Forbidden"}, {404, "Not Found"},
    {405, "Method Not Allowed"}, {408, "Request Timeout"}, {409, "Conflict"}, {410, "Gone"},
    {413, "Payload Too Large"}, {415, "Unsupported Media Type"}, {429, "Too Many Requests"},
    {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"},
    {503, "Service Unavailable"}, {504, "Gateway Timeout"},
};

}  // namespace

// A code that is not in the table gives a line without a reason, such as "HTTP/1.1 299".
std::string status_line(int status) {
    std::string line = "HTTP/1.1 " + std::to_string(status);
    for (const auto& s : status_names)
        if (s.code == status) return line + " " + s.reason;
    return line;
}

// ---- Request ----

namespace {
// These give the accessors something lasting to return by reference when there is no result yet.
const std::string empty_text;
const std::vector<std::uint8_t> empty_bytes;
}  // namespace

bool Request::done() const { return state_ && state_->done; }

Outcome Request::outcome() const { return done() ? state_->transfer->outcome : Outcome::pending; }

int Request::status() const { return done() ? state_->transfer->status : 0; }

const std::string& Request::error() const { return done() ? state_->transfer->error : empty_text; }

std::string Request::text() const {
    const auto& b = bytes();
    return std::string(b.begin(), b.end());
}

const std::vector<std::uint8_t>& Request::bytes() const { return done() ? state_->transfer->body : empty_bytes; }

float Request::progress() const { return state_ ? state_->progress : 0.0f; }

// The address can be read as soon as the request is sent, unlike the results, which wait for done.
const std::string& Request::url() const { return state_ ? state_->transfer->request.url : empty_text; }

// On a finished request the function runs at once, inside this call. Otherwise pump() runs it,
// after those registered earlier. A handle without a state drops it.
void Request::then(std::function<void()> fn) const {
    if (!state_) return;
    if (state_->done)
        fn();
    else
        state_->on_done.push_back(std::move(fn));
}

engine::WaitAwaiter Request::operator co_await() const {
    // The condition holds its own reference to the state, so the wait can outlive the Request it
    // was made from.
    return engine::until([s = state_] { return s && s->done; });
}

// ---- Client ----

std::shared_ptr<Client> Client::install(engine::Runtime& rt, std::shared_ptr<Transport> transport) {
    auto client = std::make_shared<Client>(rt, std::move(transport));
    // The weak reference keeps the pump from prolonging the client's life.
    rt.add_pump([weak = std::weak_ptr<Client>(client)] {
        if (auto c = weak.lock()) c->pump();
    });
    rt.provide<Client>(client);
    return client;
}

Client::Client(engine::Runtime& rt, std::shared_ptr<Transport> transport)
    : rt_(rt), transport_(std::move(transport)), local_files_(std::make_shared<LocalFiles>()) {}

Client::~Client() {
    // Request handles can keep a state alive after the client. Dropping the callbacks, without
    // running them, also breaks the cycle made by a callback that holds its own Request.
    for (auto& s : running_) s->on_done.clear();
}

Request Client::get(std::string url, std::size_t reply_limit) {
    Outgoing out{Method::get, std::move(url), Encoding::none, {}};
    out.reply_limit = reply_limit;
    return send(std::move(out));
}

Request Client::post(std::string url, Form form, std::size_t reply_limit) {
    // URL encoding has no place for file contents, so a single file switches the whole form to
    // multipart.
    const Encoding enc = form.files().empty() ? Encoding::url_encoded : Encoding::multipart;
    Outgoing out{Method::post, std::move(url), enc, std::move(form)};
    out.reply_limit = reply_limit;
    return send(std::move(out));
}

Request Client::post_multipart(std::string url, Form form) {
    return send({Method::post, std::move(url), Encoding::multipart, std::move(form)});
}

Request Client::post_body(std::string url, std::string content_type, std::string body, std::vector<Field> headers) {
    Outgoing out{Method::post, std::move(url), Encoding::raw, {}};
    out.headers = std::move(headers);
    out.content_type = std::move(content_type);
    out.body = std::move(body);
    return send(std::move(out));
}

Request Client::send(Outgoing request) {
    auto state = std::make_shared<RequestState>();
    state->transfer = std::make_shared<Transfer>();
    state->transfer->request = std::move(request);
    // The frame is noted before the transport starts, because pump() compares it to hold a result
    // back until a later frame.
    state->sent_frame = rt_.time().frame;
    const bool local = std::string_view(state->transfer->request.url).starts_with(file_scheme);
    (local ? *local_files_ : *transport_).start(state->transfer);
    running_.push_back(state);
    return Request(state);
}

void Client::pump() {
    // Polling comes first, so a transfer that finishes now can be reported in this same pump.
    transport_->poll();
    local_files_->poll();
    const auto frame = rt_.time().frame;
    std::vector<std::shared_ptr<RequestState>> finished;
    std::erase_if(running_, [&](const std::shared_ptr<RequestState>& s) {
        // A transfer that a transport finished within its sending frame shows only from the next one.
        if (s->sent_frame >= frame) return false;
        const Transfer& t = *s->transfer;
        // Any finished transfer shows full progress, a failed one too.
        s->progress = t.finished ? 1.0f : std::clamp(t.progress, 0.0f, 1.0f);
        if (!t.finished) return false;
        s->done = true;
        finished.push_back(s);
        return true;
    });
    // Callbacks wait until the list has been filtered, since one may send a new request and so
    // append to running_. By then all requests finished in this pump are marked done, so a
    // callback for one can read the others.
    for (auto& s : finished) {
        // The callbacks are moved out first. One that calls then() on its own request finds it
        // done and runs the new function directly.
        auto callbacks = std::move(s->on_done);
        s->on_done.clear();
        for (auto& fn : callbacks) rt_.guard(fn);
    }
}

}  // namespace web
