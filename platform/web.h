// Web requests: GET, form POST (URL-encoded, or multipart when it carries file parts) and
// "file://" addresses for local files (read only: a POST there sends nothing and fails).
//
//   web::Request r = service<web::Client>().post(host + "/resources/notes", {{"user_email", e}});
//   co_await r;                                   // inside a step routine
//   if (r.failed()) log().error(r.error());
//
// A request is a shared handle: it keeps running when the routine or component that sent it is
// gone, and is freed once its last handle is dropped after it finished. It never finishes in
// the frame that sends it; progress and completion change only in the frame's pump step, so a
// component reading them every frame sees a steady value within one frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/routine.h"

namespace engine {
class Runtime;
}

namespace web {

enum class Method { get, post };

// How much of a reply a request takes: past its limit the request fails with "reply too large"
// and the rest is not read. Replies of the web APIs are small; files are larger.
namespace reply_limits {
inline constexpr std::size_t text = std::size_t{1} << 20;          // API replies, pages, texts
inline constexpr std::size_t document = std::size_t{64} << 20;     // slide decks, notes, question clips
inline constexpr std::size_t recording = std::size_t{320} << 20;   // the longest speech as 16-bit WAV
inline constexpr std::size_t video = std::size_t{1} << 30;
}  // namespace reply_limits

inline constexpr std::string_view reply_too_large = "reply too large";
enum class Encoding { none, url_encoded, multipart, raw };

struct Field {
    std::string name;
    std::string value;
};

struct FilePart {
    std::string field;
    std::string file_name;
    std::string content_type;
    std::vector<std::uint8_t> bytes;
};

// The body of a POST: text fields and file parts, kept in the order added (a multipart body
// interleaves them in that order).
class Form {
public:
    Form() = default;
    Form(std::initializer_list<Field> fields);
    Form& add(std::string name, std::string value);
    Form& add_file(std::string field, std::string file_name, std::vector<std::uint8_t> bytes,
                   std::string content_type = "application/octet-stream");
    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<FilePart>& files() const { return files_; }

    struct PartRef {
        bool file;           // into files() when set, else into fields()
        std::size_t index;
    };
    // Every part, text or file, in the order added.
    const std::vector<PartRef>& order() const { return order_; }

private:
    std::vector<Field> fields_;
    std::vector<FilePart> files_;
    std::vector<PartRef> order_;
};

// A request as a transport sends it.
struct Outgoing {
    Method method = Method::get;
    std::string url;
    Encoding encoding = Encoding::none;
    Form form;
    // Extra request headers, sent in this order.
    std::vector<Field> headers;
    // The body of an Encoding::raw POST, sent as it stands with this content type.
    std::string content_type;
    std::string body;
    std::size_t reply_limit = reply_limits::text;
};

enum class Outcome { pending, success, network_error, http_error };

// One request's transfer, written by its transport during Transport::poll().
struct Transfer {
    Outgoing request;
    float progress = 0;            // 0..1 while running
    bool finished = false;
    Outcome outcome = Outcome::pending;
    int status = 0;                // HTTP status; 0 when no reply came
    std::string error;             // the network error's text, or the status line of an HTTP error
    std::vector<std::uint8_t> body;

    void succeed(int status_code, std::vector<std::uint8_t> reply);
    void fail_http(int status_code, std::string status_text, std::vector<std::uint8_t> reply);
    void fail_network(std::string text);
};

// "HTTP/1.1 404 Not Found": the status line reported as an HTTP error's text.
std::string status_line(int status);

// Where requests go: the real network or the simulated server of the tests.
class Transport {
public:
    virtual ~Transport() = default;
    // Takes a request to send. Reports nothing about it before the next poll().
    virtual void start(std::shared_ptr<Transfer> transfer) = 0;
    // Called once a frame from the pump: advances the transfers and fills in their outcome.
    virtual void poll() = 0;
};

struct RequestState;

class Request {
public:
    Request() = default;   // an empty handle: never done
    explicit Request(std::shared_ptr<RequestState> s) : state_(std::move(s)) {}

    bool valid() const { return static_cast<bool>(state_); }
    bool done() const;
    Outcome outcome() const;
    bool succeeded() const { return outcome() == Outcome::success; }
    bool failed() const { return outcome() == Outcome::network_error || outcome() == Outcome::http_error; }
    int status() const;                   // HTTP status, 0 when no reply came
    const std::string& error() const;     // empty unless failed
    std::string text() const;             // the reply body
    const std::vector<std::uint8_t>& bytes() const;
    float progress() const;               // 0..1, 1 once done
    const std::string& url() const;

    // Runs `fn` in the pump step of the frame the request finishes in (at once when it has).
    // Pass a component's guarded() callback when it touches the component.
    void then(std::function<void()> fn) const;

    // Awaiting a request in a step routine resumes it in the frame the request finishes in.
    engine::WaitAwaiter operator co_await() const;

private:
    std::shared_ptr<RequestState> state_;
};

// The service components call: `component.service<web::Client>()`.
class Client {
public:
    // Makes a client over `transport`, polls it from the runtime's pump and provides it.
    static std::shared_ptr<Client> install(engine::Runtime& rt, std::shared_ptr<Transport> transport);

    Client(engine::Runtime& rt, std::shared_ptr<Transport> transport);
    // Drops the callbacks of requests still running: a callback that holds its own request
    // would otherwise keep both alive for good.
    ~Client();

    Request get(std::string url, std::size_t reply_limit = reply_limits::text);
    // URL-encoded when the form holds only text fields; multipart form data when it has file parts.
    Request post(std::string url, Form form, std::size_t reply_limit = reply_limits::text);
    // Multipart form data even for text fields only.
    Request post_multipart(std::string url, Form form);
    // A body sent as it stands (a text document for a service API), with extra headers.
    Request post_body(std::string url, std::string content_type, std::string body, std::vector<Field> headers = {});

    Request send(Outgoing request);

    // The pump step that install() adds: polls the transports and publishes progress and outcomes.
    void pump();

private:
    engine::Runtime& rt_;
    std::shared_ptr<Transport> transport_;
    std::shared_ptr<Transport> local_files_;
    std::vector<std::shared_ptr<RequestState>> running_;
};

}  // namespace web
