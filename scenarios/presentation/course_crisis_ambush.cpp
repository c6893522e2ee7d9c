/*
 * Runs the ambush as a chain of timed routines joined by a per-frame fade. load_assets() resolves
 * the objects and starts fade_out_sphere(), which swaps the rooms after the lift time and sets
 * fade_in. frame() then lowers alpha until the sphere is clear and starts questions_avatars(),
 * which walks turns() and ends with the exit panel.
 */
#include "scenarios/presentation/course_crisis_ambush.h"

#include <algorithm>
#include <string>

#include "course/lesson/lesson.h"
#include "course/lesson/references.h"
#include "platform/animation.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace presentation {
namespace {

constexpr const char* mouth_state = "lip_sync_anim";
constexpr int mouth_layer = 1;

}  // namespace

engine::Routine course_crisis_ambush::load_assets() {
    co_await lesson::wait_for_anchor(*this, "env_amb");
    env_elev = runtime().find("env_elev");
    env_amb = runtime().find("env_amb");
    avatars = runtime().find("avatars");
    sphere_fade = runtime().find("Sphere_fade");
    const engine::Resources* resources = engine::find_resources(runtime());
    for (const Reporter& r : reporters()) {
        engine::Object* reporter = runtime().find(r.name);
        if (r.body) this->*r.body = reporter;
        // The voice sits on the head bone, so the path is the reporter's name plus head_bone_path.
        // If the bone is missing the voice stays null, and the turn later passes in silence with
        // its waits kept.
        engine::Object* head = avatars ? avatars->child(std::string(r.name) + head_bone_path) : nullptr;
        this->*r.voice = head ? head->get<engine::AudioSource>() : nullptr;
        if (auto* voice = (this->*r.voice).get(); voice && resources) voice->set_clip(resources->audio_clip(r.clip));
    }
    lesson::set_shown(env_amb, false);
    start(fade_out_sphere());
    // Drawn after the fade routine is started, yet in time: the first pause is read only after the
    // 17 s in the lift.
    for (float& pause : rand_times) pause = random().range(pause_min, pause_max);
}

engine::Routine course_crisis_ambush::fade_out_sphere() {
    co_await engine::seconds(lift_seconds);
    lesson::set_shown(env_elev, false);
    lesson::set_shown(env_amb, true);
    fade_in = 1;
}

// `alpha` is kept after a fade: a later request finds the sphere clear and starts the
// questions again at once.
void course_crisis_ambush::frame() {
    if (fade_in != 1) return;
    // At 0.8 a second a full fade takes 1.25 s. The clamp makes alpha land on exactly 0, which the
    // comparison below relies on.
    alpha = std::clamp(alpha - fadeSpeed * time().delta, 0.0f, 1.0f);
    if (engine::Object* sphere = sphere_fade.get())
        if (auto* renderer = sphere->get<engine::Renderer>()) renderer->material->color.a = alpha;
    if (alpha != 0) return;
    // Cleared before the questions start, so one request starts them once.
    fade_in = 0;
    lesson::set_shown(sphere_fade, false);
    start(questions_avatars());
}

// A pause runs from the reporter's mouth, whatever the length of the question.
engine::Routine course_crisis_ambush::questions_avatars() {
    for (const Turn& t : turns()) {
        if (auto* voice = (this->*t.voice).get()) voice->play();
        co_await engine::seconds(t.after_voice);
        if (t.body)
            if (engine::Object* body = (this->*t.body).get())
                if (auto* animator = body->get<engine::Animator>()) animator->play(mouth_state, mouth_layer);
        // A turn without a body ends here, so after_voice is its whole wait.
        if (!t.body) continue;
        co_await engine::seconds(t.pause >= 0 ? rand_times[static_cast<std::size_t>(t.pause)] : t.after_mouth);
    }
    lesson::set_shown(avatars, false);
    lesson::set_shown(canvas_exit, true);
}

}  // namespace presentation
