// The microphone widget on "MicWidget": records the user's voice in half-second blocks, streams
// them to the speech recogniser, keeps the live transcript and the loudness counts, assembles the
// recording for playback, and runs the recording's save-and-upload panels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/cloud_speech.h"
#include "platform/mic_counts.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace speech {

// The object other components find the widget by.
inline constexpr const char* mic_widget_name = "MicWidget";
// The environment variable that holds the recogniser's API key, for a back-end that needs one.
inline constexpr const char* speech_api_key_env = "ROSTRAVA_SPEECH_API_KEY";

class MicrophoneWidget : public engine::Component, public engine::MicCounts {
public:
    // Build settings, filled when the component wakes.
    int _recordingBufferSize = 1;   // seconds of the looping capture clip
    int _recordingHZ = 22050;
    std::string _microphoneID;      // empty: the default microphone
    std::string upload_server;
    std::string _serviceUrl;
    std::string _iamApikey;

    // Capture and recognition state.
    std::shared_ptr<engine::SpeechConnection> _service;
    int _recordingRoutine = 0;      // 0: no capture runs
    engine::ClipPtr _recording;
    engine::AudioBlock record;      // the latest block; its level is read by other components
    std::vector<engine::ClipPtr> m_Playback;
    engine::Ref<engine::AudioSource> source;
    int count_q = 0, count_m = 0, count_l = 0;
    int quiet_blocks() const override { return count_q; }
    engine::AudioBlock& level_record() override { return record; }
    int hesitation_counter = 0;
    int hesitation_counter_store = 0;
    std::string results_box_store;

    // Set in the scene.
    engine::Ref<engine::Text> ResultsField, speech_finish_text;
    engine::Ref<engine::Text> voice_quiet_txt, voice_med_txt, voice_loud_txt;
    engine::Ref<engine::Object> save_audio_button, progress_button, play_button, pause_button;
    engine::Ref<engine::Object> progress_user_voice_warning, canvas_stats_display;
    engine::Ref<engine::Object> rename_audio_recording, keyboard_obj, save_and_or_upload_obj;
    engine::Ref<engine::Object> audio_save_upload_canvas;
    engine::Ref<engine::InputField> keyboard_text;
    engine::Ref<engine::Text> audio_save_upload_text;

    // Filled by the upload.
    std::string audio_name, user_email_address, m_Scene;

    // microphone_widget.cpp: the build settings, and the buttons that play the recording back
    // and show or leave the progress warning
    void wake() override;
    void play_recording();
    void pause_recording();
    void stop_playing_recording();
    void hide_play_show_pause();
    void show_play_hide_pause();
    void progress_usr_warning();
    void progress_usr_warning_back();
    void progress_usr_change_room();

    // recognition_service.cpp: the connection to the recogniser, opened by the StartRecording button
    void StartRecording();
    // Whether the connection listens; switching it on configures and starts listening.
    bool Active() const;
    void set_Active(bool on);

private:
    engine::Routine CreateService();
    void close_connection();

public:
    // capture_loop.cpp: the looping clip and its half-second blocks
    void StartRecording2();
    void destroyed() override;
    void StopRecording();

private:
    engine::Routine RecordingHandler();
    void take_block(int offset, int samples);

public:
    // recognition_results.cpp: transcripts, the hesitation count, speaker labels and errors
    void OnRecognize(const engine::SpeechRecognitionEvent& event);
    void OnRecognizeSpeaker(const engine::SpeakerLabelsEvent& event);
    void OnError(const std::string& error);

    // stop_sequence.cpp: the stop_recording button, the loudness shares, and the grace period for
    // late transcripts
    void stop_recording();
    void user_voice_vol();

private:
    engine::Routine wait_before_publish_for_text_to_catchup();

public:
    // recording_upload.cpp: the buttons of the name, save and upload panels, and the upload
    void initiate_upload_audio();
    void rename_audio_keyboard(int user_rename);
    void save_and_or_upload_panel();
    void upload_save_audio(int save_upload);

private:
    void set_reticle_renderer(bool on);
    engine::Routine upload_routine(bool share);

    // capture_loop.cpp's state: the running capture and the serial of the last one started.
    engine::RoutineHandle recording_handle_;
    int routine_serial_ = 0;
};

}  // namespace speech
