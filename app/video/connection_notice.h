// The connectivity check of the video rooms: a GET of the build's connection test page decides
// whether the loading sign (connected) or the no-connection notice (offline) shows.
#pragma once

#include <functional>

#include "platform/scene.h"

namespace video {

// Requests the connection test page and waits for the answer; then, unless `still_wanted`
// (when given) says the answer came too late, shows `loading_sign` and hides `offline_notice`
// when the request reported no error, and the other way round when it did.
engine::Routine show_connection_notice(engine::Component& owner, engine::Ref<engine::Object> loading_sign,
                                       engine::Ref<engine::Object> offline_notice,
                                       std::function<bool()> still_wanted = {});

}  // namespace video
