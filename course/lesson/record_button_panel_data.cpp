// The record-button panel's visibility table.
#include "course/lesson/record_button_panel.h"

namespace lesson {
namespace {

using P = RecordButtonPanel;

// Each table lists only what its moment changes, and a button left out keeps its state. Here that
// is the loading indicator.
constexpr P::Switch on_start[] = {{&P::btn_voice_record, false},
                               {&P::btn_voice_record_stop, true},
                               {&P::btn_play_record, false},
                               {&P::btn_play_record_stop, false},
                               {&P::publish_audio, false}};
// The loading indicator shown here stays up until on_play_ready hides it.
constexpr P::Switch on_stop[] = {{&P::btn_voice_record_stop, false}, {&P::btn_loading_record, true}};
constexpr P::Switch on_play_ready[] = {{&P::btn_loading_record, false}, {&P::btn_play_record, true}};
constexpr P::Switch on_publish_ready[] = {{&P::publish_audio, true}};
// Publish is hidden during playback and comes back with on_stop_play, while the record button is
// hidden and stays so.
constexpr P::Switch on_play[] = {{&P::btn_play_record, false},
                              {&P::btn_play_record_stop, true},
                              {&P::btn_voice_record, false},
                              {&P::publish_audio, false}};
constexpr P::Switch on_stop_play[] = {{&P::btn_play_record, true}, {&P::btn_play_record_stop, false}, {&P::publish_audio, true}};

}  // namespace

// The tables have static storage, so the returned span stays valid after the call.
std::span<const P::Switch> RecordButtonPanel::switches(Moment m) {
    switch (m) {
    case Moment::start: return on_start;
    case Moment::stop: return on_stop;
    case Moment::play_ready: return on_play_ready;
    case Moment::publish_ready: return on_publish_ready;
    case Moment::play: return on_play;
    case Moment::stop_play: return on_stop_play;
    }
    // A value that is none of the moments gets an empty span, and apply() then switches nothing.
    return {};
}

}  // namespace lesson
