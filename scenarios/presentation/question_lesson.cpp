/*
 * Closes a question lesson in a fixed order: Next is hidden, the ending clip plays to its end, and
 * the closing panel follows after a pause. A null ending clears the clip.
 */
#include "scenarios/presentation/question_lesson.h"

#include "course/lesson/references.h"

namespace presentation {

engine::Routine QuestionLesson::speak_ending(const engine::ClipPtr* ending) {
    lesson::set_shown(next_question_btn, false);
    questions.voice.set_clip(ending ? *ending : nullptr);
    co_await engine::next_frame();
    questions.voice.play();
    do co_await engine::next_frame();
    while (questions.voice.is_talking());
    co_await engine::seconds(after_ending_seconds);
    lesson::set_shown(scene_end, true);
}

}  // namespace presentation
