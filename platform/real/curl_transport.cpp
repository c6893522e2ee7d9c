/*
 * Runs web transfers on one curl multi handle, so that several can be in flight while the caller's
 * loop goes on. start() builds an Active for a transfer, points curl's callbacks at it and hands
 * its easy handle to the multi handle. Repeated calls to poll() let curl move data, which the
 * callbacks gather in that Active. Once curl reports a handle as done, finish() turns the result
 * into success or failure on the Transfer, and poll() drops the Active.
 */
#include "platform/real/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/config.h"
#include "platform/runtime/runtime.h"
#include "platform/text.h"

namespace web::real {

// The state of one running transfer. curl keeps plain pointers to this struct and to its error
// buffer, so it is held by unique_ptr: its address stays put when active_ grows.
struct CurlTransport::Active {
    std::shared_ptr<Transfer> transfer;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    std::vector<std::uint8_t> body;
    std::string status_line;
    char error[CURL_ERROR_SIZE] = {};
    double received = 0;
    double expected = 0;
    bool too_large = false;

    // The easy handle must have left the multi handle by now; poll() and the transport's
    // destructor see to that. curl does not copy the header list or the mime tree, so both have to
    // last until the transfer is over.
    ~Active() {
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

CURLM* as_multi(void* m) { return static_cast<CURLM*>(m); }

// A transfer slower than this over a whole timeout has stalled. At one byte a second a reply
// dripping a byte a second would count as moving and run for as long as the server likes.
constexpr long stalled_below_bytes_per_second = 1024;

// A reply past the request's limit stops the transfer: the rest is never read.
size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto& a = *static_cast<CurlTransport::Active*>(user);
    // Tested before the copy, so the body never grows past the limit: with 900 bytes held and a
    // limit of 1000, a chunk of 100 is kept and one of 200 is refused whole.
    if (a.body.size() + size * count > a.transfer->request.reply_limit) {
        // Returning less than was offered makes curl stop with a plain write error; the flag lets
        // finish() name the real cause.
        a.too_large = true;
        return 0;
    }
    a.body.insert(a.body.end(), data, data + size * count);
    return size * count;
}

// Keeps the last status line: redirects and "100 Continue" bring several.
size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto& a = *static_cast<CurlTransport::Active*>(user);
    // curl hands over one header line at a time without a terminating zero, so the length has to
    // come from the arguments.
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        a.status_line = std::string(line);
    }
    return size * count;
}

// The total is zero while curl does not know the length, and poll() then leaves the progress
// alone. A nonzero return would abort the transfer.
int on_progress(void* user, curl_off_t dl_total, curl_off_t dl_now, curl_off_t, curl_off_t) {
    auto& a = *static_cast<CurlTransport::Active*>(user);
    a.received = static_cast<double>(dl_now);
    a.expected = static_cast<double>(dl_total);
    return 0;
}

std::string escaped(CURL* easy, const std::string& s) {
    // curl measures the text itself when given length zero; an empty string ends at once, so it
    // still comes out empty.
    char* e = curl_easy_escape(easy, s.data(), static_cast<int>(s.size()));
    // A failed escape gives null, from which a std::string must not be built.
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

// name=value&name=value, every byte outside the unreserved set percent-encoded.
std::string url_encoded(CURL* easy, const Form& form) {
    std::string body;
    for (const auto& f : form.fields()) {
        if (!body.empty()) body += '&';
        // An entry adds at least its '=', so the separator test above holds even after an empty
        // name and value. The fields a="1 2" and b="x&y" give "a=1%202&b=x%26y".
        body += escaped(easy, f.name) + '=' + escaped(easy, f.value);
    }
    return body;
}

// Builds the parts in the order of form.order(), whose entries say which of the two lists to look
// in and where. curl copies names and data, so the form may go afterwards; the caller has to free
// the result.
curl_mime* multipart(CURL* easy, const Form& form) {
    curl_mime* mime = curl_mime_init(easy);
    for (const auto& ref : form.order()) {
        curl_mimepart* part = curl_mime_addpart(mime);
        if (!ref.file) {
            const Field& f = form.fields()[ref.index];
            curl_mime_name(part, f.name.c_str());
            // The explicit size keeps zero bytes inside a value.
            curl_mime_data(part, f.value.data(), f.value.size());
            continue;
        }
        const FilePart& f = form.files()[ref.index];
        curl_mime_name(part, f.field.c_str());
        curl_mime_data(part, reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
        curl_mime_filename(part, f.file_name.c_str());
        curl_mime_type(part, f.content_type.c_str());
    }
    return mime;
}

// The reason phrase as the server sent it, but never its raw bytes or terminal escapes; HTTP/2
// sends none, so the standard one stands in.
std::string http_error_text(const std::string& received_line, int status) {
    const auto first = received_line.find(' ');
    const bool has_reason = first != std::string::npos && received_line.find(' ', first + 1) != std::string::npos;
    return has_reason ? engine::printable(received_line) : status_line(status);
}

}  // namespace

CurlTransport::CurlTransport(float timeout_seconds) : multi_(nullptr), timeout_seconds_(timeout_seconds) {
    // curl's global set-up has to run once, before other curl calls, which is why multi_ starts as
    // null and gets its handle only below.
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    // Order matters: handles leave the multi handle, then ~Active cleans them up, then the multi
    // handle itself goes.
    for (auto& a : active_) curl_multi_remove_handle(as_multi(multi_), a->easy);
    active_.clear();
    curl_multi_cleanup(as_multi(multi_));
}

void CurlTransport::start(std::shared_ptr<Transfer> transfer) {
    auto a = std::make_unique<Active>();
    a->transfer = std::move(transfer);
    a->easy = curl_easy_init();
    CURL* e = a->easy;
    const Outgoing& out = a->transfer->request;
    // Whole seconds, at least one: 2.6 becomes 3 and 0.2 becomes 1. A zero would mean curl's own
    // default for connecting and would switch the stall check off.
    const long timeout = std::max(1L, static_cast<long>(std::lround(timeout_seconds_)));

    curl_easy_setopt(e, CURLOPT_URL, out.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 is the value that demands a certificate matching the host name.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which does not suit a program with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, stalled_below_bytes_per_second);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, a->error);
    // Lets curl refuse a reply by its declared length, before the body arrives; on_body catches
    // one that declares none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(out.reply_limit));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, a.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, a.get());
    // curl calls the progress function only when this is switched off.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, a.get());

    for (const Field& h : out.headers) a->headers = curl_slist_append(a->headers, (h.name + ": " + h.value).c_str());
    if (out.method == Method::post && out.encoding == Encoding::raw) {
        a->headers = curl_slist_append(a->headers, ("Content-Type: " + out.content_type).c_str());
        // The size goes first: COPYPOSTFIELDS copies that many bytes, and without it would stop at
        // the first zero byte.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(out.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, out.body.c_str());
    } else if (out.method == Method::post && out.encoding == Encoding::multipart) {
        a->mime = multipart(e, out.form);
        curl_easy_setopt(e, CURLOPT_MIMEPOST, a->mime);
    } else if (out.method == Method::post) {
        const std::string body = url_encoded(e, out.form);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        // The copying option is needed because `body` ends with this block, long before the
        // transfer does.
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    if (a->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, a->headers);
    curl_multi_add_handle(as_multi(multi_), e);
    active_.push_back(std::move(a));
}

void CurlTransport::poll() {
    if (active_.empty()) return;
    int still_running = 0;
    curl_multi_perform(as_multi(multi_), &still_running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(as_multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& a) { return a->easy == msg->easy_handle; });
        if (it == active_.end()) continue;
        // The result is read and finish() called first, since removing the handle invalidates
        // `msg` and finish() still needs the easy handle and the Active.
        finish(**it, msg->data.result);
        curl_multi_remove_handle(as_multi(multi_), (*it)->easy);
        active_.erase(it);
    }
    // Held at 0.99 while the transfer is active: 500 of 1000 bytes gives 0.5, 1000 of 1000 gives
    // 0.99.
    for (auto& a : active_)
        if (a->expected > 0) a->transfer->progress = static_cast<float>(std::min(a->received / a->expected, 0.99));
}

void CurlTransport::finish(Active& a, int curl_result) {
    Transfer& t = *a.transfer;
    // Comes before the general check, which would report the stop made by on_body as a write
    // error.
    if (a.too_large || curl_result == CURLE_FILESIZE_EXCEEDED) {
        t.fail_network(std::string(reply_too_large));
        return;
    }
    if (curl_result != CURLE_OK) {
        // curl does not fill the buffer for every error, so its general text for the code stands
        // in.
        t.fail_network(a.error[0] ? a.error : curl_easy_strerror(static_cast<CURLcode>(curl_result)));
        return;
    }
    long status = 0;
    curl_easy_getinfo(a.easy, CURLINFO_RESPONSE_CODE, &status);
    // A status of 399 or less counts as success, 400 and up as failure; the body is handed over in
    // both cases.
    if (status >= 400)
        t.fail_http(static_cast<int>(status), http_error_text(a.status_line, static_cast<int>(status)), std::move(a.body));
    else
        t.succeed(static_cast<int>(status), std::move(a.body));
}

std::shared_ptr<CurlTransport> install_curl_transport(engine::Runtime& rt) {
    auto transport = std::make_shared<CurlTransport>(rt.config().web_timeout_seconds);
    Client::install(rt, transport);
    return transport;
}

}  // namespace web::real
