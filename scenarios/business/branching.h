// The branching sales call: a first meeting with a client in the room and his colleague on the
// conference phone. Five decisions walk a full two-way tree of 31 reply nodes; after each of the
// first four the client or the caller answers with the line that the whole path names, after
// the fifth the client closes with the line of the last answer.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "scenarios/business/branching_lesson.h"

namespace business {

// A reply node: its path ("1" and an answer digit per earlier decision), its texts and the
// scoring codes of its two options.
struct ReplyNode {
    std::string_view path;
    int texts;   // the reply set, 0 for T1 to 7 for T8
    std::array<int, 2> codes;
};

struct ReplySet {
    std::string_view option1, option2, heading;
};

class branching : public branching_lesson {
public:
    static constexpr std::size_t decisions = 5;
    static constexpr int not_yet = 9;
    static constexpr engine::Vec3 branch1_pos{0, 5.4f, 0};
    static constexpr engine::Vec3 branch2_pos{0, -18.1f, 0};

    std::span<const engine::ClipPtr> sal_branch_avatar_questions;   // the bundle loader's, set in the scene

    // Found or copied at load.
    engine::Ref<engine::Object> phone_in, avatar_male;
    engine::Ref<engine::AudioSource> avatar_male_audio, avatar_woman_audio, dial_in_sound;
    std::array<engine::ClipPtr, 39> avatar_questions;
    std::array<engine::ClipPtr, 3> avatar_intros;
    std::array<int, 2> ending_answer{-1, -1};
    std::array<int, decisions> branched_num{};

    branching();

    void close_intro();
    void populate_panels();
    void play_audio();
    // The option panels' places for decisions 2 (swapped) and 4 (back).
    void swap_panels() { place_panels(branch2_pos, branch1_pos); }
    void restore_panels() { place_panels(branch1_pos, branch2_pos); }
    void results();

    // "sal_branch_" and the answers so far, 9 for each decision not yet taken.
    std::string path_clip_name() const;

    void begin() override { start(load_assets()); }

    static const lesson::StepTable& step_table();
    static std::span<const ReplyNode, 31> nodes();
    static std::span<const ReplySet, 8> reply_sets();

private:
    engine::Routine load_assets();
    engine::Routine intro_sequence();
    void choose_clips();
    void place_panels(engine::Vec3 first, engine::Vec3 second);
    engine::ClipPtr closing_clip(int answer) const;
};

}  // namespace business
