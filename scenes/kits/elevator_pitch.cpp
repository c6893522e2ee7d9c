/*
 * Sets up two versions of the elevator pitch that differ in the component and its name; one shared
 * function gives them their panels, buttons and eye-contact pointer. The lesson does not touch the
 * room's speech components directly but receives a set of small functions that call them. Those
 * components are looked up by name while the scene is built, so they must be placed first.
 */
#include "scenes/kits/elevator_pitch.h"

#include <string>

#include "platform/ui.h"
#include "scenarios/business/elevator_pitch.h"
#include "scenes/kits/videos.h"
#include "speech/eye_contact_with_pointer.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "speech/room_stats/room_stats.h"

namespace kits {
namespace {

using business::elevator_pitch;

// Sets the number of ride buttons. The panel's text lists three rides, 23, 46 and 77 floors, and
// has to change along with it.
constexpr int ride_choices = 3;

// An object that is not in the scene gives a null reference instead of an error, so a room without
// that part can still be built.
template <class T>
engine::Ref<T> scene_part(engine::SceneBuilder& s, const char* name) {
    engine::Object* o = s.runtime().find(name);
    return o ? o->get<T>() : nullptr;
}

// Each operation reaches its component only while that is there.
business::RoomSpeech room_speech(engine::SceneBuilder& s, engine::Ref<speech::eye_contact_with_pointer> pointer) {
    // Looked up once, here: a speech panel placed later would not be found by these functions. The
    // references are captured by value because the functions outlive this call. Without
    // room_stats, `speaking` answers false and the other operations on it do nothing.
    auto stats = scene_part<speech::room_stats_cs>(s, "room_stats");
    auto widget = scene_part<speech::MicrophoneWidget>(s, speech::mic_widget_name);
    return {
        .speaking = [stats] { return stats && stats->speaking(); },
        .stop_stats_record = [stats] { if (stats) stats->stop_stats_record(); },
        .stop_recording = [widget] { if (widget) widget->stop_recording(); },
        .eye_contact_precentage = [stats] { if (stats) stats->eye_contact_precentage(); },
        .end_analysis = [pointer] { if (pointer) pointer->end_analysis(); },
    };
}

// Takes the base class, so the panels and bindings are the same for both lessons.
void place(engine::SceneBuilder& s, elevator_pitch& lesson) {
    engine::Object& speeds = hidden(s.object("intro_scene_speeds"));
    speeds.add<engine::Text>().set_text("How long is your ride? Choose 23, 46 or 77 floors.");
    s.wire(lesson, lesson.intro_scene_speeds, "intro_scene_speeds", speeds);
    // The number is bound to the button as well as put in its name: elev_speed_fn_2 calls
    // elev_speed_fn(2). Counting starts at 1, not 0.
    for (int choice = 1; choice <= ride_choices; ++choice)
        button(s, "elev_speed_fn_" + std::to_string(choice), &speeds).bind(lesson, &elevator_pitch::elev_speed_fn, choice);

    engine::Object& intro = hidden(s.object("intro_scene"));
    intro.add<engine::Text>().set_text(
        "Pitch yourself to your fellow passenger before the lift arrives. Press Begin, then start speaking.");
    s.wire(lesson, lesson.intro_scene, "intro_scene", intro);
    button(s, "begin_scene", &intro).bind(lesson, &elevator_pitch::begin_scene);

    // Made here and handed over directly, while the other two speech parts belong to the room and
    // are searched for.
    auto& pointer = s.object("eye_contact_with_pointer").add<speech::eye_contact_with_pointer>();
    lesson.room_speech = room_speech(s, pointer);
}

}  // namespace

void sales_elevator_pitch(engine::SceneBuilder& s) { place(s, s.object("course_sal_elev").add<business::course_sal_elev>()); }

void lift_elevator_pitch(engine::SceneBuilder& s) { place(s, s.object("course_sal_elev2").add<business::course_sal_elev2>()); }

}  // namespace kits
