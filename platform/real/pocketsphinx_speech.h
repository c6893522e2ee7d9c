// The offline recogniser: pocketsphinx with its US English model, no key needed. Blocks are
// brought to the model's 16 kHz; a hypothesis follows each block as an interim result. An
// utterance ends with a final result at a pause, where the decoder's own voice detection has heard
// the speech end in a block that lies below the options' silence threshold, and when listening
// stops; a quiet block inside speech does not end it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud_speech.h"

namespace engine {
class Runtime;
}

namespace engine::real {

struct PocketsphinxModel {
    std::filesystem::path acoustic_model;   // folder
    std::filesystem::path language_model;
    std::filesystem::path dictionary;
};

// A decoder setting beyond the model's own, as the decoder's command-line flag and its value.
struct DecoderSetting {
    std::string name, value;
};
// What the offline recogniser sets; bench/recognition_accuracy.cpp measures it.
const std::vector<DecoderSetting>& pocketsphinx_settings();

// The transcript of the decoder's words: silence and noise left out, a second pronunciation
// ("word(2)") as its word, filled pauses ("um", "uh", ...) as the hesitation marker.
std::string transcript_of(const std::vector<std::string_view>& decoder_words);

// The model Debian's pocketsphinx-en-us installs.
PocketsphinxModel default_pocketsphinx_model();

// Makes the offline recogniser the runtime's speech service.
std::shared_ptr<SpeechService> install_offline_speech(Runtime& rt,
                                                      PocketsphinxModel model = default_pocketsphinx_model());

}  // namespace engine::real
