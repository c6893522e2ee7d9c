/*
 * Each press applies one moment's list of switches at once; a stop also starts two routines that
 * apply theirs after the preparation time.
 */
#include "course/lesson/record_button_panel.h"

#include "course/lesson/references.h"

namespace lesson {

void RecordButtonPanel::apply(Moment m) {
    // The member pointer picks the button on this panel, so one constant table serves every panel.
    for (const Switch& s : switches(m)) set_shown(this->*s.button, s.shown);
}

void RecordButtonPanel::start_voice_record() { apply(Moment::start); }

void RecordButtonPanel::stop_voice_record() {
    apply(Moment::stop);
    // Both timers have the same length and run side by side, so play and publish appear together.
    start(show_play_button());
    start(show_publish_button());
}

void RecordButtonPanel::play_voice_record() { apply(Moment::play); }
void RecordButtonPanel::stop_play_voice_record() { apply(Moment::stop_play); }

engine::Routine RecordButtonPanel::show_play_button() {
    co_await engine::seconds(preparation_seconds);
    apply(Moment::play_ready);
}

engine::Routine RecordButtonPanel::show_publish_button() {
    co_await engine::seconds(preparation_seconds);
    apply(Moment::publish_ready);
}

}  // namespace lesson
