/*
 * Builds both intro pages from one table, so that they get the same parts: a hidden canvas with
 * its text, a wired lesson field and a button.
 */
#include "scenes/kits/two_page_intro.h"

#include "platform/ui.h"
#include "scenes/kits/videos.h"

namespace kits {

void two_page_intro_panels(engine::SceneBuilder& s, presentation::TwoPageIntro& lesson, IntroPages pages) {
    using L = presentation::TwoPageIntro;
    const struct {
        engine::Ref<engine::Object> L::*field;
        const char* name;
        const char* text;
    } rows[] = {{&L::canvas_start, "canvas_start", pages.first}, {&L::canvas_start2, "canvas_start2", pages.second}};
    for (const auto& row : rows) {
        engine::Object& page = hidden(s.object(row.name));
        page.add<engine::Canvas>();
        page.add<engine::Text>().set_text(row.text);
        s.wire(lesson, lesson.*row.field, row.name, page);
        // Both buttons call the same method without an argument, so the click does not say which
        // page it came from.
        button(s, "next_sentence", &page).bind(lesson, &L::next_sentence);
    }
}

}  // namespace kits
