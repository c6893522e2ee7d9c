/*
 * Both hooks run the same lookup of the centre-eye camera and keep nothing from it.
 */
#include "speech/eye_contact_with_pointer.h"

#include "platform/vr_input.h"

namespace speech {

void eye_contact_with_pointer::find_head_camera() { runtime().find(engine::rig_names::centre_eye_camera); }

void eye_contact_with_pointer::begin_analysis() { find_head_camera(); }
void eye_contact_with_pointer::end_analysis() { find_head_camera(); }

}  // namespace speech
