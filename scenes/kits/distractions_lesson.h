// The distractions lesson.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_distractions; nav_buttons (shown) / continue_chapter; nav_buttons_office, nav_finish /
// continue_chapter; nav_skip / skip_audio_feedback; the text panels text_info1 .. text_info4,
// text_audio_feedback, canvas_distractions, canvas_speaker_distractions,
// canvas_speaker_distractions2, video_desc, finish_course; flare, sphere_fade_with_flare; the
// sources voice_over, audio_feedback, vibration, ringtone, speaker_interference, heartbeat,
// coughing1, coughing2; video / videoObj (scrMedia), loading_video (shown), play_video,
// pause_video, continue_chapter; and the quiz panel with five spheres. All hidden but the hall's Next.
void distractions_lesson(engine::SceneBuilder& s);

}  // namespace kits
