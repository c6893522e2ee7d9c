/*
 * Finds the studio's cameras, texts and presenter, then runs two independent motions from frame():
 * the cameras drift while cam_movement is 1, and the texts scroll while trigger_scroll_int is 1.
 * start_cam_movement_trig() only switches the drift and its direction over time, and
 * trigger_scroll() only sets the speed and start time, so the moving itself is left to the frame.
 * qtv_studio_initial() has to fill the references first, as both motions skip empty ones.
 */
#include "scenarios/presentation/course_media_qtv.h"

#include <string>

#include "course/lesson/references.h"
#include "platform/transform.h"

namespace presentation {
namespace {

constexpr const char* anchor_name = "Studio_Cam1";
constexpr std::array<const char*, 2> camera_names = {"Cam2_move", "Cam4_move"};

}  // namespace

course_media_qtv::course_media_qtv() : QuestionLesson(step_table()) {}

engine::Routine course_media_qtv::qtv_studio_initial() {
    questions.intro_clip = media_intro_qtv;
    co_await wait_for_anchor(anchor_name);
    for (std::size_t i = 0; i < cameras.size(); ++i) cameras[i] = runtime().find(camera_names[i]);
    // The scene's names count from 1, so slot 0 holds Text_scene_desc1.
    for (std::size_t i = 0; i < text_scroll.size(); ++i)
        text_scroll[i] = runtime().find("Text_scene_desc" + std::to_string(i + 1));
    avatar1 = runtime().find("qtv_presenter");
    aud_avatars = runtime().find("aud_avatars");
    // The voice for the questions is built from lip_sync, so the presenter has to be looked up
    // before it.
    if (engine::Object* presenter = avatar1.get()) lip_sync = presenter->get<engine::AudioLipSync>();
    questions.voice = lesson::QuestionVoice(lip_sync);
    lesson::set_shown(avatar1, false);
    lesson::set_shown(aud_avatars, false);
    lesson::set_shown(questions_canvas, false);
}

// One routine repeats the schedule; each forward phase and its way back last the same time.
engine::Routine course_media_qtv::start_cam_movement_trig() {
    for (;;) {
        co_await engine::seconds(random().range(1.0f, 7.0f));
        const float d = random().range(1.0f, 7.5f);
        cam_movement = 1;
        co_await engine::seconds(d);
        cam_movement = 0;
        co_await engine::seconds(random().range(3.0f, 7.0f));
        // The direction turns while cam_movement is still 0, so no frame drifts the wrong way.
        cam_dir = -1;
        cam_movement = 1;
        co_await engine::seconds(d);
        cam_movement = 0;
        co_await engine::seconds(random().range(3.0f, 7.0f));
        cam_dir = 1;
    }
}

// Each text gets a copy placed copy_below beneath the original position. Only the originals are in
// text_scroll, so scroll_texts() never positions a copy itself. text_original_pos keeps the
// position of the last text found, and the top of the scroll is measured from it.
void course_media_qtv::trigger_scroll() {
    for (const auto& ref : text_scroll) {
        engine::Object* text = ref.get();
        if (!text) continue;
        text_original_pos = text->transform().local_position();
        if (engine::Object* copy = runtime().copy(*text, text)) {
            copy->transform().set_local_position(text_original_pos - engine::Vec3{0, copy_below, 0});
            new_text_obj = copy;
        }
    }
    scroll_text_vector3 = {0, scroll_speed, 0};
    time_started = time().time;
    trigger_scroll_int = 1;
}

void course_media_qtv::frame() {
    Lesson::frame();
    if (cam_movement == 1) drift_cameras();
    if (trigger_scroll_int == 1) scroll_texts();
}

// Scaling by the frame time makes the drift independent of the frame rate. A phase of 3 s moves a
// camera 3 / 30 = 0.1 units along its axis, and the phase back, of the same length, undoes it
// apart from small differences in frame timing.
void course_media_qtv::drift_cameras() {
    const float dt = time().delta;
    for (const auto& ref : cameras) {
        engine::Object* camera = ref.get();
        if (!camera) continue;
        engine::Transform& t = camera->transform();
        t.rotate_around_axis(engine::Vec3::forward(), static_cast<float>(cam_dir) * dt);
        t.translate(engine::Vec3::forward() * (static_cast<float>(cam_dir) / 30 * dt));
    }
}

// A pass restarts once the first text is within a unit of its top or past it, so that one long
// frame cannot carry the tickers away for good.
void course_media_qtv::scroll_texts() {
    // The position is worked out afresh from the time since the pass began, so uneven frames add
    // no error and the texts stay level with each other.
    const float now = time().time;
    const engine::Vec3 at = scroll_text_vector3 * (now - time_started) + engine::Vec3{0, scroll_start_height, scroll_depth};
    for (const auto& ref : text_scroll)
        if (engine::Object* text = ref.get()) text->transform().set_local_position(at);
    if (trigger_text_switch == 1) trigger_text_switch = 0;
    engine::Object* first = text_scroll[0].get();
    if (!first || trigger_text_switch != 0) return;
    const engine::Vec3 top = text_original_pos + engine::Vec3{0, scroll_rise, 0};
    const engine::Vec3 first_at = first->transform().local_position();
    if (engine::distance(top, first_at) < 1 || first_at.y >= top.y) {
        // The texts keep their top position for this frame; the next one measures from the new
        // start time and so puts them back near scroll_start_height.
        time_started = now;
        trigger_text_switch = 1;
    }
}

engine::Routine course_media_qtv::scene_ending_fn() { co_await speak_ending(media_ending_qtv); }

}  // namespace presentation
