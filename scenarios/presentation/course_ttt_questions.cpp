/*
 * Opens the lesson on its start canvas and, in a routine running beside it, finds the two trainees
 * once their anchor is there. The step table later shows the avatars and asks for lines through
 * the players stored here. Until they are stored, say() finds no player and skips the line.
 */
#include "scenarios/presentation/course_ttt_questions.h"

#include "course/lesson/references.h"

namespace presentation {
namespace {

engine::Ref<engine::LipSyncPlayer> player_on(engine::Runtime& rt, std::string_view name) {
    engine::Object* o = rt.find(name);
    return o ? engine::Ref<engine::LipSyncPlayer>(o->get<engine::LipSyncPlayer>()) : engine::Ref<engine::LipSyncPlayer>();
}

}  // namespace

void course_ttt_questions::begin() {
    lesson::set_shown(canvas_start, true);
    lesson::set_shown(canvas_end, false);
    start(load_trainees());
}

engine::Routine course_ttt_questions::load_trainees() {
    co_await wait_for_anchor("ttt_man1");
    man1_player = player_on(runtime(), "ttt_man1");
    man2_player = player_on(runtime(), "ttt_man2");
    avatars = runtime().find("avatars_ttt_meeting");
    // The trainees stay out of sight until step 2 shows them.
    lesson::set_shown(avatars, false);
}

void course_ttt_questions::man1_opening_line() { man1_says(static_cast<std::size_t>(random().range(0, 2))); }

}  // namespace presentation
