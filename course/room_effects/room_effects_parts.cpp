/*
 * Registers the room's effect components, each under a string name together with the members that
 * content may fill in. The object and sound references the components use are listed, along with
 * the turning speeds of the loading signs; running state such as counters and flags is not. The
 * strings match the member names exactly, so renaming a member calls for a decision about its
 * string as well.
 */
#include "course/room_effects/room_effects_parts.h"

#include "course/room_effects/ambience.h"
#include "course/room_effects/flash_bursts.h"
#include "course/room_effects/movers.h"
#include "course/room_effects/press_scene_intro.h"
#include "course/room_effects/sound_distractions.h"
#include "course/room_effects/volume_fades.h"
#include "platform/component_parts.h"

namespace room_effects {

void register_content_types() {
    using namespace bundles;
    using P = Press_cam_flash_people;
    // flashLength is not listed for any of the flash components, so this registration leaves it at
    // the default in the class.
    register_part(component_part<P>("Press_cam_flash_people", {child("anim", &P::anim), child("flash", &P::flash),
                                                               child("cam_shutter", &P::cam_shutter)}));
    register_part(component_part<cam_flash_press>(
        "cam_flash_press", {child("flash", &cam_flash_press::flash), child("cam_shutter", &cam_flash_press::cam_shutter)}));
    using C2 = cam_flash_press2;
    // flash and cam_shutter are inherited from flash_bursts, yet they must be listed again for
    // each derived type; only flash_sphere is this type's own.
    register_part(component_part<C2>("cam_flash_press2", {child("flash", &C2::flash), child("flash_sphere", &C2::flash_sphere),
                                                          child("cam_shutter", &C2::cam_shutter)}));
    register_part(component_part<loading_rotator>("loading_rotator", {vec3("rotateSpeeds", &loading_rotator::rotateSpeeds)}));
    using LV = loading_rotator_variable;
    register_part(component_part<LV>("loading_rotator_variable",
                                     {vec3("rotateSpeeds", &LV::rotateSpeeds), number("speed", &LV::speed)}));
    // No fields: begin() draws rotateSpeeds itself and would overwrite a value given here.
    register_part(component_part<spin_rooms>("spin_rooms", {}));
    register_part(component_part<rotate_cam_for_vid>("rotate_cam_for_vid", {}));
    // second_song_trigger is left out because begin() draws it.
    register_part(component_part<audio_features>(
        "audio_features", {child("audio_env1", &audio_features::audio_env1), child("audio_env2", &audio_features::audio_env2)}));
    // Needs no reference, as it looks up the audio source on its own object.
    register_part(component_part<play_audio>("play_audio", {}));

    using I = press_scene_intro;
    // flash is an array, hence children instead of child. It has eight places, of which the flash
    // routines use the first six, so those six must be filled.
    register_part(component_part<I>("press_scene_intro", {children("flash", &I::flash), child("audio_press_ambient", &I::audio_press_ambient),
                                                          child("audio_press_intro", &I::audio_press_intro)}));
    using D = sound_distractions;
    // All eight references are used without a null check in sound_distractions, so each has to be
    // present in the content.
    register_part(component_part<D>("sound_distractions",
                                    {child("coughing1", &D::coughing1), child("coughing2", &D::coughing2),
                                     child("ringtone", &D::ringtone), child("vibration", &D::vibration),
                                     child("speaker_interference", &D::speaker_interference), child("heartbeat", &D::heartbeat),
                                     child("button_dist_on", &D::button_dist_on), child("button_dist_off", &D::button_dist_off)}));
    // Both fades bind the same inherited member; what differs is the shape each passes to fade()
    // in begin().
    register_part(component_part<reduce_volume_ambush>("reduce_volume_ambush",
                                                       {child("audio_source_conf", &reduce_volume_ambush::audio_source_conf)}));
    register_part(component_part<reduce_volume_conf>("reduce_volume_conf",
                                                     {child("audio_source_conf", &reduce_volume_conf::audio_source_conf)}));
}

}  // namespace room_effects
