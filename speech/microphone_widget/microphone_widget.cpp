/*
 * Waking copies the service settings out of the config, where CreateService() later finds the
 * recogniser's address and key. The playback methods act on source, which StartRecording2() looks
 * up, so they need a capture to have been started. The four panel methods share show_instead(),
 * which sets both objects of a pair in one call.
 */
#include "speech/microphone_widget/microphone_widget.h"

#include "platform/config.h"

namespace speech {
namespace {

void show_instead(engine::Object& shown, engine::Object& hidden) {
    shown.set_active(true);
    hidden.set_active(false);
}

}  // namespace

void MicrophoneWidget::wake() {
    upload_server = config().learning_platform_host + "/resources/voice_recording";
    _serviceUrl = config().speech_service_url;
    // A missing key becomes an empty string, which CreateService() refuses only when the
    // recogniser needs a key.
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

void MicrophoneWidget::hide_play_show_pause() { show_instead(*pause_button, *play_button); }
void MicrophoneWidget::show_play_hide_pause() { show_instead(*play_button, *pause_button); }
void MicrophoneWidget::progress_usr_warning() { show_instead(*progress_user_voice_warning, *canvas_stats_display); }
void MicrophoneWidget::progress_usr_warning_back() { show_instead(*canvas_stats_display, *progress_user_voice_warning); }

void MicrophoneWidget::progress_usr_change_room() {
    // The scene loads half a second after the call, not within it.
    invoke([this] { scenes().load("stats_room"); }, 0.5f);
}

}  // namespace speech
