/*
 * Assembles a speech panel from smaller kits. The microphone widget is built first, because the
 * statistics, the insight kit and the returned microphone object all draw on the parts it hands
 * back.
 */
#include "scenes/kits/speech_kit.h"

#include "scenes/kits/microphone_widget_kit.h"
#include "scenes/kits/room_stats_kit.h"
#include "scenes/kits/speech_insight_kit.h"
#include "scenes/kits/volume_bar.h"
#include "speech/delete_temp_stored_speeches.h"

namespace kits {

engine::Object& speech_kit(engine::SceneBuilder& s, SpeechKitOptions options) {
    const MicrophoneWidgetParts parts = microphone_widget(s);
    room_stats_kit(s, parts.widget, parts.speech_panel, options.live_feedback);
    // The panel must already have a child named StartRecording, since the result of the lookup is
    // dereferenced.
    speech_insight_kit(s, parts.speech_panel, parts.widget.ResultsField, *parts.speech_panel.child("StartRecording"));
    s.object("delete_temp_stored_speeches").add<speech::delete_temp_stored_speeches>();
    volume_bar(s);
    return parts.mic;
}

void speech_panel(engine::SceneBuilder& s) { speech_kit(s); }
void live_feedback_speech_panel(engine::SceneBuilder& s) { speech_kit(s, {.live_feedback = true}); }

}  // namespace kits
