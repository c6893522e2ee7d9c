// What each placement group does for the active scene with the bundle the loader has taken:
// the environment objects it creates, the shared arrays it fills, the scene bundles it starts.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "app/bundles/course_bundles.h"
#include "app/bundles/shared_arrays.h"

namespace app {

// One shared array and the asset names of its slots: a prefix, a running number from `first`
// and a suffix, or a fixed name per slot.
struct Slots {
    std::span<Clip> (*clips)(shared_arrays&) = nullptr;
    std::span<Slide> (*slides)(shared_arrays&) = nullptr;
    std::string_view prefix;
    int first = 0;
    std::string_view suffix;
    std::vector<std::string_view> fixed;
};

enum class Act { create, fill, fill_branch_questions, scene_bundle };

struct Action {
    Act act;
    std::string_view object;        // create
    std::vector<Slots> fill;        // fill: slot by slot, each slot for every array in order
    SceneBundle scene_bundle{};     // scene_bundle
};

struct PlacementRow {
    std::string_view group;
    std::string_view scene;
    std::vector<Action> actions;
};

// Every row, group by group in the order of the course bundles.
const std::vector<PlacementRow>& placement_rows();
bool group_has_row(std::string_view group, std::string_view scene);

// The branching call's questions: after the three intro clips, the clips whose full asset names
// end in "sal_branch_", five characters and a four-character extension, at most this many.
inline constexpr std::size_t branch_question_cap = 36;
bool is_branch_question_name(std::string_view full_name);

}  // namespace app
