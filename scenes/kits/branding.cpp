/*
 * Puts the client-edition component on the event hub and gives it everything it switches between.
 * Logos and texts are created here on the main canvas, while the client canvases and product logo
 * are borrowed from the course menu and the bundle loader.
 */
#include "scenes/kits/branding.h"

#include "platform/ui.h"

namespace kits {
namespace {

using C = branding::company_script;

struct Logo {
    const char* name;
    engine::Ref<engine::Object> C::*field;
};

// Pairs each object name with the field it fills, so a new logo needs a field in the component and
// one row here.
constexpr Logo client_logos[] = {
    {"hv_logo", &C::hv_logo},           {"olw_logo", &C::olw_logo},       {"olwen_logo", &C::olwen_logo},
    {"dfq_logo", &C::dfq_logo},         {"norvale_logo", &C::norvale_logo}, {"quenby_logo", &C::quenby_logo},
    {"tarrow_logo", &C::tarrow_logo},   {"quintera_logo", &C::quintera_logo},
};

engine::Text& text(engine::SceneBuilder& s, const char* name, engine::Object& parent, const char* content) {
    engine::Text& t = s.object(name, &parent).add<engine::Text>();
    t.set_text(content);
    return t;
}

}  // namespace

branding::company_script& branding(engine::SceneBuilder& s, const BrandingPlaces& places) {
    auto& edition = places.event_hub.add<C>();
    for (const Logo& logo : client_logos) {
        engine::Object& o = s.object(logo.name, &places.main_canvas);
        o.add<engine::Image>();
        o.set_active(false);
        // The member access in logo.field binds tighter than .*, so this picks the edition's field
        // that the row points to.
        s.wire(edition, edition.*logo.field, logo.name, o);
    }
    s.wire(edition, edition.app_title, "app_title", text(s, "app_title", places.main_canvas, "Rostrava"));
    s.wire(edition, edition.company_name, "company_name", text(s, "company_name", places.main_canvas, ""));
    // From here on the references come from the menu and the loader, so both must have their
    // canvases wired before this function runs.
    s.wire(edition, edition.rostrava_logo, "rostrava_logo", places.courses.rostrava_logo);
    s.wire(edition, edition.canvas_main_panel, "canvas_main_panel", places.courses.canvas_main);
    s.wire(edition, edition.canvas_halvorn, "canvas_halvorn", places.courses.canvas_halvorn);
    s.wire(edition, edition.canvas_brevant, "canvas_brevant", places.courses.canvas_brevant);
    s.wire(edition, edition.canvas_jox, "canvas_jox", places.loader.canvas_jox);
    // The two sides use different names: the loader's canvas_edu fills canvas_quenby, and its
    // canvas_qnt fills canvas_quintera below.
    s.wire(edition, edition.canvas_quenby, "canvas_quenby", places.loader.canvas_edu);
    s.wire(edition, edition.canvas_quintera, "canvas_quintera", places.loader.canvas_qnt);
    s.wire(edition, edition.logout_button1, "logout_button1", places.logout_button1);
    return edition;
}

}  // namespace kits
