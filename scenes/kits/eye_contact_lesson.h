// The eye-contact lesson with its three gaze games and the gaze heatmap.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_eye_contact; nav_buttons (shown), nav_buttons_office, nav_finish / continue_chapter;
// the panels text_info1 .. text_info3, quotes, canvas_eye_contact_tips, text_game_desc1 ..
// text_game_desc3, finish_heatmap_game, heatmap_desc, heatmap_score_text (game 1's score),
// finish_course; heatmap_panel (display_heatmap) / button_finish, button_close,
// continue_chapter; the grid heatmap (shown) / cells "1" .. "810"; the games heatmap_game1 /
// target0 .. target5, target_big0 .. target_big3; heatmap_game2 / target0 .. target3;
// heatmap_game3 / target_big0, stage2_score_obj; voice_over; and the quiz panel with five
// spheres. All hidden but the open office's Next and the grid.
void eye_contact_lesson(engine::SceneBuilder& s);

}  // namespace kits
