// The reader of three speech transcripts (Brennaway, Valdory, Pellidor), each shown in four blocks
// that the user steps through with its next-section button.
#pragma once

#include <array>

#include "platform/scene.h"

namespace aids {

// Each transcript has its own canvas, button, blocks and counter, while the opening button, the
// picker and the info panel are shared by all three.
class transcript_read : public engine::Component {
public:
    using Blocks = std::array<engine::Ref<engine::Object>, 4>;

    // Set in the scene.
    engine::Ref<engine::Object> turn_transcript_on, pick_transcript, transcript_info;
    engine::Ref<engine::Object> text_canvas_brennaway, next_section_button_brennaway;
    Blocks text_block_brennaway;   // text_block1_brennaway .. text_block4_brennaway
    engine::Ref<engine::Object> text_canvas_valdory, next_section_button_valdory;
    Blocks text_block_valdory;
    engine::Ref<engine::Object> text_canvas_pellidor, next_section_button_pellidor;
    Blocks text_block_pellidor;
    // Index of the block last stepped to, from 0; each transcript keeps its own, so stepping
    // through one does not move another.
    int counter_brennaway = 0, counter_valdory = 0, counter_pellidor = 0;

    // These wrappers take no arguments and only choose the Reader; a change to how transcripts
    // behave belongs in the private functions below.
    void transcript_section_brennaway() { open(brennaway); }
    void next_transcript_section_brennaway() { next(brennaway); }
    void close_transcript_brennaway() { close(brennaway); }
    void transcript_section_valdory() { open(valdory); }
    void next_transcript_section_valdory() { next(valdory); }
    void close_transcript_valdory() { close(valdory); }
    void transcript_section_pellidor() { open(pellidor); }
    void next_transcript_section_pellidor() { next(pellidor); }
    void close_transcript_pellidor() { close(pellidor); }

    void pick_transcript_selected();
    void close_pick_transcript_selected();
    void show_transcript_info();
    void hide_transcript_info();

    // One transcript's fields.
    struct Reader {
        // Pointers to members, not to objects: they name a field of the class and need an instance
        // to reach it, which is why one static table can serve every transcript_read.
        engine::Ref<engine::Object> transcript_read::*canvas;
        Blocks transcript_read::*blocks;
        engine::Ref<engine::Object> transcript_read::*next_button;
        int transcript_read::*counter;
    };
    static const Reader brennaway, valdory, pellidor;

private:
    // Hides the opening button and the picker, then shows the canvas at its first block with the
    // next button back, since an earlier reading may have hidden it.
    void open(const Reader& r);
    void next(const Reader& r);
    // Brings back the opening button but not the picker, which the user has to call up again.
    void close(const Reader& r);
    void show_block_only(const Reader& r, int index);
};

}  // namespace aids
