/*
 * Waking fills the upload and recogniser settings; the other methods answer the playback and
 * progress buttons. Playback acts on source, which StartRecording2() looks up, so a capture has to
 * be started before these buttons are used. Each show or hide method sets both objects of its
 * pair, which leaves exactly one of them active.
 */
#include "speech/microphone_widget.h"

#include "platform/config.h"

namespace speech {

void MicrophoneWidget::wake() {
    upload_server = config().learning_platform_host + "/resources/voice_recording";
    _serviceUrl = config().speech_service_url;
    // A missing key becomes an empty string, the value CreateService() tests for.
    _iamApikey = engine::Config::secret(speech_api_key_env).value_or("");
}

// After a pause the user expects the recording to go on from where it stopped.
void MicrophoneWidget::play_recording() {
    if (source->is_paused())
        source->resume();
    else
        source->play();
}

void MicrophoneWidget::pause_recording() { source->pause(); }
void MicrophoneWidget::stop_playing_recording() { source->stop(); }

void MicrophoneWidget::hide_play_show_pause() {
    play_button->set_active(false);
    pause_button->set_active(true);
}

void MicrophoneWidget::show_play_hide_pause() {
    play_button->set_active(true);
    pause_button->set_active(false);
}

void MicrophoneWidget::progress_usr_warning() {
    progress_user_voice_warning->set_active(true);
    canvas_stats_display->set_active(false);
}

void MicrophoneWidget::progress_usr_warning_back() {
    progress_user_voice_warning->set_active(false);
    canvas_stats_display->set_active(true);
}

void MicrophoneWidget::progress_usr_change_room() {
    // The scene loads half a second after the call, not within it.
    invoke([this] { scenes().load("stats_room"); }, 0.5f);
}

}  // namespace speech
