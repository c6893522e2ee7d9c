/*
 * Drives a networking lesson through three locations with one step table. `load_assets` finds the
 * avatars, picks the male conversation and runs the first step; `take_conversation` points the
 * shared members (`people_set`, `lipsync_script`, `lipsync_data` and the quiz) at the current
 * partner. When a location is done, `leave_location` starts a fade, `arrive` changes the
 * surroundings in the dark, and `start_conversation` sets the counter back to repeat the
 * conversation steps.
 */
#include "scenarios/business/networking_lesson.h"

#include <string>

#include "course/lesson/references.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "scenarios/business/found_part.h"

namespace business {
namespace {

constexpr std::string_view male_setting = "networking_male";

// The spheres of a new location start black, so that no earlier answer shows on them.
constexpr engine::Color unanswered{0, 0, 0, 1};

}  // namespace

// A stored 0 or 2 gives male 1, which is saved as 1; the next load reads 1, gives male 2 and saves
// 2, and so on.
Talk male_after(int stored) { return stored == 1 ? Talk::male2 : Talk::male1; }

networking_lesson::networking_lesson(std::string_view anchor, std::span<const lesson::MemoryQuizData, 4> quizzes)
    : MemoryQuizLesson(step_table(), "next_sentence", quizzes[0]), anchor_(anchor), quizzes_(quizzes) {
    fade_step = 1;
    fade_per_second = true;
}

engine::Routine networking_lesson::load_assets() {
    co_await wait_for_anchor(std::string(anchor_));
    find_environment();
    engine::Runtime& rt = runtime();
    people_set1 = rt.find("people_network1");
    people_set2 = rt.find("people_network2");
    people_set3 = rt.find("people_network3");
    lipsync_script1 = found_part<engine::LipSyncPlayer>(rt, "man1_MAIN");
    lipsync_script2 = found_part<engine::LipSyncPlayer>(rt, "woman1_MAIN");
    lipsync_script3 = found_part<engine::LipSyncPlayer>(rt, "woman2_MAIN");
    // Hidden only after the players above are looked up, since `found_part` finds parts of shown
    // objects.
    for (auto* group : {&people_set1, &people_set2, &people_set3})
        if (auto* o = group->get()) o->set_active(false);

    const Talk talk = male_after(settings().get_int(male_setting));
    male = talk == Talk::male2 ? 2 : 1;
    settings().set_int(male_setting, male);
    take_conversation(talk);
    next();
}

// `talk` indexes both the conversations and the quizzes, so the two must keep the order of `Talk`.
// For `woman1` (2) the row names location 2, so `at` = 1 picks the second group and player, and
// the line names end in 1 to 5.
void networking_lesson::take_conversation(Talk talk) {
    const Conversation& c = conversations()[static_cast<std::size_t>(talk)];
    const std::array groups = {&people_set1, &people_set2, &people_set3};
    const std::array players = {&lipsync_script1, &lipsync_script2, &lipsync_script3};
    const auto at = static_cast<std::size_t>(c.location - 1);
    people_set = *groups[at];
    lipsync_script = *players[at];
    use_quiz(quizzes_[static_cast<std::size_t>(talk)].quiz);
    const auto* resources = engine::find_resources(runtime());
    for (std::size_t i = 0; i < lipsync_data.size(); ++i)
        lipsync_data[i] = resources ? resources->lipsync(std::string(c.lines_prefix) + std::to_string(i + 1)) : nullptr;
    if (listen_to) listen_to(people_set, lipsync_script);
}

// The Part's one step back: the new conversation runs the conversation's steps again from its
// first line.
void networking_lesson::start_conversation(Talk talk) {
    take_conversation(talk);
    for (const auto& sphere : correct_sphere)
        if (auto* o = sphere.get())
            if (auto* r = o->get<engine::Renderer>(); r && r->material) r->material->color = unanswered;
    // `next` runs the row the counter stands at, here row 3, which shows the new `people_set` and
    // speaks its first line.
    counter = 3;
    next();
}

void networking_lesson::leave_location() {
    if (scene == 3) {
        start(wait_for_ending());
        return;
    }
    fade_out_fn_networking();
    // Raised once the fade has started but before it is dark, so `arrive` reads the new number:
    // leaving location 1 makes it 2.
    ++scene;
}

void networking_lesson::fade_out_fn_networking() {
    using namespace lesson::actions;
    static const std::vector<lesson::Action> to_next_location = {fade({call(&networking_lesson::arrive)})};
    if (auto* sphere = sphere_fade.get()) sphere->set_active(true);
    run(to_next_location);
}

void networking_lesson::arrive() {
    if (scene == 2) networking_event2();
    else if (scene == 3) networking_event3();
}

void networking_lesson::networking_event2() { arrive_at(2); }
void networking_lesson::networking_event3() { arrive_at(3); }

void networking_lesson::arrive_at(int location) {
    const std::array groups = {&people_set1, &people_set2, &people_set3};
    const std::array exits = {&button_exit1, &button_exit2, &button_exit3};
    const auto at = static_cast<std::size_t>(location - 1);
    lesson::set_shown(*groups[at], true);
    lesson::set_shown(next_question, true);
    place_environment(location);
    // Location 2 has `at` = 1: exit 1 is hidden and exit 2 shown. Location 1 has no exit before
    // it, so it must not be passed here.
    lesson::set_shown(*exits[at - 1], false);
    lesson::set_shown(*exits[at], true);
    result_counter = 0;
    if (location == 2) move_location();
    else move_location2();
}

engine::Routine networking_lesson::wait_for_ending() {
    co_await engine::seconds(1);
    lesson::set_shown(q_a_canvas, false);
    lesson::set_shown(finish_complete_scene, true);
}

}  // namespace business
