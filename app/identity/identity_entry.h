// What the two identity entries (the phone build's identity page and the standalone panel) do
// alike: store an entry, flag the empty fields, and reset the device's identity.
#pragma once

#include <string_view>

#include "app/identity/course_codes.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace identity {

// The code joins the list and the whole list is stored; the e-mail becomes the identity when
// none is stored yet. Returns whether a new identity was stored.
bool store_entry(engine::Settings& settings, CourseCodes& codes, std::string_view code, std::string_view email);

// Shows the "(Required)" placeholder of whichever of the two is empty.
void mark_required(std::string_view code, std::string_view email, engine::Text& code_placeholder,
                   engine::Text& email_placeholder);

// Deletes every stored setting of the application and empties the bundle cache. The in-memory
// list goes with them, so that an entry after the reset does not store the earlier user's codes.
void reset_identity(engine::Component& by, CourseCodes& codes);

}  // namespace identity
