// Checks, when the room begins, that the internet can be reached; without it the speech panel
// shows a warning in place of its introduction and cannot be begun.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace speech {

inline constexpr const char* no_internet_text =
    "No internet connection!\n\nThe voice analysis feature requires an internet connection.";

class internet_connection_analysis : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> intro_text;
    engine::Ref<engine::Object> intro_text_obj, begin_button, close_no_internet;

    void begin() override;

    void close_no_int_fn();

private:
    void no_connection();
};

}  // namespace speech
