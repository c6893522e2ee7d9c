// The microphone widget "MicWidget" with its audio source and the speech panel that holds what it
// references: the transcript and speech-finished flag texts, the loudness shares, the playback
// buttons, the progress warning and the recording's name, save-and-upload panels. A room that
// analyses speech takes it inside the speech kit; a lesson that only records, replays and
// publishes takes it alone.
#pragma once

#include "platform/scene.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace kits {

struct MicrophoneWidgetParts {
    engine::Object& mic;
    speech::MicrophoneWidget& widget;
    engine::Object& speech_panel;
};

MicrophoneWidgetParts microphone_widget(engine::SceneBuilder& s);

}  // namespace kits
