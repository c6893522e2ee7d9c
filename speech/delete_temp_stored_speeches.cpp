#include "speech/delete_temp_stored_speeches.h"

#include <filesystem>
#include <system_error>

#include "platform/runtime/log.h"
#include "speech/downloaded_speech.h"

namespace speech {

void delete_temp_stored_speeches::begin() {
    const std::filesystem::path copy = runtime().data_folder() / downloaded_speech_file;
    std::error_code ec;
    if (!std::filesystem::exists(copy, ec)) return;
    if (std::filesystem::remove(copy, ec)) log().info("Deleted temp audio");
    else log().error("Cannot delete " + copy.string() + ": " + ec.message());
}

}  // namespace speech
