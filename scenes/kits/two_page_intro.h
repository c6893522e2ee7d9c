// The two intro pages of a lesson that only introduces an exercise (presentation::TwoPageIntro).
#pragma once

#include "platform/scene.h"
#include "scenarios/presentation/two_page_intro.h"

namespace kits {

struct IntroPages {
    const char* first;
    const char* second;
};

// canvas_start / next_sentence, canvas_start2 / next_sentence, both hidden, wired to `lesson`.
void two_page_intro_panels(engine::SceneBuilder& s, presentation::TwoPageIntro& lesson, IntroPages pages);

// The lesson L on the object `lesson_name` with its two pages; it shows the first when the scene
// begins where it opens.
template <class L>
void two_page_intro(engine::SceneBuilder& s, const char* lesson_name, IntroPages pages) {
    two_page_intro_panels(s, s.object(lesson_name).add<L>(), pages);
}

}  // namespace kits
