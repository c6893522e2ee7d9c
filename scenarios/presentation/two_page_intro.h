// Two intro pages before the user practises on their own: the first is up when the scene begins,
// Next turns to the second, Next again puts it away. The storytelling and train-the-trainer rooms
// that only introduce an exercise are this lesson under their own names.
#pragma once

#include <string_view>

#include "course/lesson/lesson.h"

namespace presentation {

class TwoPageIntro : public lesson::Lesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> canvas_start, canvas_start2;

    void next_sentence() { press_next(); }

    void begin() override;

    static const lesson::StepTable& step_table();

protected:
    TwoPageIntro() : Lesson(step_table(), "next_sentence") {}

    // Whether the pages belong to the active scene; where they do not, the lesson stays silent.
    virtual bool opens_here() const { return true; }
};

class course_sto_tell_story : public TwoPageIntro {};
class course_ttt_intro : public TwoPageIntro {};

// Its room is also the base room of other lessons ("pbs_tell_story", "hip_pres_execs"), whose own
// pages must not be covered by these.
class course_ttt_explain : public TwoPageIntro {
public:
    static constexpr std::string_view own_scene = "ttt_explain_topic";

protected:
    bool opens_here() const override;
};

}  // namespace presentation
