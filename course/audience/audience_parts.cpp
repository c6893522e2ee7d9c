/*
 * Ties the names used in content to the audience's classes and fields. Each component part pairs a
 * class name with the fields that content may fill, and each state hook pairs a name with a
 * factory. The strings are the link to the content, so renaming a C++ member need not change them,
 * while changing a string breaks content that uses it.
 */
#include "course/audience/audience_parts.h"

#include "course/audience/animation_randomizer.h"
#include "course/audience/gaze_following.h"
#include "course/audience/poses.h"
#include "course/audience/random_anim_beh_sales.h"
#include "course/audience/random_anim_behaviour.h"
#include "platform/component_parts.h"

namespace audience {

void register_content_types() {
    using namespace bundles;
    using R = AnimationRandomizer;
    // Only the settings are listed; the timer, the draws and the current state belong to the
    // running component.
    register_part(component_part<R>("AnimationRandomizer",
                                    {child("anim", &R::anim), text("FirstAnim", &R::FirstAnim),
                                     texts("Actions", &R::Actions), texts("Idles", &R::Idles),
                                     ranges("ActionsSpeed", &R::ActionsSpeed), ranges("IdlesSpeed", &R::IdlesSpeed),
                                     whole("IdleRepeatChance", &R::IdleRepeatChance), whole("Crossfade", &R::Crossfade)}));
    using H = HeadFollowAvatar;
    // The target is not among the fields, so begin() falls back to the main camera when nothing
    // else sets it. The same holds for the next two parts.
    register_part(component_part<H>("HeadFollowAvatar",
                                    {child("head", &H::head), child("eye_left", &H::eye_left),
                                     child("eye_right", &H::eye_right), number("mul", &H::mul),
                                     number("factor", &H::factor), vec3("corr", &H::corr)}));
    using V = ViewInterestAvatar;
    register_part(component_part<V>("ViewInterestAvatar",
                                    {child("Head", &V::Head), child("Leye", &V::Leye), child("Reye", &V::Reye),
                                     number("Accuracy", &V::Accuracy), vec3("corr", &V::corr)}));
    register_part(component_part<point_at_cam>(
        "point_at_cam", {child("head", &point_at_cam::head), vec3("up_or_down", &point_at_cam::up_or_down)}));
    register_part(component_part<Rotate_wrist>("Rotate_wrist", {child("avatar_wrist", &Rotate_wrist::avatar_wrist)}));
    register_part(component_part<walking_avatar>("walking_avatar", {}));

    // The factory makes a new hook per call, so state such as the triggers of RandomAnimBeh_sales
    // is not shared between instances.
    engine::register_state_hook("RandomAnimBehaviour", [] { return std::make_unique<RandomAnimBehaviour>(); });
    engine::register_state_hook("RandomAnimBeh_sales", [] { return std::make_unique<RandomAnimBeh_sales>(); });
}

}  // namespace audience
