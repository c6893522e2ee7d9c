// The cloud personality service's profile answer: read into result lines and passed on whole to
// the learning platform. Any answer gives lines of the fixed shape, and its JSON text for the
// upload, without throwing.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/json.h"
#include "platform/runtime/log.h"
#include "speech/personality_lines.h"
#include "speech/personality_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    const engine::Json profile = engine::Json::parse({reinterpret_cast<const char*>(data), size}, log);
    if (!profile.is_object()) return 0;
    constexpr std::string_view prefix = "[A] Trust: ";
    for (const speech::ProfileScore& score : speech::profile_scores(profile)) {
        const std::string line = speech::personality_line(prefix, score.percentile);
        FUZZ_CHECK(line.starts_with(prefix) && line.ends_with('%'));
        FUZZ_CHECK(line.size() <= prefix.size() + 32);
    }
    FUZZ_CHECK(!profile.dump().empty());
    return 0;
}
