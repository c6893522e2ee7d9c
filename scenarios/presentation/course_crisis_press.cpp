/*
 * Drives the press rooms from the active scene's Room entry: load_assets() runs its at_load step,
 * and close_intro() runs at_close, brings in the people and sets audio_trigger, on which frame()
 * lowers the ambience. Statements are paged through statement_num. start_questions_btn_pressed()
 * then starts avatar_questions(), which draws from the clip groups that load_assets() filled.
 */
#include "scenarios/presentation/course_crisis_press.h"

#include <algorithm>
#include <string>

#include "course/lesson/references.h"

namespace presentation {
namespace {

constexpr const char* anchor_name = "standing_idle";
constexpr std::array<const char*, 3> people_names = {"cameras", "standing_idle", "sit_chair"};

}  // namespace

course_crisis_press::course_crisis_press() : QuestionLesson(step_table()) {}

void course_crisis_press::begin() {
    // Bound here because the source reference is set in the scene, after construction.
    questions.voice = lesson::QuestionVoice(audio_questions_source);
    start(load_assets());
}

const course_crisis_press::Room* course_crisis_press::active_room() const {
    const std::string_view active = scenes().active_name();
    const std::span<const Room> all = rooms();
    const auto found = std::ranges::find(all, active, &Room::scene);
    // Null for a scene without an entry; both callers then skip the room's step and carry on.
    return found == all.end() ? nullptr : &*found;
}

engine::Routine course_crisis_press::load_assets() {
    co_await wait_for_anchor(anchor_name);
    for (std::size_t i = 0; i < people_names.size(); ++i) {
        people_group[i] = runtime().find(people_names[i]);
        lesson::set_shown(people_group[i], false);
    }
    if (const Room* room = active_room()) run(room->at_load);
    for (std::size_t g = 0; g < question_groups().size(); ++g) {
        auto& group = this->*question_groups()[g];
        for (std::size_t i = 0; i < group.size(); ++i) {
            // Four clips a journalist: g = 2 and i = 3 give slot 11. Slots beyond the supplied
            // clips become null.
            const std::size_t slot = 4 * g + i;
            group[i] = slot < cris_conf_q.size() ? cris_conf_q[slot] : nullptr;
        }
    }
}

void course_crisis_press::close_intro() {
    if (const Room* room = active_room()) run(room->at_close);
    for (const auto& group : people_group) lesson::set_shown(group, true);
    audio_trigger = 1;
}

// The ambience falls by a constant rate from whatever volume it has, and the fade ends in the
// first frame that finds it at the floor or below.
void course_crisis_press::frame() {
    // Comes before the early return, so the lesson's own frame work goes on when no fade is
    // running.
    Lesson::frame();
    if (audio_trigger != 1) return;
    auto* ambience = audio_source_conf.get();
    // From volume 1 the fade to 0.1 takes 3.6 s.
    if (ambience && ambience->volume > fade_floor)
        ambience->volume -= fade_per_second * time().delta;
    else
        audio_trigger = 0;
}

void course_crisis_press::next_statement() {
    const int s = statement_num++;
    const auto steps = statement_steps();
    // s is the statement being left and s + 1 its row. Leaving 0 runs row 1, which shows statement
    // 1; leaving 2 finds no row, and the clamp below brings 3 back to 2.
    if (s >= -1 && s + 1 < static_cast<int>(steps.size())) run(steps[static_cast<std::size_t>(s + 1)]);
    statement_num = std::clamp(statement_num, 0, static_cast<int>(txt_statement.size()) - 1);
}

void course_crisis_press::previous_statement() {
    // Two back and one forward: from 2 it leaves 0 and shows statement 1. From 0 it gives -2,
    // which runs nothing and is clamped back to 0.
    statement_num -= 2;
    next_statement();
}

void course_crisis_press::start_questions_btn_pressed() {
    lesson::set_shown(crisis_statement, false);
    start(avatar_questions());
}

// The waits run whether a journalist is still speaking or not.
engine::Routine course_crisis_press::avatar_questions() {
    for (std::size_t j = 0; j < avatar_question.size(); ++j) {
        // The journalists' turns come 2, 22, 42, 62 and 82 s after the button. A missing source
        // still uses up its turn.
        co_await engine::seconds(j == 0 ? first_journalist_seconds : between_journalists_seconds);
        const auto& group = this->*question_groups()[j];
        const engine::ClipPtr clip = group[static_cast<std::size_t>(random().range(0, static_cast<int>(group.size())))];
        if (auto* journalist = avatar_question[j].get()) {
            journalist->set_clip(clip);
            journalist->play();
        }
    }
}

engine::Routine course_crisis_press_setup::load_assets() {
    co_await lesson::wait_for_anchor(*this, "cca_press_conf_setup");
    if (engine::Object* narration = runtime().find("narrative_crisis_conf"))
        if (auto* source = narration->get<engine::AudioSource>()) source->play();
}

}  // namespace presentation
