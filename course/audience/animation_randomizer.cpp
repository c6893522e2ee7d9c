/*
 * Plays a first state, then cross-fades to randomly drawn idles and actions on a timer. frame()
 * compares the timer with Length, which pick() sets anew for each drawn state, and Current carries
 * the last choice into the next draw. Lists that fail the check in begin() set still_, which stops
 * the picking but not the first state.
 */
#include "course/audience/animation_randomizer.h"

#include <algorithm>
#include <cmath>

namespace audience {

// Two idles are the minimum because neighbour_of() answers 1 for idle 0. The speed lists share
// indices with the state lists, hence the equal lengths.
std::string AnimationRandomizer::broken_content() const {
    if (Idles.size() < 2) return "it needs at least two idles";
    if (Actions.empty()) return "it needs at least one action";
    if (IdlesSpeed.size() != Idles.size() || ActionsSpeed.size() != Actions.size())
        return "each speed list must be as long as its list of states";
    return {};
}

void AnimationRandomizer::begin() {
    anim->play(FirstAnim);
    if (const std::string why = broken_content(); !why.empty()) {
        log().error("AnimationRandomizer on \"" + object().name() + "\" stays still: " + why);
        still_ = true;
    }
}

void AnimationRandomizer::frame() {
    if (still_) return;
    timer += time().delta;
    // Length 5 with Crossfade 1 waits 4 seconds. Before the first pick Length is 0, so the wait is
    // Crossfade itself.
    if (timer >= std::fabs(Length - static_cast<float>(Crossfade))) {
        start(pick());
        timer = 0;
    }
}

bool AnimationRandomizer::is_action(const std::string& state) const {
    return std::find(Actions.begin(), Actions.end(), state) != Actions.end();
}

// Steps forward except at the last idle: of four, 0 gives 1, 1 gives 2 and 3 gives 2.
int AnimationRandomizer::neighbour_of(int idle) const {
    if (idle == 0) return 1;
    if (idle == static_cast<int>(Idles.size()) - 1) return idle - 1;
    return idle + 1;
}

engine::Routine AnimationRandomizer::pick() {
    randomA = random().range(0, static_cast<int>(Actions.size()));
    randomI = random().range(0, static_cast<int>(Idles.size()));
    const SpeedRange a = ActionsSpeed[static_cast<std::size_t>(randomA)];
    const SpeedRange i = IdlesSpeed[static_cast<std::size_t>(randomI)];
    speedA = random().range(a.min, a.max);
    speedI = random().range(i.min, i.max);
    IdleRepeat = random().range(0, 100);
    Repeat = IdleRepeatChance >= IdleRepeat;

    if (is_action(Current) || Repeat) {
        const int idle = Idles[static_cast<std::size_t>(randomI)] == Current ? neighbour_of(randomI) : randomI;
        Next = Idles[static_cast<std::size_t>(idle)];
        speed = speedI;
    } else {
        Next = Actions[static_cast<std::size_t>(randomA)];
        speed = speedA;
    }

    anim->speed = speed;
    anim->cross_fade(Next, static_cast<float>(Crossfade));
    // Asked in this frame, the cross-fade has not happened yet: this is the state being left.
    Length = anim->current_state_length() * speed;
    // Set only after the choice above, which needs the state being left.
    Current = Next;
    co_await engine::next_frame();
}

}  // namespace audience
