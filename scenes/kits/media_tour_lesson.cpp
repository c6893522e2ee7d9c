/*
 * Builds the guided tour's objects around one lesson component, which gets its guide from the
 * asset-bundle arrays and its panel, fade sphere and voice source through wired references. The
 * two buttons call back into the same lesson.
 */
#include "scenes/kits/media_tour_lesson.h"

#include "app/bundles/load_asset_bundle.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/presentation/course_media_tour.h"
#include "scenes/kits/videos.h"

namespace kits {

using L = presentation::course_media_tour;

void media_tour_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_media_tour").add<L>();
    lesson.media_tour_guide = app::load_asset_bundle::arrays(s.runtime()).media_tour_guide;

    engine::Object& intro = hidden(s.object("intro_panel"));
    intro.add<engine::Canvas>();
    intro.add<engine::Text>().set_text(
        "A guided tour of the media settings you will practise in: the television studio, the radio studio, the press "
        "conference and the down-the-line studio.");
    s.wire(lesson, lesson.intro_panel, "intro_panel", intro);
    button(s, "start_scene", &intro).bind(lesson, &L::start_scene);
    // Given no parent, unlike start_scene, so it isn't hidden along with the intro panel.
    button(s, "skip_scene").bind(lesson, &L::skip_scene);

    engine::Object& sphere = hidden(s.object("sphere_fade"));
    // Only the alpha is zeroed; the material keeps its own red, green and blue.
    sphere.add<engine::Renderer>().material->color.a = 0;
    s.wire(lesson, lesson.sphere_fade, "sphere_fade", sphere);
    auto& guide = s.object("audio_guide_source").add<engine::AudioSource>();
    s.wire(lesson, lesson.audio_guide_source, "audio_guide_source", guide);
}

}  // namespace kits
