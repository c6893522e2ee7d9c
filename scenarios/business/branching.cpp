/*
 * Plays the sales call as a walk down a binary tree, driven by the answers in branch_direction.
 * The step table alternates play_audio, which moves on by itself when the speech ends, with
 * populate_panels, which waits for user_answer to record a choice. The same answers pick both the
 * next reply node and the name of the next spoken clip. populate_panels notes each node it shows
 * in branched_num, and results() reads the scoring codes back from there. load_assets has to
 * finish first, as it fills the clips and sources; it opens the intro panel last, and close_intro
 * then starts the steps.
 */
#include "scenarios/business/branching.h"

#include "course/lesson/references.h"
#include "scenarios/business/found_part.h"
#include "scenarios/business/timed_sequence.h"

namespace business {
namespace {

constexpr std::string_view clip_prefix = "sal_branch_";
constexpr std::array<std::string_view, 3> intro_names = {"sal_intro0", "sal_intro1", "sal_intro2"};
constexpr std::array<std::string_view, 2> closing_names = {"sal_branch_00000", "sal_branch_00001"};

// These numbers are tied to the step table: its play_audio calls sit at steps 0, 2, 4, 6, 8 and
// 10, and the value of counter tested here is one higher each time. Moving a step means changing
// both.
bool client_speaks(int p) { return p == 3 || p == 7 || p == 11; }
bool caller_speaks(int p) { return p == 5 || p == 9; }

}  // namespace

// Each decision starts as 9, which is neither answer, so the clip name and the results can tell an
// open decision from option 1.
branching::branching() : branching_lesson(step_table(), decisions, not_yet) {}

engine::Routine branching::load_assets() {
    lesson::set_shown(loading_message, true);
    co_await wait_for_anchor("polycom_conf_phone");
    copy_shared(sal_branch_avatar_questions, avatar_questions);
    engine::Runtime& rt = runtime();
    phone_in = rt.find("telephone_phone_in");
    avatar_male = rt.find("avatar_male");
    avatar_male_audio = found_part<engine::AudioSource>(rt, "male3_Rigmo");
    avatar_woman_audio = found_part<engine::AudioSource>(rt, "audio_female");
    dial_in_sound = found_part<engine::AudioSource>(rt, "dial_in_sound");
    lesson::set_shown(phone_in, false);
    lesson::set_shown(avatar_male, false);
    // The clips may arrive after the scene, so the copy is repeated each frame until slot 0 is
    // filled or the time limit passes. After the limit the lesson goes on with whatever is there,
    // and empty slots are skipped below.
    while (!avatar_questions[0] && time().since_scene_load < lesson::anchor_wait_seconds) {
        co_await engine::next_frame();
        copy_shared(sal_branch_avatar_questions, avatar_questions);
    }
    for (std::size_t i = 0; i < avatar_questions.size(); ++i) {
        if (!avatar_questions[i]) continue;
        const std::string& name = avatar_questions[i]->name();
        // Closing lines are kept as slot numbers, with -1 left for a line that was not found;
        // closing_clip turns that into no clip.
        for (std::size_t e = 0; e < closing_names.size(); ++e)
            if (name == closing_names[e]) ending_answer[e] = static_cast<int>(i);
        for (std::size_t k = 0; k < intro_names.size(); ++k)
            if (name == intro_names[k]) avatar_intros[k] = avatar_questions[i];
    }
    lesson::set_shown(loading_message, false);
    lesson::set_shown(intro_panel, true);
}

void branching::close_intro() {
    lesson::set_shown(intro_panel, false);
    next_section();
}

// After answers 0 and 1, for example, the name is "sal_branch_01999".
std::string branching::path_clip_name() const {
    std::string name(clip_prefix);
    for (int d : branch_direction) name += static_cast<char>('0' + d);
    return name;
}

// Decision k shows the node of level k that the answers so far, read as a binary number, pick.
void branching::populate_panels() {
    const int k = branch_counter + 1;
    if (k < 1 || static_cast<std::size_t>(k) > decisions) return;
    // Level k starts at index 2^(k-1) - 1. For k = 3 after answers 1 and 0, the level starts at 3
    // and the path is binary 10, which is 2, so node 5 is shown: path "121". Earlier answers must
    // be 0 or 1 here; a 9 would point outside the level.
    int node = (1 << (k - 1)) - 1;
    int path = 0;
    for (int i = 0; i < k - 1; ++i) path = path * 2 + branch_direction[static_cast<std::size_t>(i)];
    node += path;
    const ReplySet& set = reply_sets()[static_cast<std::size_t>(nodes()[static_cast<std::size_t>(node)].texts)];
    // Saved before fill_panels raises branch_counter; results() needs this node to look up the
    // code of the answer.
    branched_num[static_cast<std::size_t>(k - 1)] = node;
    fill_panels(set.option1, set.option2, set.heading);
}

void branching::place_panels(engine::Vec3 first, engine::Vec3 second) {
    if (auto* o = branch_panel[0].get()) o->transform().set_local_position(first);
    if (auto* o = branch_panel[1].get()) o->transform().set_local_position(second);
}

engine::ClipPtr branching::closing_clip(int answer) const {
    if (answer < 0 || answer > 1) return nullptr;
    const int slot = ending_answer[static_cast<std::size_t>(answer)];
    return slot < 0 ? nullptr : avatar_questions[static_cast<std::size_t>(slot)];
}

// After the fifth decision the client closes with the last answer's line. Before it, a path that
// names no clip leaves both sources without one, so that the line is silent and the wait moves on
// rather than replaying the previous line.
void branching::choose_clips() {
    const int last = branch_direction[decisions - 1];
    if (last != not_yet) {
        if (auto* client = avatar_male_audio.get()) client->set_clip(closing_clip(last));
        return;
    }
    const std::string wanted = path_clip_name();
    engine::ClipPtr found;
    for (const auto& clip : avatar_questions)
        if (clip && clip->name() == wanted) found = clip;
    // Both sources get the same clip, since the name does not tell who speaks; play_audio then
    // starts just one of them.
    for (const auto* source : {&avatar_male_audio, &avatar_woman_audio})
        if (auto* s = source->get()) s->set_clip(found);
}

void branching::play_audio() {
    const int p = counter;
    choose_clips();
    if (p == 1) {
        start(intro_sequence());
        return;
    }
    if (!client_speaks(p) && !caller_speaks(p)) return;
    if (auto* s = (client_speaks(p) ? avatar_male_audio : avatar_woman_audio).get()) s->play();
    // Runs even when the source is missing, so that the lesson still reaches the next step.
    wait_end_speech(avatar_male_audio, avatar_woman_audio);
}

engine::Routine branching::intro_sequence() {
    std::vector<Cue> cues;
    cues.push_back({.source = avatar_male_audio, .clip = avatar_intros[0], .wait = 6});
    cues.push_back({.source = dial_in_sound, .shown = phone_in, .wait = 1});
    cues.push_back({.source = avatar_woman_audio, .clip = avatar_intros[1], .wait = 4});
    cues.push_back({.source = avatar_male_audio, .clip = avatar_intros[2], .wait = 4});
    co_await play_sequence(1, std::move(cues));
    next();
}

void branching::results() {
    lesson::set_shown(phone_in, false);
    lesson::set_shown(avatar_male, false);
    std::array<int, decisions> codes{};
    for (std::size_t i = 0; i < decisions; ++i) {
        const int answer = branch_direction[i];
        // An open decision gives code 0, which earns nothing. Option 1 throughout gives codes 1,
        // 4, 8, 9 and 10, which together earn points 0 to 6.
        codes[i] = answer == 0 || answer == 1 ? nodes()[static_cast<std::size_t>(branched_num[i])].codes[static_cast<std::size_t>(answer)] : 0;
    }
    show_learning_points(codes);
}

}  // namespace business
