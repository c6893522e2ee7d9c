/*
 * Steps through the transcripts with one set of functions. Each Reader holds pointers to the
 * members of one transcript, and open, next, close and show_block_only apply them to this object,
 * so the three differ only in their tables.
 */
#include "course/aids/transcript_read.h"

namespace aids {

using T = transcript_read;

const T::Reader T::brennaway{&T::text_canvas_brennaway, &T::text_block_brennaway,
                             &T::next_section_button_brennaway, &T::counter_brennaway};
const T::Reader T::valdory{&T::text_canvas_valdory, &T::text_block_valdory, &T::next_section_button_valdory,
                           &T::counter_valdory};
const T::Reader T::pellidor{&T::text_canvas_pellidor, &T::text_block_pellidor, &T::next_section_button_pellidor,
                            &T::counter_pellidor};

void T::open(const Reader& r) {
    turn_transcript_on->set_active(false);
    pick_transcript->set_active(false);
    (this->*r.canvas)->set_active(true);
    show_block_only(r, 0);
    (this->*r.next_button)->set_active(true);
}

void T::next(const Reader& r) {
    int& counter = this->*r.counter;
    counter += 1;
    // 3 is the index of the last block. Presses one to three show blocks 1 to 3, and the third
    // also hides the button; further calls change nothing but the counter.
    if (counter > 3) return;
    show_block_only(r, counter);
    if (counter == 3) (this->*r.next_button)->set_active(false);
}

void T::close(const Reader& r) {
    (this->*r.canvas)->set_active(false);
    turn_transcript_on->set_active(true);
    // open shows block 0 without touching the counter, so this reset is what makes the next
    // reading step on to block 1.
    this->*r.counter = 0;
}

// Switching every block, not just the previous one, gives the right picture whichever block was
// showing before.
void T::show_block_only(const Reader& r, int index) {
    Blocks& blocks = this->*r.blocks;
    for (int i = 0; i < static_cast<int>(blocks.size()); ++i) blocks[i]->set_active(i == index);
}

void T::pick_transcript_selected() { pick_transcript->set_active(true); }
void T::close_pick_transcript_selected() { pick_transcript->set_active(false); }
void T::show_transcript_info() { transcript_info->set_active(true); }
void T::hide_transcript_info() { transcript_info->set_active(false); }

}  // namespace aids
