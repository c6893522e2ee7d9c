// The clip and slide arrays the bundle loader fills for the active scene and the lessons copy.
// One set per runtime, fixed lengths; every slot starts empty and keeps what the last placement
// wrote into it, also after its scene has gone.
#pragma once

#include <array>
#include <memory>

#include "platform/audio.h"
#include "platform/ui.h"

namespace app {

using Clip = engine::ClipPtr;
using Slide = std::shared_ptr<const engine::Texture>;

struct shared_arrays {
    std::array<Clip, 11> voice_over;
    std::array<Clip, 20> sales_pitch_q;
    std::array<Clip, 8> sales_pitch_q_branched;
    std::array<Clip, 20> cris_conf_q;
    std::array<Clip, 20> cris_amb_q;
    std::array<Slide, 25> slides_p;
    std::array<Slide, 24> slides_n;
    std::array<Slide, 22> slides_e;
    std::array<Slide, 15> slides_s;
    std::array<Slide, 15> slides_sal;
    std::array<Clip, 4> colleague_intro_meeting;
    std::array<Clip, 6> colleague_q_meeting;
    std::array<Clip, 10> med_q_type_audio0;
    std::array<Clip, 10> med_q_type_audio1;
    std::array<Clip, 10> med_q_type_audio2;
    std::array<Clip, 10> med_q_type_audio3;
    std::array<Clip, 10> med_q_type_audio4;
    Clip media_intro_qtv;
    Clip media_ending_qtv;
    Clip media_intro_radio;
    Clip media_ending_radio;
    std::array<Clip, 4> media_tour_guide;
    std::array<Clip, 20> amazon_q_gen;
    std::array<Clip, 20> apple_q_gen;
    std::array<Clip, 20> deloitte_q_gen;
    std::array<Clip, 20> dreamworks_q_gen;
    std::array<Clip, 20> facebook_q_gen;
    std::array<Clip, 20> goldman_q_gen;
    std::array<Clip, 20> goldman_q_tech;
    std::array<Clip, 20> google_q_gen;
    std::array<Clip, 20> google_q_tech;
    std::array<Clip, 20> mckinsey_q_gen;
    std::array<Clip, 20> microsoft_q_gen;
    std::array<Clip, 20> procter_q_gen;
    std::array<Clip, 20> siemens_q_gen;
    std::array<Clip, 20> tesla_q_gen;
    std::array<Clip, 39> sal_branch_avatar_questions;
    std::array<Clip, 7> pub_aud_questions;
    std::array<Clip, 12> audio_eng_sales_product;
    std::array<Clip, 12> audio_eng_sales_service;
};

}  // namespace app
