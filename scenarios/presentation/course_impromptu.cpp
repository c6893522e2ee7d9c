/*
 * Runs impromptu speaking for several rooms by looking up the active scene's name in the table of
 * families whenever a room-dependent value is needed. The overrides hand the result to
 * ImpromptuRun as a deck, a topic counter, a topic count and a picture. In a scene without a
 * family they fall back to an empty deck, a spare counter, zero and no picture, and can_begin()
 * refuses the run.
 */
#include "scenarios/presentation/course_impromptu.h"

#include <algorithm>

#include "platform/usage_tracker.h"

namespace presentation {

course_impromptu::course_impromptu() {
    // Every deck gets its slots and counter here, whatever the room. The rows of decks() must
    // follow the order of ImpromptuDeck, because the same index also picks the intro picture and
    // the shared slides.
    for (std::size_t d = 0; d < impromptu_deck_count; ++d) {
        own_[d].resize(decks()[d].slides);
        counters_[d] = decks()[d].topics_per_run;
    }
}

const ImpromptuFamily* course_impromptu::family_of(std::string_view scene) {
    const auto found = std::ranges::find(families(), scene, &ImpromptuFamily::scene);
    return found == families().end() ? nullptr : &*found;
}

const ImpromptuFamily* course_impromptu::family() const { return family_of(scenes().active_name()); }

void course_impromptu::begin() {
    start(finish_load_room());
    if (family()) show_on_holder(intro_picture());
}

engine::Routine course_impromptu::finish_load_room() {
    const ImpromptuFamily* f = family();
    // A room without seconds per topic stops here, before waiting for slides that it does not
    // have.
    if (!f || !f->seconds_per_topic) co_return;
    slide_timer_total = *f->seconds_per_topic;
    const std::span<const Slide> shared = shared_slides[index(f->deck)];
    co_await wait_for_first_slide(shared);
    copy_and_shuffle(shared);
}

std::span<Slide> course_impromptu::deck() {
    const ImpromptuFamily* f = family();
    if (!f) return {};
    return own_[index(f->deck)];
}

// The anxiety room is known but has neither slides nor seconds per topic: a run there would end
// eight empty topics at once and report a scenario nobody practised.
bool course_impromptu::can_begin() const {
    const ImpromptuFamily* f = family();
    return f && f->seconds_per_topic;
}

// The caller gets a reference it may write to, so an unknown scene needs a real counter to point
// at; spare_counter_ keeps such writes away from the decks' own counters.
float& course_impromptu::topics_left() {
    const ImpromptuFamily* f = family();
    return f ? counters_[index(f->deck)] : spare_counter_;
}

float course_impromptu::topics_per_run() const {
    const ImpromptuFamily* f = family();
    return f ? decks()[index(f->deck)].topics_per_run : 0;
}

Slide course_impromptu::intro_picture() const {
    const ImpromptuFamily* f = family();
    return f ? intro_pictures[index(f->deck)] : nullptr;
}

void course_impromptu::run_ended() {
    if (auto* tracker = engine::find_usage_tracker(runtime())) tracker->send_completed_scenario();
}

}  // namespace presentation
