/*
 * Builds either listening exercise through one template: the exercise object, a hidden intro with
 * its next_sentence button, then the quiz panel with the given number of questions. The two public
 * functions differ only in exercise type, name, intro text and count.
 */
#include "scenes/kits/listening_exercises.h"

#include "course/listening/listening_exercise.h"
#include "platform/ui.h"
#include "scenes/kits/quiz_panel.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

template <class Exercise>
void listening_exercise(engine::SceneBuilder& s, const char* name, const char* intro_text, int questions) {
    auto& exercise = s.object(name).add<Exercise>();
    engine::Object& intro = hidden(s.object("canvas_intro"));
    intro.add<engine::Text>().set_text(intro_text);
    s.wire(exercise, exercise.canvas_intro, "canvas_intro", intro);
    // The operation is bound through the base class, so the object is cast to match the member
    // pointer's class.
    button(s, "next_sentence", &intro)
        .bind(static_cast<listening::ListeningExercise&>(exercise), &listening::ListeningExercise::next_sentence);
    quiz_panel(s, exercise, questions);
}

}  // namespace

void listening_exercise1(engine::SceneBuilder& s) {
    listening_exercise<listening::listening_exercise1>(
        s, "listening_exercise1", "Listen to the story, then say whether each statement is true, false or not said.", 9);
}

void listening_exercise2(engine::SceneBuilder& s) {
    listening_exercise<listening::listening_exercise2>(
        s, "listening_exercise2", "Listen to the telephone call, then answer six questions about it.", 6);
}

}  // namespace kits
