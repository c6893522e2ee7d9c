/*
 * Looks for a final result in a recognition event and normalises the white space of transcripts.
 */
#include "platform/cloud_speech.h"

#include <algorithm>
#include <sstream>

namespace engine {

bool SpeechRecognitionEvent::has_final_result() const {
    return std::any_of(results.begin(), results.end(), [](const SpeechResult& r) { return r.final; });
}

// Every word is followed by one space, the last included: "  hello   world" becomes "hello world
// ", and blank text becomes empty.
std::string format_transcript(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string out, word;
    while (words >> word) out += word + ' ';
    return out;
}

}  // namespace engine
