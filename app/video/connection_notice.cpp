/*
 * Makes one web request and shows one of two scene objects by its result.
 */
#include "app/video/connection_notice.h"

#include "platform/config.h"
#include "platform/web.h"

namespace video {

engine::Routine show_connection_notice(engine::Component& owner, engine::Ref<engine::Object> loading_sign,
                                       engine::Ref<engine::Object> offline_notice,
                                       std::function<bool()> still_wanted) {
    const web::Request answer = owner.service<web::Client>().get(owner.config().connectivity_test_url);
    co_await answer;
    // Asked only after the wait, because the caller's state can change meanwhile. The first test
    // matters: calling an empty std::function throws.
    if (still_wanted && !still_wanted()) co_return;
    const bool connected = !answer.failed();
    loading_sign->set_active(connected);
    offline_notice->set_active(!connected);
}

}  // namespace video
