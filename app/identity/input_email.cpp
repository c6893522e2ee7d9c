#include "app/identity/input_email.h"

#include "platform/config.h"
#include "platform/settings.h"

namespace identity {

void input_email::wake() { url_email = config().learning_platform_host + "/resources/add_user"; }

void input_email::begin() {
    if (settings().get_int("email_submitted") == 1) return;
    const engine::Ref<input_email> self(*this);
    email_InputField->on_end_edit.push_back([self](const std::string& typed) { self->SubmitName(typed); });
}

void input_email::submit_email() {
    // One registration at a time: a second press while it is on its way sends nothing more.
    if (email_address.empty() || (registration_.valid() && !registration_.done())) return;
    registration_ = service<web::Client>().post(url_email, {{"email_RV", email_address}});
    registration_.then(guarded([this] { registered(); }));
}

// Only a registration the platform accepted counts, so a failed one is offered again at the
// next launch.
void input_email::registered() {
    if (registration_.succeeded())
        settings().set_int("email_submitted", 1);
    else
        log().warning("Registration failed: " + registration_.error());
}

}  // namespace identity
