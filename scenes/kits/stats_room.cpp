/*
 * Lays out the stats room around one app_data_stats component. Tables of names and member pointers
 * describe the groups, buttons, graph templates and awards, and Layout walks them, creating the
 * objects and wiring most of them into the controller. Groups are placed first because the later
 * steps find their parents through the fields that this fills. The graph and the slide picker are
 * components of their own; the metric buttons drive both the controller and the graph, and the
 * picker's deck buttons are wired back into the controller.
 */
#include "scenes/kits/stats_room.h"

#include <string>

#include "app/ui/button_interact.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenes/kits/slide_picker.h"
#include "speech/stats_room/app_data_stats.h"
#include "speech/stats_room/line_graph_manager.h"

namespace kits {
namespace {

using speech::app_data_stats;
using speech::LineGraphManager;
using S = app_data_stats;
using ObjectField = engine::Ref<engine::Object> S::*;
using ButtonField = engine::Ref<engine::Button> S::*;

// Not earned yet: the awards show greyed out until the controller whitens them.
constexpr engine::Color award_unearned{0.35f, 0.35f, 0.35f, 1};

// A parent is given by the name of another row. That row must stand earlier in the table, because
// build() reads its field while placing the child: progress_group has to be wired before
// eye_contact_progress can hang under it.
struct Group {
    ObjectField field;
    const char* name;
    const char* parent;   // nullptr: the room
    bool shown;
};

// The room opens on the progress group with the eye contact graph and description, and with
// time_in_vr. notes_delete_message is on by its own flag but stays out of sight until notes_group
// is shown.
constexpr Group groups[] = {
    {&S::progress_group, "progress_group", nullptr, true},
    {&S::awards_group, "awards_group", nullptr, false},
    {&S::voice_recording, "voice_recording", nullptr, false},
    {&S::pres_slides, "pres_slides", nullptr, false},
    {&S::notes_group, "notes_group", nullptr, false},
    {&S::time_in_vr, "time_in_vr", nullptr, true},
    {&S::analysis_desc, "analysis_desc", nullptr, false},
    {&S::no_sessions_text, "no_sessions_text", nullptr, false},
    {&S::load_speech, "load_speech", nullptr, false},
    {&S::video_play_display, "video_play_display", nullptr, false},
    {&S::eye_contact_progress, "eye_contact_progress", "progress_group", true},
    {&S::volume_progress, "volume_progress", "progress_group", false},
    {&S::hesitation_progress, "hesitation_progress", "progress_group", false},
    {&S::pace_progress, "pace_progress", "progress_group", false},
    {&S::eye_contact_desc, "eye_contact_desc", "progress_group", true},
    {&S::volume_desc, "volume_desc", "progress_group", false},
    {&S::hesitation_desc, "hesitation_desc", "progress_group", false},
    {&S::pace_desc, "pace_desc", "progress_group", false},
    {&S::notes_delete_message, "notes_delete_message", "notes_group", true},
    {&S::notes_delete_message_success, "notes_delete_message_success", "notes_group", false},
};

// Tab buttons are placed without a parent group, so switching groups on and off does not hide
// them.
struct TabButton {
    ButtonField field;
    const char* name;
    void (S::*op)();
};

constexpr TabButton tab_buttons[] = {
    {&S::progress_button, "progress_button", &S::show_progress},
    {&S::awards_button, "awards_button", &S::show_awards},
    {&S::voice_button, "voice_button", &S::show_recording},
    {&S::pres_button, "pres_button", &S::show_presentations},
    {&S::notes_button, "notes_button", &S::show_notes},
};

// A metric button shows its graph object and asks the graph for its metric.
struct MetricButton {
    ButtonField field;
    const char* name;
    void (S::*op)();
    const char* graph_object;   // the metric's graph object, under which the graph hangs
    const char* graph_parent;
};

// The row's position is the metric number passed to the graph: 0 for eye contact, 1 for volume, 2
// for hesitation, 3 for pace. Moving a row changes which metric its button asks for.
constexpr MetricButton metric_buttons[] = {
    {&S::eye_contact_btn, "eye_contact_btn", &S::eye_contact_progress_fn, "eye_contact_progress", "eye_contact"},
    {&S::volume_btn, "volume_btn", &S::volume_progress_fn, "volume_progress", "volume"},
    {&S::hesitation_btn, "hesitation_btn", &S::hesitation_progress_fn, "hesitation_progress", "hesitation"},
    {&S::pace_btn, "pace_btn", &S::pace_progress_fn, "pace_progress", "pace"},
};

// These rows have no field, because the buttons are bound to the controller but not wired into it.
struct OperationButton {
    const char* parent;
    void (S::*op)();
    const char* name;
};

constexpr OperationButton operation_buttons[] = {
    {"video_play_display", &S::pause_audio, "pause_audio"},
    {"video_play_display", &S::play_audio, "play_audio"},
    {"video_play_display", &S::return_audio, "return_audio"},
    {"video_play_display", &S::delete_speech, "delete_speech"},
    {"notes_group", &S::delete_notes, "delete_notes"},
};

// The one name serves both objects: the award uses it as it stands, and its symbol adds a suffix.
struct AwardRow {
    ObjectField award, symbol;
    const char* name;
};

constexpr AwardRow award_rows[] = {
    {&S::marathoner_award, &S::marathoner_award_symbol, "marathoner_award"},
    {&S::epic_award, &S::epic_award_symbol, "epic_award"},
    {&S::linguist_award, &S::linguist_award_symbol, "linguist_award"},
    {&S::stats_surfer_award, &S::stats_surfer_award_symbol, "stats_surfer_award"},
    {&S::pro_trainer_award, &S::pro_trainer_award_symbol, "pro_trainer_award"},
    {&S::analyse_award, &S::analyse_award_symbol, "analyse_award"},
};

// The graph's pieces: hidden templates that the graph copies, each built by its recipe.
engine::Object& line_segment(engine::Runtime& rt, engine::Object* parent) {
    engine::Object& o = rt.create("linerenderer", parent);
    o.add<engine::LineRenderer>();
    return o;
}
engine::Object& moving_point(engine::Runtime& rt, engine::Object* parent) {
    engine::Object& o = rt.create("pointer", parent);
    o.add<engine::Renderer>();
    return o;
}
engine::Object& point_marker(engine::Runtime& rt, engine::Object* parent) {
    engine::Object& o = rt.create("pointerRed", parent);
    o.add<engine::Renderer>().material->color = engine::Color::red();
    return o;
}
engine::Object& graph_holder(engine::Runtime& rt, engine::Object* parent) { return rt.create("HolderPrefb", parent); }
engine::Object& axis_number(engine::Runtime& rt, engine::Object* parent) {
    engine::Object& o = rt.create("xLineNumber", parent);
    o.add<engine::Text>();
    return o;
}

// The recipe is a plain function pointer, so it can sit in a constexpr table and also be stored on
// the object it built.
struct Template {
    engine::Ref<engine::Object> LineGraphManager::*field;
    engine::Object& (*recipe)(engine::Runtime&, engine::Object*);
};

constexpr Template templates[] = {
    {&LineGraphManager::linerenderer, line_segment}, {&LineGraphManager::pointer, moving_point},
    {&LineGraphManager::pointerRed, point_marker},   {&LineGraphManager::HolderPrefb, graph_holder},
    {&LineGraphManager::xLineNumber, axis_number},
};

// Keeps references to the builder and the controller, so it must not outlive either of them.
class Layout {
public:
    Layout(engine::SceneBuilder& s, app_data_stats& stats) : s_(s), stats_(stats) {}

    void build() {
        for (const Group& g : groups) {
            // find_group turns the name into a field, and the field gives the object wired by an
            // earlier pass of this loop. A null name places the group directly in the room.
            engine::Object* parent = g.parent ? (stats_.*find_group(g.parent)).get() : nullptr;
            engine::Object& o = s_.object(g.name, parent);
            o.set_active(g.shown);
            s_.wire(stats_, stats_.*g.field, g.name, o);
        }
        for (const TabButton& b : tab_buttons) s_.wire(stats_, stats_.*b.field, b.name, button(b.name, nullptr, b.op));
        graph();
        for (const OperationButton& b : operation_buttons) button(b.name, &*(stats_.*find_group(b.parent)), b.op);
        recordings();
        awards();
        // The picker goes under pres_slides, so it is shown and hidden together with that group.
        auto& picker = slide_picker(s_, *stats_.pres_slides);
        // The picker's fields are filled by the time slide_picker returns, so they can be copied
        // here. The loop below runs over stats_.pres, which must therefore have no more than five
        // entries.
        const engine::Ref<engine::Button> decks[] = {picker.pres1_but, picker.pres2_but, picker.pres3_but,
                                                     picker.pres4_but, picker.pres5_but};
        for (std::size_t i = 0; i < stats_.pres.size(); ++i) s_.wire(stats_, stats_.pres, "pres", i, decks[i]);
    }

private:
    // Compares the text of the names, since equal literals need not share an address. An unknown
    // name gives a null member pointer, which callers dereference unchecked, so each parent and
    // graph_object in the tables must match a group's name exactly.
    static ObjectField find_group(const char* name) {
        for (const Group& g : groups)
            if (std::string_view(g.name) == name) return g.field;
        return nullptr;
    }

    // Buttons made here call the controller and start in its unselected colour. A null parent
    // places the button directly in the room.
    engine::Button& button(const std::string& name, engine::Object* parent, void (S::*op)()) {
        auto& b = s_.object(name, parent).add<engine::Button>();
        b.colors.normal = app_data_stats::unselected_colour;
        b.bind(stats_, op);
        return b;
    }

    void graph() {
        engine::Object& progress = *stats_.progress_group;
        auto& graph = s_.object("LineGraphManager", &progress).add<LineGraphManager>();
        s_.wire(stats_, stats_.LineGraphManager, "LineGraphManager", graph);
        s_.wire(graph, graph.origin, "origin", s_.object("origin", &progress));
        graph.bluemat = std::make_shared<engine::Material>(engine::Material{"bluemat", {0, 0.4f, 1, 1}});
        s_.wire(graph, graph.total_vr_time_txt, "total_vr_time_txt",
                s_.object("total_vr_time_txt", &*stats_.time_in_vr).add<engine::Text>());
        // Switching off the holder keeps the templates out of sight without changing the active
        // flag of any single one.
        engine::Object& kept = s_.object("graph_templates");
        kept.set_active(false);
        for (const Template& t : templates) {
            engine::Object& o = t.recipe(s_.runtime(), &kept);
            o.set_recipe(t.recipe);
            // The table holds no name, so the one given by the recipe is used: the first row is
            // wired as "linerenderer".
            s_.wire(graph, graph.*t.field, o.name(), o);
        }
        for (int m = 0; m < static_cast<int>(std::size(metric_buttons)); ++m) {
            const MetricButton& row = metric_buttons[m];
            engine::Button& b = button(row.name, &progress, row.op);
            // A second binding on a button that button() has already bound to the controller, so a
            // press reaches both. Dropping it would switch the displayed group without asking the
            // graph for metric m.
            b.bind(graph, &LineGraphManager::get_user_data_server, m);
            s_.wire(stats_, stats_.*row.field, row.name, b);
            // Adds the object that the metric's graph hangs under, for example eye_contact inside
            // eye_contact_progress. It is not wired to a field, so its name and its place in the
            // tree are what identify it.
            s_.object(row.graph_parent, &*(stats_.*find_group(row.graph_object)));
        }
    }

    void recordings() {
        engine::Object& list = *stats_.voice_recording;
        // Row numbers start at 0 and run through everything: row 0 is rec_button0 with voice_name0
        // and voice_time0, fills entry 0 of each controller array and passes 0 to play_speech.
        for (int i = 0; i < app_data_stats::numb_voice_buttons; ++i) {
            const std::string n = std::to_string(i);
            engine::Object& row = s_.object("rec_button" + n, &list);
            auto& b = row.add<engine::Button>();
            b.bind(stats_, &S::play_speech, i);
            // The rows carry no pointer sign, and no hovered button is handed to them.
            auto& interact = row.add<app::ButtonInteract>();
            s_.wire(interact, interact.pointer_rotate, "pointer_rotate", nullptr, engine::Wiring::optional);
            s_.wire(interact, interact.currentHover, "currentHover", nullptr, engine::Wiring::optional);
            s_.wire(stats_, stats_.rec_button_interact, "rec_button_interact", i, interact);
            s_.wire(stats_, stats_.rec_button, "rec_button", i, b);
            s_.wire(stats_, stats_.voice_name, "voice_name", i, s_.object("voice_name" + n, &row).add<engine::Text>());
            s_.wire(stats_, stats_.voice_time, "voice_time", i, s_.object("voice_time" + n, &row).add<engine::Text>());
        }
        // The audio source and the time displays hang under the player group, which starts hidden,
        // so they come up together with it.
        engine::Object& player = *stats_.video_play_display;
        s_.wire(stats_, stats_.audiosource_voice, "audiosource_voice",
                s_.object("audiosource_voice", &player).add<engine::AudioSource>());
        s_.wire(stats_, stats_.audio_time_market, "audio_time_market", s_.object("audio_time_market", &player));
        s_.wire(stats_, stats_.audio_time_left, "audio_time_left",
                s_.object("audio_time_left", &player).add<engine::Text>());
    }

    void awards() {
        // One texture, identified by its name alone, is handed to the controller. The symbols
        // below get a bare Renderer and no texture at this point.
        auto tick = std::make_shared<engine::Texture>();
        tick->name = "tick_symbol";
        stats_.tick_symbol = tick;
        for (const AwardRow& a : award_rows) {
            engine::Object& award = s_.object(a.name, &*stats_.awards_group);
            award.add<engine::Renderer>().material->color = award_unearned;
            s_.wire(stats_, stats_.*a.award, a.name, award);
            // marathoner_award gives marathoner_award_symbol, placed under the award so that it
            // follows the award's visibility.
            engine::Object& symbol = s_.object(std::string(a.name) + "_symbol", &award);
            symbol.add<engine::Renderer>();
            s_.wire(stats_, stats_.*a.symbol, symbol.name(), symbol);
        }
    }

    engine::SceneBuilder& s_;
    app_data_stats& stats_;
};

}  // namespace

void stats_room(engine::SceneBuilder& s) {
    auto& stats = s.object("app_data_stats").add<app_data_stats>();
    // The controller must exist first, as Layout only borrows it. The temporary is gone at the end
    // of this statement; what it built stays in the scene.
    Layout(s, stats).build();
}

}  // namespace kits
