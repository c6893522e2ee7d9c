/*
 * Builds and posts the form requests behind the resource downloads and handles what follows a
 * reply. download_to_file stores the bytes first and only then starts confirm_download, so the
 * platform hears of success after the file is in place.
 */
#include "app/resources/resource_request.h"

#include "platform/config.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace resources {

bool identity_stored(const engine::Settings& settings) { return !settings.get_string("user_email").empty(); }

ResourceRequest resource_request(const engine::Component& c, std::string_view path) {
    const engine::Settings& s = c.settings();
    return {c.config().learning_platform_host + std::string(path),
            {{"user_email", s.get_string("user_email")}, {"user_code", s.get_string_array("business_code_string", 7)[0]}}};
}

// The resource requests bring files (notes, question clips, slide decks).
web::Request send(const engine::Component& c, const ResourceRequest& request) {
    return c.service<web::Client>().post(request.url, request.form, web::reply_limits::document);
}

engine::Routine confirm_download(engine::Component& owner, ResourceRequest request) {
    // The request is this routine's own copy, so the caller can go on sending its form without
    // this field.
    request.form.add("success_download", "true");
    const web::Request reply = send(owner, request);
    co_await reply;
    if (reply.failed())
        owner.log().warning(reply.error());
    else
        owner.log().info("Success");
}

engine::Routine download_to_file(engine::Component& owner, std::string path, std::filesystem::path target,
                                 bool& stored) {
    const ResourceRequest request = resource_request(owner, path);
    const web::Request reply = send(owner, request);
    co_await reply;
    if (reply.failed()) {
        owner.log().warning(reply.error());
        co_return;
    }
    if (std::string error; !engine::replace_file(target, reply.bytes(), error)) {
        owner.log().error(error);
        co_return;
    }
    // Set only on success: the caller must pass it in as false and keep it alive until the routine
    // ends. The confirmation is started, not awaited, so a failed one does not undo this.
    stored = true;
    owner.start(confirm_download(owner, request));
}

engine::Routine show_for(engine::Ref<engine::Object> sign, float seconds) {
    sign->set_active(true);
    co_await engine::seconds(seconds);
    sign->set_active(false);
}

}  // namespace resources
