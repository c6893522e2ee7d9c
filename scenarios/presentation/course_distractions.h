// The distractions lesson: three rooms behind the fade sphere, three timed series of distractions
// while the user speaks, the user's own voice played back with a delay, an interview video, and a
// five-question quiz whose percentage and completion are reported.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "course/lesson/quiz.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "platform/video.h"

namespace presentation {

class course_distractions : public lesson::QuizLesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> nav_buttons, nav_buttons_office, nav_skip, nav_finish, text_info1, text_info2, text_info3,
        text_info4, text_audio_feedback, canvas_distractions, canvas_speaker_distractions, canvas_speaker_distractions2,
        video_desc, finish_course, flare, sphere_fade_with_flare, video, loading_video;
    engine::Ref<engine::AudioSource> audio_feedback, vibration, ringtone, speaker_interference, heartbeat, coughing1,
        coughing2;
    engine::Ref<engine::Renderer> videoObj;
    std::shared_ptr<engine::Material> newMaterialRef;
    engine::Ref<engine::VideoPlayer> scrMedia;
    // The bundle loader's narration clips, copied once the environment is there.
    std::span<const engine::ClipPtr> shared_voice_over;

    // Found at load.
    engine::Ref<engine::Object> env_meeting, env_conf, env_lounge, avatars;

    // The step counter is the lesson's `trigger`; `counter` here is the running series' next event.
    int counter = 0;
    int distractions_on = 0;   // the running series, 1 to 3, or 0
    float scene_start = 0, scene_time = 0;
    float heartbeatVolume = 0;
    int trigger_loaded = 0;

    course_distractions();

    int trigger() const { return Lesson::counter; }

    void begin() override { start(finish_load_room()); }
    void frame() override;
    void destroyed() override { end_capture(); }

    void continue_chapter() { press_next(); }
    void skip_audio_feedback();
    void play_video();
    void pause_video();

    static const lesson::StepTable& step_table();
    static const lesson::QuizData& quiz_data();

    // One event of a series: it fires once the series has run longer than `after_seconds`.
    struct Event {
        float after_seconds;
        lesson::Step actions;
    };
    using Series = std::vector<Event>;
    static std::span<const Series> series();

    // The series' actions that no table entry can say.
    void start_series1() { start_series(1); }
    void start_series2() { start_series(2); }
    void start_series3() { start_series(3); }
    void stop_series();
    void take_heartbeat_volume();
    void hear_yourself() { start(wait_for_capture()); }
    void end_capture();
    void load_stream();
    void unload_stream();

private:
    engine::Routine finish_load_room();
    engine::Routine wait_for_capture();
    engine::Routine play_feedback_later();
    void start_series(int n);
    void fade_heartbeat();
    void walk_series();
    void notice_video_playing();
    void hide_offer();

    bool hearing_ = false;   // from the hear-yourself step until its capture ends
};

}  // namespace presentation
