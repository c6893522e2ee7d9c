/*
 * Prepares the expo scene, starts the narrated introduction and plays the question a step asks
 * for; frame() handles the walking avatar alongside.
 */
#include "scenarios/business/course_rec_ans_int_q.h"

#include "course/lesson/references.h"
#include "scenarios/business/avatar_lines.h"

namespace business {
namespace {

constexpr std::size_t narration_slots = 9;

}  // namespace

course_rec_ans_int_q::course_rec_ans_int_q() : Lesson(step_table(), "next_sentence") {
    // The slots exist from construction on, before load_assets() copies the shared clips into
    // them.
    voice_over_num.resize(narration_slots);
}

engine::Routine course_rec_ans_int_q::load_assets() {
    co_await wait_for_anchor("expo_obj_main");
    if (engine::Object* man = runtime().find("man1_sal_MAIN")) lipsync_script = man->get<engine::LipSyncPlayer>();
    avatar_walking1 = runtime().find("female4_Rigmo_walking");
    avatars = runtime().find("avatars");
    lesson::set_shown(avatar_walking1, false);
    lesson::set_shown(avatars, false);
    lesson::set_shown(canvas_intro, true);
    copy_shared(shared_voice_over, voice_over_num);
    run({lesson::actions::narrate(0, 1)});
}

void course_rec_ans_int_q::play_question(int question) {
    // A number other than 1 plays the second question; without a player the call does nothing.
    if (auto* player = lipsync_script.get()) player->play(question == 1 ? talking_avatar1 : talking_avatar2, 1);
}

void course_rec_ans_int_q::frame() {
    // The override replaces the base version, so the lesson's own frame work has to be called
    // here.
    Lesson::frame();
    walk_off(avatar_walking_trig, avatar_start_time, time().time, avatar_walking1);
}

}  // namespace business
