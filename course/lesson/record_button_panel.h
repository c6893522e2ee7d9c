// The record-button panel: six buttons that follow a recording from its start to its playback
// and publication. The recording, playback and upload are the speech components' work, bound to
// the same buttons in the scene; the panel only shows and hides, whatever their outcome, so a
// failed upload leaves publish up. Once a recording has been made the record button stays hidden.
#pragma once

#include <span>

#include "platform/scene.h"

namespace lesson {

class RecordButtonPanel : public engine::Component {
public:
    // How long after a stop the recording is being prepared, with the loading indicator up.
    static constexpr float preparation_seconds = 4;

    engine::Ref<engine::Object> btn_voice_record, btn_voice_record_stop, btn_loading_record, btn_play_record,
        btn_play_record_stop, publish_audio;

    void start_voice_record();
    // Starts the two timers that end the preparation; no later press cancels them.
    void stop_voice_record();
    void play_voice_record();
    void stop_play_voice_record();

    enum class Moment { start, stop, play_ready, publish_ready, play, stop_play };
    struct Switch {
        engine::Ref<engine::Object> RecordButtonPanel::*button;
        bool shown;
    };
    // What a moment switches, in the order it switches them.
    static std::span<const Switch> switches(Moment m);

private:
    void apply(Moment m);
    engine::Routine show_play_button();
    engine::Routine show_publish_button();
};

}  // namespace lesson
