// What `rostrava speak` tells about an analysed speech: read from the room's statistics and
// microphone widget once the analysis has ended, printed as lines or as one JSON object.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "speech/microphone_widget/microphone_widget.h"
#include "speech/room_stats/room_stats.h"

namespace runner {

struct SpeechReport {
    std::string transcript;
    int words = 0;
    int hesitations = 0;
    std::string hesitation_sentence;
    std::vector<std::string> keyword_lines;
    int words_per_minute = 0;
    std::string pace_advice;
    std::string quiet, medium, loud;   // loudness shares as shown, "25%"
    int eye_contact_score = 0;
    std::string eye_contact_text;
    std::optional<int> listenability;
    std::string listenability_band;
    std::string listenability_missing;   // why there is no score
    bool stored = false;
    std::string not_stored_because;      // the first gate that failed
};

// `platform` tells whether a learning platform was named, which is why punctuation can fail.
SpeechReport read_report(const speech::room_stats_cs& stats, const speech::MicrophoneWidget& widget, bool platform);

void print_lines(const SpeechReport& r, std::ostream& out);
void print_json(const SpeechReport& r, std::ostream& out);

}  // namespace runner
