/*
 * Builds the statistics side of a speech panel around a microphone widget that already exists.
 * Tables list the objects and texts to create, and a short-lived Layout walks them, choosing a
 * parent for each and wiring it into room_stats_cs. Buttons and gaze boxes then call back into
 * that component, the stop button also reaching the widget. The live-feedback canvas, its texts
 * and the side gaze boxes are built only on request. Several steps read fields wired by earlier
 * ones, so the order in build matters.
 */
#include "scenes/kits/room_stats_kit.h"

#include <functional>
#include <string>

#include "platform/audio.h"
#include "platform/ui.h"

namespace kits {
namespace {

using speech::room_stats_cs;
using Operation = void (room_stats_cs::*)();

// Names a parent symbolically, because the tables are compile-time constants while the parent
// objects exist only once the scene is being built.
enum class Place { panel, stats_display, room, live_canvas, live_holder };

struct ObjectRow {
    engine::Ref<engine::Object> room_stats_cs::*field;
    const char* name;
    Place place;
    bool shown;
};

// flesch_panel has to stay in this table: two of the text rows below look it up as their parent.
constexpr ObjectRow objects[] = {
    {&room_stats_cs::speaking_intro_desc, "speaking_intro_desc", Place::panel, false},
    {&room_stats_cs::eye_contact_quad, "eye_contact_quad", Place::room, false},
    {&room_stats_cs::flesch_panel, "flesch_panel", Place::stats_display, false},
};

// Kept apart from the table above because these parents exist only after live_canvas has created
// them.
constexpr ObjectRow live_objects[] = {
    {&room_stats_cs::speaking_pace_obj, "speaking_pace_obj", Place::live_holder, false},
    {&room_stats_cs::low_vol_obj, "low_vol_obj", Place::live_holder, false},
    {&room_stats_cs::look_left_obj, "look_left_obj", Place::live_holder, false},
    {&room_stats_cs::look_right_obj, "look_right_obj", Place::live_holder, false},
    {&room_stats_cs::canvas_real_time_info, "canvas_real_time_info", Place::live_canvas, false},
};

struct TextRow {
    engine::Ref<engine::Text> room_stats_cs::*field;
    const char* name;
    const char* parent;   // a child of the stats display, or nullptr for the display itself
    const char* initial;
};

// The pace and filler-word rows begin with a placeholder, "0" or "Calculating..."; the others
// begin empty.
constexpr TextRow texts[] = {
    {&room_stats_cs::stats_filler_words, "stats_filler_words", nullptr, "0"},
    {&room_stats_cs::stats_filler_words_text, "stats_filler_words_text", nullptr, "Calculating..."},
    {&room_stats_cs::stats_pace, "stats_pace", nullptr, "0"},
    {&room_stats_cs::stats_pace_text, "stats_pace_text", nullptr, "Calculating..."},
    {&room_stats_cs::flesch_number, "flesch_number", "flesch_panel", ""},
    {&room_stats_cs::flesch_meaning, "flesch_meaning", "flesch_panel", ""},
    {&room_stats_cs::Text_eye_stats_score, "Text_eye_stats_score", nullptr, ""},
    {&room_stats_cs::Text_eye_stats, "Text_eye_stats", nullptr, ""},
};

// These belong to live feedback but sit on the stats display, not on the live canvas.
constexpr TextRow live_texts[] = {
    {&room_stats_cs::eye_contact_left_end, "eye_contact_left_end", nullptr, ""},
    {&room_stats_cs::eye_contact_right_end, "eye_contact_right_end", nullptr, ""},
};

// Gaze boxes: the object, then what entering and leaving it call.
struct GazeBox {
    const char* name;
    Operation enter, leave;
};

constexpr GazeBox side_boxes[] = {
    {"eye_contact_left_box", &room_stats_cs::eye_contact_left_box, &room_stats_cs::eye_contact_box_left_NOT},
    {"eye_contact_right_box", &room_stats_cs::eye_contact_right_box, &room_stats_cs::eye_contact_box_right_NOT},
};

// Holds the references that the build steps share. It is a temporary that is gone once build
// returns, so callbacks must capture copies of the references they need and never this.
class Layout {
public:
    Layout(engine::SceneBuilder& s, room_stats_cs& stats, speech::MicrophoneWidget& widget, engine::Object& panel)
        : s_(s), stats_(stats), ref_(stats), widget_(widget), panel_(panel) {}

    void build(bool live_feedback) {
        // These three fields point at texts the widget already owns, so nothing new is created.
        // The widget must therefore be fully built, including its stats display, before this runs.
        s_.wire(stats_, stats_.text_speech_obj, "text_speech_obj", widget_.ResultsField);
        s_.wire(stats_, stats_.Text_speech_end, "Text_speech_end", widget_.speech_finish_text);
        s_.wire(stats_, stats_.voice_vol_good, "voice_vol_good", widget_.voice_med_txt);
        if (live_feedback) live_canvas();
        // Objects come before texts, because flesch_number and flesch_meaning are placed under
        // flesch_panel.
        place(objects);
        place(texts);
        if (live_feedback) place(live_texts);
        keyword_lines();
        buttons();
        // The central box is the eye_contact_quad wired by place(objects), so this line must
        // follow it; dereferencing the field earlier would find it unset.
        gaze_box(*stats_.eye_contact_quad, &room_stats_cs::eye_contact_box, &room_stats_cs::eye_contact_box_NOT);
        if (live_feedback)
            for (const GazeBox& box : side_boxes) gaze_box(s_.object(box.name), box.enter, box.leave);
        engine::Object& ambience = s_.object("ambient_sound");
        ambience.add<engine::AudioSource>().loop = true;
        s_.wire(stats_, stats_.ambient_sound, "ambient_sound", ambience);
    }

private:
    // nullptr: the room itself.
    engine::Object* parent(Place place) const {
        switch (place) {
        case Place::panel: return &panel_;
        case Place::stats_display: return widget_.canvas_stats_display.get();
        case Place::room: return nullptr;
        case Place::live_canvas: return live_canvas_;
        case Place::live_holder: return live_holder_;
        }
        // Each enumerator returns above; this covers a value outside them, which would place the
        // object in the room.
        return nullptr;
    }

    // Taking the array by reference keeps its length in the type, so a table can grow without a
    // separate count. The row type picks between the two overloads.
    template <std::size_t N>
    void place(const ObjectRow (&rows)[N]) {
        for (const ObjectRow& row : rows) {
            engine::Object& o = s_.object(row.name, parent(row.place));
            o.set_active(row.shown);
            s_.wire(stats_, stats_.*row.field, row.name, o);
        }
    }

    template <std::size_t N>
    void place(const TextRow (&rows)[N]) {
        engine::Object& display = *widget_.canvas_stats_display;
        for (const TextRow& row : rows) {
            // For example, flesch_number names "flesch_panel" and becomes its child, while
            // stats_pace has a null parent and goes on the display itself.
            engine::Object* at = row.parent ? display.child(row.parent) : &display;
            auto& text = s_.object(row.name, at).add<engine::Text>();
            text.set_text(row.initial);
            s_.wire(stats_, stats_.*row.field, row.name, text);
        }
    }

    void keyword_lines() {
        engine::Object& display = *widget_.canvas_stats_display;
        // One line is made per slot of the component's array, named from keyword_display_0
        // upwards. No initial text is set.
        for (std::size_t j = 0; j < stats_.keyword_display.size(); ++j)
            s_.wire(stats_, stats_.keyword_display, "keyword_display", j,
                    s_.object("keyword_display_" + std::to_string(j), &display).add<engine::Text>());
    }

    engine::Button& button(const std::string& name, engine::Object& at, bool shown) {
        engine::Object& o = s_.object(name, &at);
        o.set_active(shown);
        return o.add<engine::Button>();
    }

    void buttons() {
        auto& start = button("button_stats_start", panel_, true);
        start.bind(stats_, &room_stats_cs::start_button_press);
        s_.wire(stats_, stats_.button_stats_start, "button_stats_start", start.object());

        // The speech panel's start button begins the timing along with the capture.
        auto& begin = *panel_.child("StartRecording")->get<engine::Button>();
        // Inserted at the front so that timing starts before the handlers already on the button,
        // such as the capture. The speech panel must already have a StartRecording child with a
        // Button, as neither lookup is checked.
        begin.on_click.insert(begin.on_click.begin(), [stats = ref_] { stats->start_stats_record(); });

        auto& stop = button("button_stats_stop", panel_, false);
        // One press runs three handlers, bound in this order: the statistics stop, the eye-contact
        // result is worked out, and then the widget stops recording.
        stop.bind(stats_, &room_stats_cs::stop_stats_record);
        stop.bind(stats_, &room_stats_cs::eye_contact_precentage);
        stop.bind(widget_, &speech::MicrophoneWidget::stop_recording);
        s_.wire(stats_, stats_.button_stats_stop, "button_stats_stop", stop.object());

        // A copy of the widget's reference, which the two listeners below capture by value because
        // they outlive this function.
        engine::Ref<engine::Object> display = widget_.canvas_stats_display;
        auto& show = button("button_stats_display", panel_, false);
        show.add_listener([display] { display->set_active(true); });
        s_.wire(stats_, stats_.button_stats_display, "button_stats_display", show.object());

        // This button is a child of the display and starts active, so it comes and goes with the
        // display. Its press tells the component first and then hides the display.
        auto& close = button("close_speaking_stats", *display, true);
        close.bind(stats_, &room_stats_cs::close_speaking_stats);
        close.add_listener([display] { display->set_active(false); });
    }

    void gaze_box(engine::Object& box, Operation enter, Operation leave) {
        auto& target = box.add<engine::GazeTarget>();
        // The built-in ->* needs a raw pointer and does not go through an overloaded operator->,
        // so that operator is called by name. The operation is captured by value, as the table row
        // or argument it came from is not kept.
        target.on_enter.push_back([stats = ref_, enter] { (stats.operator->()->*enter)(); });
        target.on_exit.push_back([stats = ref_, leave] { (stats.operator->()->*leave)(); });
    }

    // The live-feedback canvas: the prompts in a holder the user can switch off, its toggle and
    // the toggle's explanation.
    void live_canvas() {
        // Both pointers must be set before place(live_objects), since parent() hands them out;
        // while still null they would put the prompts at the room's root.
        live_canvas_ = &s_.object("Canvas_real_time");
        live_canvas_->add<engine::Canvas>();
        live_holder_ = &s_.object("real_time_holder", live_canvas_);
        place(live_objects);
        // Relies on speaking_pace_obj having been wired by the call above, as the text becomes its
        // child.
        auto& pace_text = s_.object("speaking_pace_obj_text", &*stats_.speaking_pace_obj).add<engine::Text>();
        s_.wire(stats_, stats_.speaking_pace_obj_text, "speaking_pace_obj_text", pace_text);
        auto& toggle = button("real_time_trigger", *live_canvas_, true);
        toggle.bind(stats_, &room_stats_cs::trigger_live_feedback);
        s_.wire(stats_, stats_.real_time_trigger, "real_time_trigger", toggle.object());
        auto& label = s_.object("real_time_trigger_text", &toggle.object()).add<engine::Text>();
        // The label offers to turn feedback off, which fits a holder that starts switched on; the
        // prompts within it start inactive.
        label.set_text("Turn Live Feedback Off");
        s_.wire(stats_, stats_.real_time_trigger_text, "real_time_trigger_text", label);
        button("trigger_live_feedback_info", *live_canvas_, true).bind(stats_, &room_stats_cs::trigger_live_feedback_info);
    }

    engine::SceneBuilder& s_;
    room_stats_cs& stats_;
    engine::Ref<room_stats_cs> ref_;
    speech::MicrophoneWidget& widget_;
    engine::Object& panel_;
    engine::Object* live_canvas_ = nullptr;
    engine::Object* live_holder_ = nullptr;
};

}  // namespace

// The caller keeps the returned component for further wiring. It lives on the room_stats object,
// so it outlasts the Layout.
room_stats_cs& room_stats_kit(engine::SceneBuilder& s, speech::MicrophoneWidget& widget, engine::Object& speech_panel,
                              bool live_feedback) {
    auto& stats = s.object("room_stats").add<room_stats_cs>();
    Layout(s, stats, widget, speech_panel).build(live_feedback);
    return stats;
}

}  // namespace kits
