/*
 * Answers file addresses from the local disk. start() only queues a transfer, and the next poll()
 * reads the whole file and ends the transfer with status 200 or a network error.
 */
#include "platform/runtime/web_local_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace web {

void LocalFiles::start(std::shared_ptr<Transfer> transfer) { waiting_.push_back(std::move(transfer)); }

void LocalFiles::poll() {
    auto batch = std::move(waiting_);
    waiting_.clear();
    for (auto& t : batch) {
        const std::string path = t->request.url.substr(file_scheme.size());
        if (t->request.method != Method::get) {
            t->fail_network("A POST to a file:// address cannot be sent, so nothing was sent: " + path);
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            t->fail_network("Couldn't read a file:// file: " + path);
            continue;
        }
        std::error_code ec;
        // The size is tested before reading, so a file over the limit is not loaded. If the size
        // cannot be found, the read goes ahead without this test.
        if (const auto size = std::filesystem::file_size(path, ec); !ec && size > t->request.reply_limit) {
            t->fail_network(std::string(reply_too_large));
            continue;
        }
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            t->fail_network("Couldn't read a file:// file: " + path);
            continue;
        }
        t->succeed(200, std::move(bytes));
    }
}

}  // namespace web
