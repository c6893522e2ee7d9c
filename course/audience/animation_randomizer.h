// A random picker of idle and action animations for one avatar: it plays its first state, then
// keeps cross-fading to a drawn state as each one nears its end; an action is always followed
// by an idle, and a repeated idle is never the one playing.
#pragma once

#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/scene.h"

namespace audience {

struct SpeedRange {
    float min = 1, max = 1;
};

class AnimationRandomizer : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;   // set on the avatar
    std::string FirstAnim;
    std::vector<std::string> Actions, Idles;
    std::vector<SpeedRange> ActionsSpeed, IdlesSpeed;
    int IdleRepeatChance = 0;   // percent
    int Crossfade = 0;

    float timer = 0;
    float Length = 0;
    std::string Current, Next;
    int randomA = 0, randomI = 0;
    float speedA = 0, speedI = 0, speed = 0;
    int IdleRepeat = 0;
    bool Repeat = false;

    void begin() override;
    void frame() override;

private:
    // Why the content cannot be picked from; empty when it can.
    std::string broken_content() const;
    engine::Routine pick();
    bool is_action(const std::string& state) const;
    // The idle to play instead of the drawn one when that one is playing.
    int neighbour_of(int idle) const;
    bool still_ = false;
};

}  // namespace audience
