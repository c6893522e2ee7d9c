/*
 * Plays cues one after another as a coroutine, with act applying a cue's effects before its wait
 * begins.
 */
#include "scenarios/business/timed_sequence.h"

namespace business {
namespace {

void act(const Cue& cue) {
    if (auto* o = cue.shown.get()) o->set_active(true);
    if (auto* s = cue.source.get()) {
        if (cue.clip) s->set_clip(cue.clip);
        s->play();
    }
    if (auto* p = cue.player.get()) p->play(cue.line, cue.line_delay);
}

}  // namespace

// Takes the cues by value so that they outlive the caller across the waits.
engine::Routine play_sequence(float lead_in, std::vector<Cue> cues) {
    co_await engine::seconds(lead_in);
    for (const Cue& cue : cues) {
        act(cue);
        co_await engine::seconds(cue.wait);
    }
}

}  // namespace business
