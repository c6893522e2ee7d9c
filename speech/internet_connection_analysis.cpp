/*
 * A single request at begin decides: a failed one brings up the warning and hides the begin
 * button, while a successful one changes nothing.
 */
#include "speech/internet_connection_analysis.h"

#include "platform/config.h"
#include "platform/web.h"

namespace speech {

void internet_connection_analysis::begin() {
    web::Request r = service<web::Client>().get(config().connectivity_test_url);
    // The request is captured by value, so the callback can still query it after begin() has
    // returned.
    r.then(guarded([this, r] {
        if (r.failed()) no_connection();
    }));
}

void internet_connection_analysis::no_connection() {
    intro_text->set_text(no_internet_text);
    begin_button->set_active(false);
    close_no_internet->set_active(true);
}

void internet_connection_analysis::close_no_int_fn() {
    close_no_internet->set_active(false);
    intro_text_obj->set_active(false);
}

}  // namespace speech
