/*
 * Builds the eye-contact lesson from tables and a few helpers: the panels and their continue
 * buttons come first, then three games, the heatmap and the quiz. Gaze drives the games and the
 * heatmap: entering or leaving a target or cell calls a method of the game or cell behind it. The
 * lesson object is the shared hub, since later steps read back fields that the panel step has
 * wired. The panels must therefore be made before the first game, which borrows the score panel,
 * and before the heatmap, which puts its buttons on the heatmap panel.
 */
#include "scenes/kits/eye_contact_lesson.h"

#include <functional>
#include <string>

#include "app/bundles/load_asset_bundle.h"
#include "scenarios/presentation/course_eye_contact.h"
#include "scenarios/presentation/heatmap_game.h"
#include "scenarios/presentation/heatmap_game2.h"
#include "scenarios/presentation/heatmap_game3.h"
#include "scenes/kits/lesson_parts.h"
#include "scenes/kits/quiz_panel.h"
#include "speech/heatmap_cell.h"
#include "speech/heatmap_display.h"

namespace kits {
namespace {

using L = presentation::course_eye_contact;
using Game1 = presentation::heatmap_game;
using Game2 = presentation::heatmap_game2;
using Game3 = presentation::heatmap_game3;

// Each row gives the lesson's field, the object's name, then an optional text and shown flag. Only
// nav_buttons sets the flag, so it is the one panel here that starts visible.
constexpr LessonPanel<L> panels[] = {
    {&L::nav_buttons, "nav_buttons", nullptr, true},
    {&L::nav_buttons_office, "nav_buttons_office"},
    {&L::nav_finish, "nav_finish"},
    {&L::text_info1, "text_info1", "Eye contact shows your audience that you are confident and that you mean it."},
    {&L::text_info2, "text_info2", "In a large room, give each person roughly three seconds before moving on."},
    {&L::quotes, "quotes", "\"The eyes are the window to the soul.\""},
    {&L::canvas_eye_contact_tips, "canvas_eye_contact_tips",
     "Tips: look at people, not at the walls; move your gaze around the room; hold it for a sentence."},
    {&L::text_game_desc1, "text_game_desc1",
     "Game 1: look at each target until it fades, then move from person to person to earn 500 points."},
    {&L::finish_heatmap_game, "finish_heatmap_game", "Well done: you finished the game."},
    {&L::heatmap_desc, "heatmap_desc", "The heatmap shows where you looked while you played."},
    {&L::heatmap_score_text, "heatmap_score_text", "0 / 500"},
    {&L::heatmap_panel, "heatmap_panel"},
    {&L::text_info3, "text_info3", "In an interview, look longest at the person who asks the question."},
    {&L::text_game_desc2, "text_game_desc2", "Game 2: look at each member of the panel in turn; the one asking needs longer."},
    {&L::text_game_desc3, "text_game_desc3",
     "Game 3: one to one, constant staring earns nothing: look away now and then to earn 700 points."},
    {&L::finish_course, "finish_course", "Well done: you have finished the eye-contact lesson."},
};

// The four buttons share one name and one method; what tells them apart is the panel each belongs
// to.
constexpr LessonNav<L> navs[] = {
    {&L::nav_buttons, "continue_chapter", &L::continue_chapter},
    {&L::nav_buttons_office, "continue_chapter", &L::continue_chapter},
    {&L::nav_finish, "continue_chapter", &L::continue_chapter},
    {&L::heatmap_panel, "continue_chapter", &L::continue_chapter},
};

// Indexed by the number of the big target, so target_big2 calls targetBig_hover3. The game may not
// have more big targets than there are entries here.
constexpr void (Game1::*people_hovers[])() = {&Game1::targetBig_hover1, &Game1::targetBig_hover2,
                                               &Game1::targetBig_hover3, &Game1::targetBig_hover4};

// A hidden target of `game` under its object; its alpha is its state.
template <class Game>
engine::Object& target(engine::SceneBuilder& s, Game& game, const std::string& name, float alpha, void (Game::*enter)()) {
    // Targets are children of their game's object, which lets several games use names such as
    // target0.
    engine::Object& o = hidden(s.object(name, &game.object()));
    // White with the given alpha: the small targets start at 0, fully transparent, and the big
    // ones at 1, fully opaque.
    o.add<engine::Renderer>().material->color = {1, 1, 1, alpha};
    auto& gaze = o.add<engine::GazeTarget>();
    engine::Ref<Game> ref(game);
    // The arrow operator is called by name to get the plain pointer, because the member-pointer
    // operator ->* needs one on its left.
    gaze.on_enter.push_back([ref, enter] { (ref.operator->()->*enter)(); });
    // Leaving is handled alike for each target: the game is told that nothing is looked at, not
    // which target was left.
    gaze.on_exit.push_back([ref] { ref->target_hover_NOT(); });
    return o;
}

// Makes a game's hidden object, wires it to the lesson field passed in, and adds the game script
// to it. The lesson holds the object, while the caller gets the script to fill in.
template <class Game>
Game& game_object(engine::SceneBuilder& s, L& lesson, engine::Ref<engine::Object> L::*field, const char* name) {
    engine::Object& o = hidden(s.object(name));
    s.wire(lesson, lesson.*field, name, o);
    return o.add<Game>();
}

void first_game(engine::SceneBuilder& s, L& lesson) {
    auto& game = game_object<Game1>(s, lesson, &L::heatmap_game1, "heatmap_game1");
    // Six small targets, target0 to target5, share one hover method, unlike the big ones below,
    // which each have their own.
    for (std::size_t i = 0; i < 6; ++i)
        s.wire(game, game.target, "target", i, target(s, game, "target" + std::to_string(i), 0, &Game1::target_hover));
    for (std::size_t i = 0; i < game.target_big.size(); ++i)
        s.wire(game, game.target_big, "target_big", i, target(s, game, "target_big" + std::to_string(i), 1, people_hovers[i]));
    // This game has no score text of its own: it uses the lesson's heatmap_score_text, both as an
    // object and as its Text. That field must already be wired, and the panel must carry a Text.
    s.wire(game, game.stage2_score_obj, "stage2_score_obj", lesson.heatmap_score_text);
    s.wire(game, game.stage2_score, "stage2_score", lesson.heatmap_score_text->get<engine::Text>());
}

// Has small targets only, as many as the game's own array holds, and wires no score display.
void second_game(engine::SceneBuilder& s, L& lesson) {
    auto& game = game_object<Game2>(s, lesson, &L::heatmap_game2, "heatmap_game2");
    for (std::size_t i = 0; i < game.target.size(); ++i)
        s.wire(game, game.target, "target", i, target(s, game, "target" + std::to_string(i), 0, &Game2::target_hover));
}

// One big target, opaque from the start, and a score text that lives under the game's object,
// unlike the first game's, which is a panel of the lesson.
void third_game(engine::SceneBuilder& s, L& lesson) {
    auto& game = game_object<Game3>(s, lesson, &L::heatmap_game3, "heatmap_game3");
    s.wire(game, game.target_big, "target_big", 0, target(s, game, "target_big0", 1, &Game3::targetBig_hover1));
    engine::Object& score = hidden(s.object("stage2_score_obj", &game.object()));
    s.wire(game, game.stage2_score_obj, "stage2_score_obj", score);
    s.wire(game, game.stage2_score, "stage2_score", score.add<engine::Text>());
    // Goes through the field wired just above, so it has to follow that wiring.
    game.stage2_score->set_text("0 / 700");
}

// The grid stands in the hall from the start, gathering where the gaze rests; its cells are drawn
// only when the panel finishes the heatmap.
void heatmap(engine::SceneBuilder& s, L& lesson) {
    engine::Object& grid = s.object("heatmap");
    // Cells are named from 1, not 0, and the last name equals heatmap_cells, so the bound is
    // inclusive.
    for (int n = 1; n <= speech::heatmap_cells; ++n) {
        engine::Object& cell = s.object(std::to_string(n), &grid);
        auto& weight = cell.add<speech::heatmap_v2>();
        auto& renderer = cell.add<engine::Renderer>();
        renderer.material->color = {1, 0.2f, 0, 0};
        // The cell is doubly invisible at first, with alpha 0 and its renderer off, yet its gaze
        // target is still set up to record looks.
        renderer.set_enabled(false);
        auto& gaze = cell.add<engine::GazeTarget>();
        engine::Ref<speech::heatmap_v2> ref(weight);
        gaze.on_enter.push_back([ref] { ref->MyPointerEnter(); });
        gaze.on_exit.push_back([ref] { ref->MyPointerLeave(); });
    }
    engine::Object* panel = lesson.heatmap_panel.get();
    // The display script sits on the panel, not on the grid, and reaches the cells through its
    // heatmap reference.
    auto& display = panel->add<speech::display_heatmap>();
    s.wire(display, display.heatmap, "heatmap", grid);
    engine::Button& finish = button(s, "button_finish", panel);
    finish.bind(display, &speech::display_heatmap::finish_heat_map);
    s.wire(display, display.button_finish, "button_finish", finish.object());
    engine::Button& close = button(s, "button_close", panel);
    close.bind(display, &speech::display_heatmap::close_heatmap);
    // Close starts hidden while finish does not, so the panel first offers only the finishing
    // step. The display holds both button objects.
    s.wire(display, display.button_close, "button_close", hidden(close.object()));
}

}  // namespace

void eye_contact_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_eye_contact").add<L>();
    lesson.shared_voice_over = app::load_asset_bundle::arrays(s.runtime()).voice_over;
    s.wire(lesson, lesson.voice_over, "voice_over", s.object("voice_over").add<engine::AudioSource>());
    // Fills the lesson's panel fields, which the buttons, the first game and the heatmap below
    // depend on; keep it ahead of them.
    lesson_panels<L>(s, lesson, panels);
    lesson_navs<L>(s, lesson, navs);
    first_game(s, lesson);
    second_game(s, lesson);
    third_game(s, lesson);
    heatmap(s, lesson);
    quiz_panel(s, lesson, 5);
}

}  // namespace kits
