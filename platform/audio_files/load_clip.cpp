// Clips from local file addresses, by the kind of file.
#include <algorithm>
#include <cctype>

#include "platform/audio_files.h"

namespace engine {

ClipResult load_clip(std::string_view address) {
    constexpr std::string_view scheme = "file://";
    if (address.substr(0, scheme.size()) == scheme) address.remove_prefix(scheme.size());
    const std::filesystem::path path{std::string(address)};
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".mp3" ? decode_mp3(path) : read_wav(path);
}

}  // namespace engine
