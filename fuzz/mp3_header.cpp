// MP3 files (the custom audience questions, the bundles' clips) and MP3 downloads (the
// narrations): a clip in one of the accepted formats, or the reason there is none; the same bytes
// give the same clip from a file as from memory.
#include <algorithm>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_file.h"
#include "platform/audio_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::ClipResult read = engine::decode_mp3(fuzz::scratch().file("question.mp3", data, size));
    FUZZ_CHECK(static_cast<bool>(read) == read.error.empty());
    const engine::ClipResult downloaded = engine::decode_mp3(std::span<const std::uint8_t>(data, size), "download");
    FUZZ_CHECK(static_cast<bool>(downloaded) == downloaded.error.empty());
    FUZZ_CHECK(static_cast<bool>(downloaded) == static_cast<bool>(read));
    if (!read) return 0;
    FUZZ_CHECK(downloaded.clip->data() == read.clip->data());
    const engine::AudioClip& clip = *read.clip;
    constexpr int rates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    FUZZ_CHECK(std::find(std::begin(rates), std::end(rates), clip.frequency()) != std::end(rates));
    FUZZ_CHECK(clip.channels() == 1 || clip.channels() == 2);
    FUZZ_CHECK(clip.samples() > 0);
    FUZZ_CHECK(clip.data().size() == static_cast<std::size_t>(clip.samples()) * static_cast<std::size_t>(clip.channels()));
    return 0;
}
