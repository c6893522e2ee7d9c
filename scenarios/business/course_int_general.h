// The interview rooms' record-button panel (lesson::RecordButtonPanel on the same object), the
// eye-contact start button and the custom-question panel: offered only to a user with a stored
// identity.
#pragma once

#include "platform/scene.h"

namespace business {

class course_int_general : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> btn_voice_record, btn_eye_contact_start, custom_q_panel;

    // Without an identity they stay as the scene has them.
    void begin() override;
};

}  // namespace business
