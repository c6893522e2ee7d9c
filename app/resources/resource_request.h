// What the three resource downloads share: the request form, the address, the confirmation that
// tells the learning platform a file arrived, and the sign that says so.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scene.h"
#include "platform/web.h"

namespace engine {
class Settings;
}

namespace resources {

// An identity is stored when `user_email` exists and is not empty.
bool identity_stored(const engine::Settings& settings);

struct ResourceRequest {
    std::string url;
    web::Form form;   // `user_email` and `user_code` (the first organisation code)
};

ResourceRequest resource_request(const engine::Component& c, std::string_view path);

web::Request send(const engine::Component& c, const ResourceRequest& request);

// Posts the request again with `success_download` = "true"; logs "Success" or the error text.
// Runs beside the download that began it.
engine::Routine confirm_download(engine::Component& owner, ResourceRequest request);

// Fetches the resource into `target`, replacing it only once the whole reply is there, and
// begins the confirmation. `stored` tells whether it arrived; failures are logged.
engine::Routine download_to_file(engine::Component& owner, std::string path, std::filesystem::path target,
                                 bool& stored);

engine::Routine show_for(engine::Ref<engine::Object> sign, float seconds);

}  // namespace resources
