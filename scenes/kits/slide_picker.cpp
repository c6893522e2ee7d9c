/*
 * Builds the slide picker under a given parent from two tables of member pointers, one for the
 * deck slots and one for the remaining controls. Each row ties a scene object to the pick_pres
 * field that holds it and, for buttons, to the method a press calls, so one loop per table
 * creates, binds and wires. The preview screen comes last because it hangs under an object that
 * the second loop has wired.
 */
#include "scenes/kits/slide_picker.h"

#include <string>

#include "course/slides/slide_deck_viewer.h"
#include "platform/ui.h"

namespace kits {
namespace {

using course::pick_pres;
using P = pick_pres;

// A slot is three things at once: an object, the Button on that same object and a Text on a child
// of it. Each has its own field in the controller.
struct SlotRow {
    engine::Ref<engine::Object> P::*object;
    engine::Ref<engine::Button> P::*button;
    engine::Ref<engine::Text> P::*label;
    const char* object_name;
    const char* button_name;
    const char* label_name;
    void (P::*pick)();
};

constexpr SlotRow slot_rows[] = {
    {&P::pres1_but_obj, &P::pres1_but, &P::pres1, "pres1_but_obj", "pres1_but", "pres1", &P::pick_pres1},
    {&P::pres2_but_obj, &P::pres2_but, &P::pres2, "pres2_but_obj", "pres2_but", "pres2", &P::pick_pres2},
    {&P::pres3_but_obj, &P::pres3_but, &P::pres3, "pres3_but_obj", "pres3_but", "pres3", &P::pick_pres3},
    {&P::pres4_but_obj, &P::pres4_but, &P::pres4, "pres4_but_obj", "pres4_but", "pres4", &P::pick_pres4},
    {&P::pres5_but_obj, &P::pres5_but, &P::pres5, "pres5_but_obj", "pres5_but", "pres5", &P::pick_pres5},
};

// Here the field holds the object itself, not its Button, so notices and buttons can share one
// table.
struct ControlRow {
    engine::Ref<engine::Object> P::*field;
    const char* name;
    bool shown;
    void (P::*press)();   // nullptr: not a button
};

constexpr ControlRow control_rows[] = {
    {&P::next_btn_pres_group, "next_btn_pres_group", false, &P::next_pres_group},
    {&P::previous_btn_pres_group, "previous_btn_pres_group", false, &P::previous_pres_group},
    {&P::no_pres_uploaded, "no_pres_uploaded", false, nullptr},
    {&P::delete_pres, "delete_pres", true, &P::delete_pdf},
    {&P::slides_preview, "slides_preview", false, nullptr},
};

}  // namespace

pick_pres& slide_picker(engine::SceneBuilder& s, engine::Object& parent) {
    auto& picker = s.object("pick_pres", &parent).add<pick_pres>();
    for (const SlotRow& row : slot_rows) {
        engine::Object& o = s.object(row.object_name, &parent);
        auto& button = o.add<engine::Button>();
        button.colors.normal = pick_pres::rest_colour;
        button.bind(picker, row.pick);
        s.wire(picker, picker.*row.object, row.object_name, o);
        s.wire(picker, picker.*row.button, row.button_name, button);
        s.wire(picker, picker.*row.label, row.label_name, s.object(row.label_name, &o).add<engine::Text>());
    }
    for (const ControlRow& row : control_rows) {
        engine::Object& o = s.object(row.name, &parent);
        if (row.press) o.add<engine::Button>().bind(picker, row.press);
        // The delete button is the one control that starts visible.
        o.set_active(row.shown);
        s.wire(picker, picker.*row.field, row.name, o);
    }
    // Reads the field that the slides_preview row has just wired; without that row there would be
    // nothing to dereference.
    engine::Object& preview = *picker.slides_preview;
    engine::Object& screen = s.object("slide_viewer_obj", &preview);
    screen.add<course::SlideDeckViewer>();
    s.wire(picker, picker.slide_viewer_obj, "slide_viewer_obj", screen);
    return picker;
}

}  // namespace kits
