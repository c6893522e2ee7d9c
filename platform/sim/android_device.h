// Simulated Android services: granted permissions, recorded requests and opened addresses, and
// a launch document backed by a local file, a network switched on or off, with failures that
// tests can inject.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/android.h"

namespace engine {
class Runtime;
}

namespace engine::sim {

class SimAndroid : public Android {
public:
    explicit SimAndroid(std::filesystem::path working_dir) : working_dir_(std::move(working_dir)) {}

    bool running_on_android() const override { return on_android; }
    bool permission_granted(std::string_view p) const override { return granted.count(std::string(p)) > 0; }
    void request_permission(std::string_view p) override { requested.emplace_back(p); }
    std::filesystem::path working_directory() const override { return working_dir_; }
    void open_url(std::string_view url) override { opened_urls.emplace_back(url); }
    std::optional<std::string> launch_intent_data() const override { return intent_data; }
    std::unique_ptr<ContentStream> open_content(std::string_view address) override;
    bool internet_reachable() const override { return reachable; }

    // Launches as if another application opened `file` with this one: the intent's data address
    // is a content address whose content is that file.
    void launch_with_document(const std::filesystem::path& file);

    bool on_android = true;
    std::set<std::string> granted;
    std::vector<std::string> requested;
    std::vector<std::string> opened_urls;

    std::optional<std::string> intent_data;                      // nullopt: launched without a document
    std::map<std::string, std::filesystem::path> contents;       // content address -> backing file
    bool fail_open = false;                                      // the content resolver cannot open it
    std::optional<std::uint64_t> stall_after;                    // reads make no progress past this many bytes
    int content_opens = 0;
    bool reachable = true;                                       // false: the device is offline

private:
    std::filesystem::path working_dir_;
};

std::shared_ptr<SimAndroid> install_android(Runtime& rt, std::filesystem::path working_dir);

}  // namespace engine::sim
