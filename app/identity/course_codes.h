// The user's organisation codes: seven slots in entry order, free slots empty, no code twice.
// Slot 0 is the code sent as `user_code`; the stored copy is `business_code_string`.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace identity {

inline constexpr std::size_t course_code_slots = 7;
using CourseCodes = std::array<std::string, course_code_slots>;

// Puts `code` into the first empty slot. Refused (list unchanged) when an equal code is held,
// compared exactly, or when every slot is taken. Returns whether it was added.
bool add_course_code(CourseCodes& codes, std::string_view code);

// An identity is stored when `user_email` exists and is not empty.
bool identity_stored(const engine::Settings& settings);

CourseCodes stored_course_codes(const engine::Settings& settings);
void store_course_codes(engine::Settings& settings, const CourseCodes& codes);

}  // namespace identity
