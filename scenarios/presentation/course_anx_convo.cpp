/*
 * Prepares the avatar hidden behind the intro, then leaves the conversation to the step table,
 * which calls ask_question with indexes 0 to 4.
 */
#include "scenarios/presentation/course_anx_convo.h"

#include <string>

#include "course/lesson/references.h"

namespace presentation {

engine::Routine course_anx_convo::load_avatar() {
    co_await wait_for_anchor(std::string(avatar_name));
    avatar = runtime().find(avatar_name);
    if (auto* o = avatar.get()) lipsync_player = o->get<engine::LipSyncPlayer>();
    lesson::set_shown(avatar, false);
    lesson::set_shown(intro_scene, true);
}

// Without a player or a valid index nothing is spoken, and the step still counts.
void course_anx_convo::ask_question(std::size_t question) {
    if (auto* player = lipsync_player.get(); player && question < avatar_questions.size())
        player->play(avatar_questions[question], question_delay_seconds);
}

}  // namespace presentation
