// What the recogniser reports: transcripts into the shared transcript text, the speech-finished
// flag, the hesitation count, speaker labels and errors.
#include <sstream>

#include "speech/microphone_widget/microphone_widget.h"

namespace speech {

void MicrophoneWidget::OnRecognize(const engine::SpeechRecognitionEvent& event) {
    // Once the flag reads "True" it stays so, even when later events carry only interim results.
    if (speech_finish_text->text() != "True") speech_finish_text->set_text(event.has_final_result() ? "True" : "False");
    for (const engine::SpeechResult& result : event.results) {
        for (const engine::SpeechAlternative& alternative : result.alternatives) {
            // results_box_store holds only final text, so each interim transcript replaces the one
            // before it: with "good " stored, "mor" and then "morning" show as "good mor" and
            // "good morning".
            ResultsField->set_text(results_box_store + alternative.transcript);
            // Interim results repeat the same words, so the flag is set to 1 instead of being
            // raised each time, and it joins the total once, at the final result.
            if (alternative.transcript.find(engine::hesitation_marker) != std::string::npos) hesitation_counter = 1;
            if (!result.final) continue;
            results_box_store = ResultsField->text();
            hesitation_counter_store += hesitation_counter;
            hesitation_counter = 0;
            log().info("Number of '%HESITATION' words: " + std::to_string(hesitation_counter_store));
        }
    }
}

void MicrophoneWidget::OnRecognizeSpeaker(const engine::SpeakerLabelsEvent& event) {
    for (const engine::SpeakerLabel& label : event.labels) {
        std::ostringstream line;
        line << "speaker result: " << label.speaker << " | confidence: " << label.confidence << " | from: " << label.from
             << " | to: " << label.to;
        log().info(line.str());
    }
}

// Only the listening is switched off; the capture loop runs on until StopRecording().
void MicrophoneWidget::OnError(const std::string& error) {
    set_Active(false);
    log().error("Error! " + error);
}

}  // namespace speech
