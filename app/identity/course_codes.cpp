/*
 * Keeps the list of organisation codes free of duplicates and moves it to and from the settings.
 * It is stored whole, empty slots included, so each code returns to the slot it had.
 */
#include "app/identity/course_codes.h"

#include <algorithm>

#include "platform/settings.h"

namespace identity {

bool add_course_code(CourseCodes& codes, std::string_view code) {
    // An empty code is refused as well: it equals a free slot here, or finds none below.
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) return false;
    const auto free = std::find(codes.begin(), codes.end(), "");
    if (free == codes.end()) return false;
    *free = std::string(code);
    return true;
}

bool identity_stored(const engine::Settings& settings) {
    return settings.has("user_email") && !settings.get_string("user_email").empty();
}

CourseCodes stored_course_codes(const engine::Settings& settings) {
    const auto stored = settings.get_string_array("business_code_string", course_code_slots);
    CourseCodes codes;
    // Reads exactly seven elements, so the stored array must come back at least that long.
    std::copy_n(stored.begin(), course_code_slots, codes.begin());
    return codes;
}

void store_course_codes(engine::Settings& settings, const CourseCodes& codes) {
    settings.set_string_array("business_code_string", {codes.begin(), codes.end()});
}

}  // namespace identity
