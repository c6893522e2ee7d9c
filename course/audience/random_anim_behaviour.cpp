/*
 * Each state entry stores a new random number in the animator's IdleAnimID.
 */
#include "course/audience/random_anim_behaviour.h"

namespace audience {

void RandomAnimBehaviour::on_enter(engine::Animator& animator) {
    animator.set_integer("IdleAnimID", animator.random().range(0, variants));
}

}  // namespace audience
