// WAV files, as `speak`, the microphone and the stored recordings read them: a clip with a sound
// shape, or the reason there is none.
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_file.h"
#include "platform/audio_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::ClipResult read = engine::read_wav(fuzz::scratch().file("speech.wav", data, size));
    FUZZ_CHECK(static_cast<bool>(read) == read.error.empty());
    if (!read) return 0;
    const engine::AudioClip& clip = *read.clip;
    FUZZ_CHECK(clip.channels() > 0 && clip.frequency() > 0 && clip.samples() > 0);
    FUZZ_CHECK(clip.data().size() == static_cast<std::size_t>(clip.samples()) * static_cast<std::size_t>(clip.channels()));
    FUZZ_CHECK(clip.name() == "speech");
    return 0;
}
