/*
 * Ties the in-memory code list to the stored identity for both entry pages. The list is the
 * caller's and is changed in place.
 */
#include "app/identity/identity_entry.h"

#include <string>

#include "platform/asset_bundles.h"
#include "platform/settings.h"

namespace identity {

bool store_entry(engine::Settings& settings, CourseCodes& codes, std::string_view code, std::string_view email) {
    // The result is not needed: a duplicate or a full list leaves the codes as they were, and they
    // are stored either way.
    add_course_code(codes, code);
    store_course_codes(settings, codes);
    // An e-mail already stored wins; the new address is dropped.
    if (identity_stored(settings)) return false;
    settings.set_string("user_email", std::string(email));
    return true;
}

void mark_required(std::string_view code, std::string_view email, engine::Text& code_placeholder,
                   engine::Text& email_placeholder) {
    if (code.empty()) code_placeholder.set_text("Enter Code (Required)");
    if (email.empty()) email_placeholder.set_text("Enter Email (Required)");
}

void reset_identity(engine::Component& by, CourseCodes& codes) {
    by.settings().remove_all();
    by.service<bundles::AssetBundles>().clear_cache();
    codes.fill("");
}

}  // namespace identity
