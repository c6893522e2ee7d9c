// The presentation aids that practice rooms hold beside the speech panel: an autocue, the custom
// audience questions, the wall clock, the elapsed-time display and the transcript reader.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene.h"

namespace kits {

// One transcript's four blocks, as the reader shows them.
struct TranscriptText {
    std::string_view name;   // brennaway, valdory, pellidor
    std::array<std::string_view, 4> blocks;
};
extern const std::array<TranscriptText, 3> transcript_texts;

// clock / pointerMinutes, pointerHours; time_change (its text) with reset_time_start and
// stop_timer.
void clock_and_timer(engine::SceneBuilder& s);
// transcript_read; turn_transcript_on (bound to pick_transcript_selected); pick_transcript
// (hidden) with transcript_section_NAME, close_pick_transcript_selected, show_transcript_info;
// transcript_info (hidden) with hide_transcript_info; per transcript text_canvas_NAME (hidden)
// with text_block1_NAME .. text_block4_NAME, next_section_button_NAME, close_transcript_NAME.
void transcripts(engine::SceneBuilder& s);

// The aids of a room, as its row names them.
void presentation_aids(engine::SceneBuilder& s);   // notes autocue, custom questions, clock, elapsed time, transcripts
void speaking_aids(engine::SceneBuilder& s);       // notes autocue, clock, elapsed time
void roleplay_aids(engine::SceneBuilder& s);       // role-play autocue, clock, elapsed time

}  // namespace kits
