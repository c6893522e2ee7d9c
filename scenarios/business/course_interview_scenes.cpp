#include "scenarios/business/course_interview_scenes.h"

#include "course/lesson/references.h"
#include "platform/android.h"
#include "platform/config.h"

namespace business {
namespace {

constexpr const char* clip_folder = "/app_media/int/scenario/int_sce_clip";

}  // namespace

void course_interview_scenes::begin() {
    for (std::size_t i = 0; i < clips; ++i) video_names[i] = config().media_host + clip_folder + std::to_string(i + 1) + ".mp4";
}

// The panel on show before press t (t from 1) is panel t - 1: panel 0 after the introduction,
// panel k after clip k.
void course_interview_scenes::next_scene() {
    const int t = trig++;
    if (t == 0) {
        lesson::set_shown(intro_desc, false);
        lesson::set_shown(scene_desc[0], true);
        lesson::set_shown(main_nav_buttons, true);
        return;
    }
    const auto clip = static_cast<std::size_t>(t - 1);
    if (clip >= clips) return;
    lesson::set_shown(scene_desc[clip], false);
    scene_num = t - 1;
    video_play();
}

void course_interview_scenes::video_play() {
    lesson::set_shown(main_nav_buttons, false);
    const auto clip = static_cast<std::size_t>(scene_num);
    if (clip >= clips) return;
    video.load(video_names[clip], 0);
    if (auto* player = video.scrMedia.get()) player->play();
}

void course_interview_scenes::frame() {
    video.frame(service<engine::Android>().internet_reachable(), time().time, [this] { clip_ended(); });
}

// After clip k (k = 1..8) its description panel k comes up; after the ninth, the finish button.
void course_interview_scenes::clip_ended() {
    const auto next_panel = static_cast<std::size_t>(scene_num) + 1;
    if (next_panel >= clips) {
        lesson::set_shown(main_nav_buttons, false);
        lesson::set_shown(button_finish, true);
        return;
    }
    lesson::set_shown(scene_desc[next_panel], true);
    lesson::set_shown(main_nav_buttons, true);
}

}  // namespace business
