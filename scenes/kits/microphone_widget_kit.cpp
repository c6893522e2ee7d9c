/*
 * Lays out the microphone widget and its speech panel from constant tables. A row names an object
 * and gives the widget field that refers to it, the operation it runs, or both. The panels are
 * made first, because texts and buttons look up their parents by name among them. The keyboard
 * comes last, and the caller gets references to the microphone object, the widget and the speech
 * panel.
 */
#include "scenes/kits/microphone_widget_kit.h"

#include <string>

#include "platform/audio.h"
#include "platform/ui.h"

namespace kits {
namespace {

using speech::MicrophoneWidget;
using Operation = void (MicrophoneWidget::*)();
using NumberedOperation = void (MicrophoneWidget::*)(int);

// Where the widget's panels and the objects it references go.
struct Panel {
    engine::Ref<engine::Object> MicrophoneWidget::*field;
    const char* name;
    bool shown;
};

// These names double as the parent names in the tables below. canvas_stats_display must also stay
// directly under the speech panel, as the meeting lessons find that panel by taking its parent.
constexpr Panel panels[] = {
    {&MicrophoneWidget::canvas_stats_display, "canvas_stats_display", false},
    {&MicrophoneWidget::progress_user_voice_warning, "progress_user_voice_warning", false},
    {&MicrophoneWidget::rename_audio_recording, "rename_audio_recording", false},
    {&MicrophoneWidget::keyboard_obj, "keyboard_obj", false},
    {&MicrophoneWidget::save_and_or_upload_obj, "save_and_or_upload_obj", false},
    {&MicrophoneWidget::audio_save_upload_canvas, "audio_save_upload_canvas", false},
};

struct TextRow {
    engine::Ref<engine::Text> MicrophoneWidget::*field;
    const char* name;
    const char* parent;   // nullptr: the speech panel
    const char* initial;
};

constexpr TextRow texts[] = {
    {&MicrophoneWidget::ResultsField, "ResultsField", nullptr, ""},
    {&MicrophoneWidget::speech_finish_text, "speech_finish_text", nullptr, "False"},
    {&MicrophoneWidget::voice_quiet_txt, "voice_quiet_txt", "canvas_stats_display", "0%"},
    {&MicrophoneWidget::voice_med_txt, "voice_med_txt", "canvas_stats_display", "0%"},
    {&MicrophoneWidget::voice_loud_txt, "voice_loud_txt", "canvas_stats_display", "0%"},
    {&MicrophoneWidget::audio_save_upload_text, "audio_save_upload_text", "audio_save_upload_canvas", ""},
};

// Buttons the widget references: named after the reference, bound to one or two operations.
struct ReferencedButton {
    engine::Ref<engine::Object> MicrophoneWidget::*field;
    const char* name;
    const char* parent;
    bool shown;
    // second may be null, for a button with one operation; first may not, as it is bound without a
    // check.
    Operation first, second;
};

// Play starts shown and pause hidden, and each of the two pairs an audio operation with the swap
// of the buttons: play_button gets play_recording, then hide_play_show_pause.
constexpr ReferencedButton referenced_buttons[] = {
    {&MicrophoneWidget::save_audio_button, "save_audio_button", "canvas_stats_display", false,
     &MicrophoneWidget::initiate_upload_audio, nullptr},
    {&MicrophoneWidget::progress_button, "progress_button", "canvas_stats_display", false,
     &MicrophoneWidget::progress_usr_warning, nullptr},
    {&MicrophoneWidget::play_button, "play_button", "canvas_stats_display", true, &MicrophoneWidget::play_recording,
     &MicrophoneWidget::hide_play_show_pause},
    {&MicrophoneWidget::pause_button, "pause_button", "canvas_stats_display", false,
     &MicrophoneWidget::pause_recording, &MicrophoneWidget::show_play_hide_pause},
};

// Buttons nothing references: named after their operation.
struct OperationButton {
    const char* name;
    const char* parent;   // nullptr: the speech panel
    Operation op;
};

// The English meeting looks up StartRecording by this name to copy its listeners, so renaming it
// would leave that lesson's Start button without recording.
constexpr OperationButton operation_buttons[] = {
    {"StartRecording", nullptr, &MicrophoneWidget::StartRecording},
    {"stop_recording", nullptr, &MicrophoneWidget::stop_recording},
    {"stop_playing_recording", "canvas_stats_display", &MicrophoneWidget::stop_playing_recording},
    {"progress_usr_change_room", "progress_user_voice_warning", &MicrophoneWidget::progress_usr_change_room},
    {"progress_usr_warning_back", "progress_user_voice_warning", &MicrophoneWidget::progress_usr_warning_back},
    {"save_and_or_upload_panel", "keyboard_obj", &MicrophoneWidget::save_and_or_upload_panel},
};

// Buttons of an operation with a number: the operation's name, "_" and the number.
struct NumberedButton {
    const char* operation;
    int argument;
    const char* parent;
    NumberedOperation op;
};

// Both choices of an operation sit under one parent, so the number in the name tells them apart:
// argument 1 gives rename_audio_keyboard_1, which calls rename_audio_keyboard(1).
constexpr NumberedButton numbered_buttons[] = {
    {"rename_audio_keyboard", 1, "rename_audio_recording", &MicrophoneWidget::rename_audio_keyboard},
    {"rename_audio_keyboard", 0, "rename_audio_recording", &MicrophoneWidget::rename_audio_keyboard},
    {"upload_save_audio", 1, "save_and_or_upload_obj", &MicrophoneWidget::upload_save_audio},
    {"upload_save_audio", 0, "save_and_or_upload_obj", &MicrophoneWidget::upload_save_audio},
};

// Walks the tables for one widget. It holds only references and is used as a temporary, so no
// listener it leaves behind may refer to the Layout itself.
class Layout {
public:
    Layout(engine::SceneBuilder& s, MicrophoneWidget& widget, engine::Object& speech_panel)
        : s_(s), widget_(widget), speech_panel_(speech_panel) {}

    // A null name and a name that isn't found both give the speech panel, so a misspelt parent in
    // a table raises no error here and puts the object one level too high.
    engine::Object& parent(const char* name) const {
        if (!name) return speech_panel_;
        engine::Object* found = speech_panel_.child(name);
        return found ? *found : speech_panel_;
    }

    void build() {
        // Has to run before the other loops: parent() would otherwise find no panel and fall back
        // to the speech panel.
        for (const Panel& p : panels) {
            engine::Object& o = s_.object(p.name, &speech_panel_);
            o.add<engine::Canvas>();
            o.set_active(p.shown);
            s_.wire(widget_, widget_.*p.field, p.name, o);
        }
        for (const TextRow& t : texts) {
            auto& text = s_.object(t.name, &parent(t.parent)).add<engine::Text>();
            text.set_text(t.initial);
            s_.wire(widget_, widget_.*t.field, t.name, text);
        }
        for (const ReferencedButton& b : referenced_buttons) {
            engine::Object& o = s_.object(b.name, &parent(b.parent));
            auto& button = o.add<engine::Button>();
            button.bind(widget_, b.first);
            if (b.second) button.bind(widget_, b.second);
            o.set_active(b.shown);
            s_.wire(widget_, widget_.*b.field, b.name, o);
        }
        for (const OperationButton& b : operation_buttons)
            s_.object(b.name, &parent(b.parent)).add<engine::Button>().bind(widget_, b.op);
        for (const NumberedButton& b : numbered_buttons)
            s_.object(std::string(b.operation) + "_" + std::to_string(b.argument), &parent(b.parent))
                .add<engine::Button>()
                .bind(widget_, b.op, b.argument);
        keyboard();
    }

private:
    // The virtual keyboard types the recording's name; its confirm key goes on to the save choice.
    void keyboard() {
        engine::Object& panel = parent("keyboard_obj");
        auto& field = s_.object("keyboard_text", &panel).add<engine::InputField>();
        s_.wire(widget_, widget_.keyboard_text, "keyboard_text", field);
        // The keys type into the same field that the widget's keyboard_text refers to, so the
        // typed name needs no copying across.
        auto& keys = panel.add<engine::VirtualKeyboard>();
        s_.wire(keys, keys.target, "target", field);
        // The listener outlives this Layout, so it captures its own Ref to the widget by value
        // rather than this.
        engine::Ref<MicrophoneWidget> widget(widget_);
        keys.on_confirm.push_back([widget] { widget->save_and_or_upload_panel(); });
    }

    engine::SceneBuilder& s_;
    MicrophoneWidget& widget_;
    engine::Object& speech_panel_;
};

}  // namespace

// The object must carry mic_widget_name, which the meeting lessons search for. The returned struct
// holds references, so it must not be used once the scene's objects are gone.
MicrophoneWidgetParts microphone_widget(engine::SceneBuilder& s) {
    engine::Object& mic = s.object(speech::mic_widget_name);
    auto& widget = mic.add<MicrophoneWidget>();
    s.object("MicWidget_audio", &mic).add<engine::AudioSource>();
    engine::Object& speech_panel = s.object("speech_panel");
    speech_panel.add<engine::Canvas>();
    Layout(s, widget, speech_panel).build();
    return {mic, widget, speech_panel};
}

}  // namespace kits
