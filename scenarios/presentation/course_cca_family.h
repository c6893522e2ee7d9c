// The crisis course's family briefing: the user records a briefing, plays it back and may publish
// it. The lesson has no steps: the record-button panel on its object (lesson::RecordButtonPanel)
// switches the buttons, and in the briefing itself the lesson takes down the room's question
// panel, which the trainer's test on the same room keeps.
#pragma once

#include "platform/scene.h"

namespace presentation {

inline constexpr const char* family_briefing_scene = "crisis_family";

class course_cca_family : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> ask_questions_canvas;

    void begin() override;
};

}  // namespace presentation
