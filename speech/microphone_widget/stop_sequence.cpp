// Ending a speech: the loudness shares, the speech-finished flag, and the grace period in which
// late transcripts still arrive before capture and connection end.
#include "speech/loudness.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace speech {

void MicrophoneWidget::stop_recording() {
    start(wait_before_publish_for_text_to_catchup());
    speech_finish_text->set_text("True");
}

engine::Routine MicrophoneWidget::wait_before_publish_for_text_to_catchup() {
    user_voice_vol();
    co_await engine::until([this] { return speech_finish_text->text() == "True"; });
    co_await engine::seconds(4);
    StopRecording();
    co_await engine::next_frame();
    speech_finish_text->set_text("False");
    for (const auto* shown_after_stop : {&save_audio_button, &progress_button})
        if (*shown_after_stop) (*shown_after_stop)->set_active(true);
}

void MicrophoneWidget::user_voice_vol() {
    const LoudnessShares shares = loudness_shares(count_q, count_m, count_l);
    voice_quiet_txt->set_text(std::to_string(shares.quiet) + "%");
    voice_med_txt->set_text(std::to_string(shares.medium) + "%");
    voice_loud_txt->set_text(std::to_string(shares.loud) + "%");
}

}  // namespace speech
