// The record-button panel of a lesson that lets the user record, replay and publish a practice.
#pragma once

#include "course/lesson/record_button_panel.h"
#include "platform/scene.h"

namespace kits {

// Puts lesson::RecordButtonPanel on `holder` (the lesson's object, whose routines its timers
// are) and places its six objects at the scene's root: btn_voice_record (shown),
// btn_voice_record_stop, btn_loading_record (no button), btn_play_record, btn_play_record_stop and
// publish_audio (hidden). A press switches the panel first, then reaches the scene's microphone
// widget "MicWidget": StartRecording, stop_recording, play_recording, stop_playing_recording and
// initiate_upload_audio (naming, then save or share, then the upload). A scene that analyses
// speech places the speech kit before it; in any other the panel places the widget itself
// (kits::microphone_widget).
lesson::RecordButtonPanel& record_panel(engine::SceneBuilder& s, engine::Object& holder);

}  // namespace kits
