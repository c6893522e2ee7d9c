// The stored settings file, as a damaged or hostile device may hold it: it loads whole, or it is
// set aside with one error and the store starts empty; what loaded survives a write and a
// restart unchanged.
#include <cstdint>
#include <filesystem>

#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_file.h"
#include "platform/runtime/log.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch().file("settings.json", data, size);
    auto aside = file;
    aside += ".damaged-1";
    engine::Log log;
    engine::Settings settings(file, log);
    if (!log.errors().empty()) {
        FUZZ_CHECK(log.errors().size() == 1);
        FUZZ_CHECK(settings.values().empty());
        FUZZ_CHECK(!std::filesystem::exists(file) && std::filesystem::file_size(aside) == size);
        return 0;
    }
    FUZZ_CHECK(std::filesystem::exists(file));

    // A change makes the store write itself; the restart must read back every value as it was.
    auto expected = settings.values();
    constexpr const char* marker = "fuzz.marker";
    const bool marker_was_int_one = expected.contains(marker) && expected.at(marker) == engine::Settings::Value(1);
    settings.set_int(marker, marker_was_int_one ? 2 : 1);
    expected.insert_or_assign(marker, settings.values().at(marker));
    settings.flush();
    FUZZ_CHECK(log.errors().empty());
    engine::Log reread_log;
    const engine::Settings reread(file, reread_log);
    FUZZ_CHECK(reread_log.errors().empty());
    FUZZ_CHECK(reread.values() == expected);
    return 0;
}
