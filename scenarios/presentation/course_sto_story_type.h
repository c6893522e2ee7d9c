// The storytelling lesson on story types: the user picks two of five types, reads the situation
// and desired outcome of each in front of an audience, and may record, replay and publish a
// practice story on the record-button panel (lesson::RecordButtonPanel on the same object).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/scene.h"
#include "platform/ui.h"

namespace presentation {

class course_sto_story_type : public engine::Component {
public:
    enum class StoryType { social, resistance, embedded, inspiring, engage };
    static constexpr std::size_t story_types = 5;
    // The bar's words once the first type is picked.
    static constexpr std::string_view second_pick_bar = "5 Types of Story - Pick 2nd Story Type";

    // Set in the scene.
    engine::Ref<engine::Object> intro_scene, canvas_story_type, canvas_finish, next_button, finish_button;
    engine::Ref<engine::Text> Text_desired_outcome_title, Text_story_type_bar_top;
    engine::Ref<engine::Text> Text_desired_outcome_social, Text_desired_outcome_resistance,
        Text_desired_outcome_embedded, Text_desired_outcome_inspiring, Text_desired_outcome_engage;
    // Found at load.
    engine::Ref<engine::Object> avatars;
    // Picks made, counting the Next between them.
    int story_type_counter = 0;

    void begin() override { start(load_audience()); }

    void next_sentence();
    void social_type() { pick(StoryType::social); }
    void social_resistance() { pick(StoryType::resistance); }
    void social_embedded() { pick(StoryType::embedded); }
    void social_inspiring() { pick(StoryType::inspiring); }
    void social_engage() { pick(StoryType::engage); }
    void next_story_type();
    void finish_scene();

    struct TypeRow {
        std::string_view title;   // a line break after the type's name
        engine::Ref<engine::Text> course_sto_story_type::*outcome;
    };
    // In the order of StoryType.
    static const std::array<TypeRow, story_types>& types();

private:
    engine::Routine load_audience();
    void pick(StoryType t);
    void turn_desired_outcome_off();
};

}  // namespace presentation
