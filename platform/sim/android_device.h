// Simulated Android services: granted permissions, recorded requests and opened addresses.
#pragma once

#include <memory>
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

    bool on_android = true;
    std::set<std::string> granted;
    std::vector<std::string> requested;
    std::vector<std::string> opened_urls;

private:
    std::filesystem::path working_dir_;
};

std::shared_ptr<SimAndroid> install_android(Runtime& rt, std::filesystem::path working_dir);

}  // namespace engine::sim
