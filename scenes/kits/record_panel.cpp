/*
 * Builds a lesson's record, stop, replay and publish buttons from one table and binds each press
 * to the microphone widget and, where the table names one, to a panel method as well. The panel
 * component goes on the holder first and the widget is found or placed next, because the loop
 * binds the buttons to both. Each object is also wired into the panel field that its row points
 * to.
 */
#include "scenes/kits/record_panel.h"

#include "platform/ui.h"
#include "scenes/kits/microphone_widget_kit.h"
#include "scenes/kits/videos.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace kits {
namespace {

using lesson::RecordButtonPanel;
using speech::MicrophoneWidget;

struct PanelButton {
    engine::Ref<engine::Object> RecordButtonPanel::*field;
    const char* name;
    void (RecordButtonPanel::*panel_op)();
    void (MicrophoneWidget::*widget_op)();
};

constexpr PanelButton buttons[] = {
    {&RecordButtonPanel::btn_voice_record, "btn_voice_record", &RecordButtonPanel::start_voice_record,
     &MicrophoneWidget::StartRecording},
    {&RecordButtonPanel::btn_voice_record_stop, "btn_voice_record_stop", &RecordButtonPanel::stop_voice_record,
     &MicrophoneWidget::stop_recording},
    {&RecordButtonPanel::btn_play_record, "btn_play_record", &RecordButtonPanel::play_voice_record,
     &MicrophoneWidget::play_recording},
    {&RecordButtonPanel::btn_play_record_stop, "btn_play_record_stop", &RecordButtonPanel::stop_play_voice_record,
     &MicrophoneWidget::stop_playing_recording},
    {&RecordButtonPanel::publish_audio, "publish_audio", nullptr, &MicrophoneWidget::initiate_upload_audio},
};

// The speech kit's widget where the scene analyses speech; otherwise one of the panel's own.
MicrophoneWidget& scene_widget(engine::SceneBuilder& s) {
    engine::Object* mic = s.runtime().find(speech::mic_widget_name);
    // An object of that name without the widget component counts as no widget, so one is placed in
    // that case too.
    if (auto* widget = mic ? mic->get<MicrophoneWidget>() : nullptr) return *widget;
    return microphone_widget(s).widget;
}

}  // namespace

RecordButtonPanel& record_panel(engine::SceneBuilder& s, engine::Object& holder) {
    auto& panel = holder.add<RecordButtonPanel>();
    MicrophoneWidget& widget = scene_widget(s);
    for (const PanelButton& b : buttons) {
        engine::Button& button = kits::button(s, b.name);
        // The panel is bound before the widget. publish_audio has a null panel_op, so its press
        // goes to the widget alone.
        if (b.panel_op) button.bind(panel, b.panel_op);
        button.bind(widget, b.widget_op);
        // Comparing the field pointer singles out the start button, which stays visible; the other
        // four begin hidden.
        if (b.field != &RecordButtonPanel::btn_voice_record) hidden(button.object());
        s.wire(panel, panel.*b.field, b.name, button.object());
    }
    s.wire(panel, panel.btn_loading_record, "btn_loading_record", hidden(s.object("btn_loading_record")));
    return panel;
}

}  // namespace kits
