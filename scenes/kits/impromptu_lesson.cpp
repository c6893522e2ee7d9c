/*
 * Builds the two impromptu speaking lessons, which share one template for their common objects:
 * the slide holder, the timer, the slide count, and the intro and finish panels. The template
 * binds the buttons to ImpromptuRun methods, so it works for either lesson class. Each public
 * function then adds what differs: one supplies five decks with an intro picture for each, the
 * other a single deck, one main picture and an ambient sound.
 */
#include "scenes/kits/impromptu_lesson.h"

#include <memory>
#include <string>

#include "app/bundles/load_asset_bundle.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/presentation/course_impromptu.h"
#include "scenarios/presentation/course_impromptu_n.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using presentation::ImpromptuRun;
using presentation::Slide;

// By deck, in the order of presentation::ImpromptuDeck.
constexpr const char* intro_picture_names[] = {"impromptu_pub", "impromptu_eng", "impromptu_pbs", "impromptu_sal",
                                               "impromptu_anx"};

// Makes a texture described only by its name and a 16 by 9 size; the shared pointer lets several
// holders use it, and const keeps them from changing it.
Slide picture(const char* name) {
    return std::make_shared<const engine::Texture>(engine::Texture{.name = name, .width = 16, .height = 9});
}

// The objects every impromptu room shows, wired to its lesson.
template <class L>
L& place(engine::SceneBuilder& s, const char* lesson_name) {
    auto& lesson = s.object(lesson_name).add<L>();
    engine::Object& holder = s.object("slide_holder");
    holder.add<engine::Renderer>();
    s.wire(lesson, lesson.slide_holder, "slide_holder", holder);
    // ImpromptuRun is named outright because the method belongs to it and not to the concrete
    // lesson class L.
    button(s, "reset_time_start", &holder).bind<ImpromptuRun>(lesson, &ImpromptuRun::reset_time_start);

    auto& timer = hidden(s.object("timer")).add<engine::Text>();
    s.wire(lesson, lesson.timer, "timer", timer);
    // The count is a child of this frame and is not hidden itself, so the frame's state governs
    // both.
    engine::Object& frame = hidden(s.object("slides_left"));
    s.wire(lesson, lesson.slides_left, "slides_left", frame);
    auto& count = s.object("slide_count", &frame).add<engine::Text>();
    s.wire(lesson, lesson.slide_count, "slide_count", count);

    engine::Object& intro = s.object("canvas_intro");
    intro.add<engine::Canvas>();
    intro.add<engine::Text>().set_text(
        "Impromptu speaking: a topic appears on the screen. Talk about it until the countdown ends, then the next "
        "topic follows.");
    s.wire(lesson, lesson.canvas_intro, "canvas_intro", intro);
    button(s, "begin_impromptu", &intro).bind<ImpromptuRun>(lesson, &ImpromptuRun::begin_impromptu);

    engine::Object& finish = hidden(s.object("canvas_finish"));
    finish.add<engine::Text>().set_text("Well done: you have spoken on every topic of this run.");
    s.wire(lesson, lesson.canvas_finish, "canvas_finish", finish);
    // The finish panel offers another run, which goes on through the same shuffled deck.
    engine::Button& again = button(s, "begin_impromptu", &finish);
    // Hides the finish panel when another run is chosen. The Ref is checked at the click, so a
    // panel that no longer exists is passed over.
    again.add_listener([panel = engine::Ref<engine::Object>(finish)] {
        if (auto* shown = panel.get()) shown->set_active(false);
    });
    again.bind<ImpromptuRun>(lesson, &ImpromptuRun::begin_impromptu);
    return lesson;
}

}  // namespace

void impromptu_lesson(engine::SceneBuilder& s) {
    auto& lesson = place<presentation::course_impromptu>(s, "course_impromptu");
    auto& shared = app::load_asset_bundle::arrays(s.runtime());
    // The position is the deck number and has to agree with intro_picture_names. The fifth deck
    // takes no slides from the bundle and starts empty.
    lesson.shared_slides = {shared.slides_p, shared.slides_e, shared.slides_s, shared.slides_sal, {}};
    // Reads one name per deck, so the name table needs at least impromptu_deck_count entries.
    for (std::size_t d = 0; d < presentation::impromptu_deck_count; ++d)
        lesson.intro_pictures[d] = picture(intro_picture_names[d]);
}

// Here there is one deck and one main texture, so no index by deck is needed.
void networking_impromptu_lesson(engine::SceneBuilder& s) {
    auto& lesson = place<presentation::course_impromptu_n>(s, "course_impromptu_n");
    lesson.shared_slides = app::load_asset_bundle::arrays(s.runtime()).slides_n;
    lesson.main_texture = picture("impromptu_net");
    // The sound object starts hidden, and the lesson is wired to the object, not to its
    // AudioSource.
    engine::Object& ambience = hidden(s.object("ambient_sound"));
    ambience.add<engine::AudioSource>();
    s.wire(lesson, lesson.ambient_sound, "ambient_sound", ambience);
}

}  // namespace kits
