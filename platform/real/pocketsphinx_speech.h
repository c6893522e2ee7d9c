// The offline recogniser: pocketsphinx with its US English model, no key needed. Blocks are
// brought to the model's 16 kHz; a hypothesis follows each block as an interim result, and an
// utterance ends with a final result when the decoder's voice activity detection hears it end,
// when a block lies below the silence threshold after speech, and when listening stops.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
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

// The model Debian's pocketsphinx-en-us installs.
PocketsphinxModel default_pocketsphinx_model();

// Makes the offline recogniser the runtime's speech service.
std::shared_ptr<SpeechService> install_offline_speech(Runtime& rt,
                                                      PocketsphinxModel model = default_pocketsphinx_model());

}  // namespace engine::real
