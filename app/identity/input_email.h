// The phone build's registration page: a free user submits an e-mail address to the learning
// platform. Registering stores no identity, only that an address was registered.
#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/web.h"

namespace identity {

class input_email : public engine::Component {
public:
    engine::Ref<engine::InputField> email_InputField;   // set in the scene
    std::string email_address;
    std::string url_email;

    void wake() override;
    void begin() override;

    void SubmitName(const std::string& typed) { email_address = typed; }
    void submit_email();

private:
    void registered();
    web::Request registration_;
};

}  // namespace identity
