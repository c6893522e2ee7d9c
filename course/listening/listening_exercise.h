// The listening exercises: the user hears a recording from the environment, then answers a quiz
// about it. The quiz opens by itself 2 s after the later of the recording timer's end and the
// recording's end. The two exercises differ only in their tables and setup.
#pragma once

#include <array>
#include <string_view>

#include "course/lesson/quiz.h"

namespace listening {

// The rating of the score, the same in both exercises.
inline constexpr std::array<std::string_view, 3> ratings = {
    "Your active listening skills need to be improved. Repeat this exercise and try to focus more on what is being "
    "said.",
    "Good active listening, however you missed some key information. Repeat the exercise and see if you can improve "
    "your score.",
    "Great active listening throughout the exercise. This helps build better understanding and relationships.",
};

struct ListeningSetup {
    std::string_view anchor;          // the environment object awaited at load
    float recording_timer_seconds;
    // The call's pictures: found at load, hidden until the call plays and once it has ended.
    bool shows_call = false;
};

class ListeningExercise : public lesson::QuizLesson {
public:
    engine::Ref<engine::Object> canvas_intro;            // set in the scene
    engine::Ref<engine::AudioSource> audio_source;       // found at load
    engine::Ref<engine::Object> phone_pics, spinning_call_in_progress;
    int audio_source_trigger = 0;   // 1 once the timer has run out, 2 once the quiz is on its way

    void begin() override { start(load_assets()); }
    void frame() override;
    void next_sentence() { press_next(); }
    // Step 0: the recording starts 2 s from now, and its timer.
    void start_recording();

protected:
    ListeningExercise(const lesson::StepTable& steps, const lesson::QuizData& quiz, const ListeningSetup& setup)
        : QuizLesson(steps, "next_sentence", quiz), setup_(setup) {}

private:
    engine::Routine load_assets();
    engine::Routine audio_source_check();
    engine::Routine short_pause();
    bool recording_playing() const;

    const ListeningSetup& setup_;
};

class listening_exercise1 : public ListeningExercise {
public:
    listening_exercise1();
};

class listening_exercise2 : public ListeningExercise {
public:
    listening_exercise2();
};

}  // namespace listening
