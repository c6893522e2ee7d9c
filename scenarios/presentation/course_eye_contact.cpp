/*
 * Gathers the lesson's environments and narration clips once the open office exists, then starts
 * the steps and tests the current game's goal in each frame. The step table sets temp_var2 to a
 * game's number as that game appears and back to 0 in the step after it, and goal_reached() uses
 * the number to choose which game to ask. A goal that is met moves the lesson on through next(),
 * the same call that ends loading.
 */
#include "scenarios/presentation/course_eye_contact.h"

#include "course/lesson/references.h"
#include "scenarios/presentation/heatmap_game.h"
#include "scenarios/presentation/heatmap_game2.h"
#include "scenarios/presentation/heatmap_game3.h"

namespace presentation {
namespace {

// The scores must pass their goals, so exactly 500 in the first game is not enough, while the
// second game must stand at exactly four passes.
constexpr int game1_goal = 500, game2_passes = 4, game3_goal = 700;

template <class Game>
const Game* game_on(const engine::Ref<engine::Object>& o) {
    // An empty reference and an object without the component both give null, which goal_reached()
    // takes as a goal not yet met.
    const auto* object = o.get();
    return object ? object->get<Game>() : nullptr;
}

}  // namespace

course_eye_contact::course_eye_contact() : QuizLesson(step_table(), "continue_chapter", quiz_data()) {}

engine::Routine course_eye_contact::finish_load_room() {
    co_await wait_for_anchor("env_open_office");
    env_bedroom = runtime().find("env_open_office");
    env_conf = runtime().find("env_conf");
    env_conf_grey = runtime().find("env_grey_conf");
    env_interview = runtime().find("env_interview");
    env_office = runtime().find("office");
    sphere_fade = runtime().find("Sphere_fade");
    avatar = runtime().find("avatar_small_office");
    lesson::set_shown(env_bedroom, true);
    for (auto* hidden : {&env_conf, &env_conf_grey, &env_interview, &env_office, &sphere_fade, &avatar})
        lesson::set_shown(*hidden, false);
    // Nine slots, for the clip numbers 0 to 8 that the step table narrates.
    voice_over_num.resize(9);
    copy_shared(shared_voice_over, voice_over_num);
    next();
}

// The games are polled before the fade, so that a goal reached ends its game's step once.
void course_eye_contact::frame() {
    if (goal_reached()) next();
    Lesson::frame();
}

bool course_eye_contact::goal_reached() const {
    switch (temp_var2) {
    case 1: {
        const auto* game = game_on<heatmap_game>(heatmap_game1);
        return game && game->score_num > game1_goal;
    }
    case 2: {
        const auto* game = game_on<presentation::heatmap_game2>(heatmap_game2);
        return game && game->count_times_through == game2_passes;
    }
    case 3: {
        const auto* game = game_on<presentation::heatmap_game3>(heatmap_game3);
        return game && game->score_num > game3_goal;
    }
    default: return false;
    }
}

void course_eye_contact::place_nav_in_office() {
    if (auto* nav = nav_buttons.get()) {
        nav->transform().set_position({0, -2, 2.5f});
        nav->transform().set_local_scale({0.22f, 0.22f, 0.22f});
    }
}

}  // namespace presentation
