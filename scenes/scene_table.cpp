/*
 * Holds the fixed table from which the scenes are registered and built. A row joins a scene name
 * to a floor plan and up to four kits; the registry wraps the row in a callback, the callback
 * calls the plan, and the plan hands the kits to place(), which runs them from left to right. The
 * plan decides when that happens: standalone_scene places them after its bundle loader, live_room
 * and voip_room before theirs. The rows share no mutable state, so a scene changes only through
 * its own row, its plan or a kit that it names.
 */
#include "scenes/scene_table.h"

#include "scenes/families.h"
#include "scenes/kits/ambush_lesson.h"
#include "scenes/kits/anxiety_lessons.h"
#include "scenes/kits/audience.h"
#include "scenes/kits/branching_lessons.h"
#include "scenes/kits/charity_lesson.h"
#include "scenes/kits/client_scenes.h"
#include "scenes/kits/custom_questions.h"
#include "scenes/kits/distractions_lesson.h"
#include "scenes/kits/down_line_lesson.h"
#include "scenes/kits/elevator_pitch.h"
#include "scenes/kits/english_lessons.h"
#include "scenes/kits/eye_contact_lesson.h"
#include "scenes/kits/family_briefing.h"
#include "scenes/kits/guides.h"
#include "scenes/kits/impromptu_lesson.h"
#include "scenes/kits/interview_eye_contact.h"
#include "scenes/kits/interview_rooms.h"
#include "scenes/kits/intro_lesson.h"
#include "scenes/kits/listening_exercises.h"
#include "scenes/kits/live_lobby.h"
#include "scenes/kits/live_training_entry.h"
#include "scenes/kits/media_tour_lesson.h"
#include "scenes/kits/meeting_lessons.h"
#include "scenes/kits/mindful_narration.h"
#include "scenes/kits/networking_lesson.h"
#include "scenes/kits/pitch_networking.h"
#include "scenes/kits/presentation_aids.h"
#include "scenes/kits/press_lessons.h"
#include "scenes/kits/recruitment_lessons.h"
#include "scenes/kits/room_effects.h"
#include "scenes/kits/sales_pitch.h"
#include "scenes/kits/shared_slides.h"
#include "scenes/kits/speech_kit.h"
#include "scenes/kits/stats_room.h"
#include "scenes/kits/storytelling_lessons.h"
#include "scenes/kits/studio_lessons.h"
#include "scenes/kits/trainer_lessons.h"
#include "scenes/kits/video_lessons.h"
#include "scenes/kits/videos.h"
#include "scenes/kits/voip_feedback_panel.h"

namespace scenes {
namespace {

// The array takes its length from the rows, so adding one needs no count, but a fifth kit in a row
// does not compile. Unused places are null and skipped: "voip_room4" runs
// shared_slides_two_screens, then voip_feedback_panel, and passes over two nulls, while "courses"
// has four nulls and gets just what its plan places. Kit order within a row is build order, so
// keep it when editing. Several rows can name the same kit, as the mind_ rooms do with
// mindful_narration, and a change to that kit reaches all of them. Scene names are lookup keys:
// "intro_scene" is also searched for by name in the registry.
constexpr SceneRow rows[] = {
    {"intro_scene", intro_scene},
    {"main_room_1", main_room, {kits::live_training_entry}},

    // The base rooms. The listening exercises play a recording to the user and analyse no speech;
    // in a live-feedback room the audience prompts the speaker while they speak.
    {"classroom", base_room, {kits::speech_panel, kits::audience, kits::presentation_aids, kits::classroom_intro}},
    {"crisis_ambush", base_room, {kits::speech_panel, kits::ambush_fade, kits::ambush_lesson}},
    {"crisis_family", base_room, {kits::speech_panel, kits::audience, kits::family_briefing, kits::trainer_test_lesson}},
    {"crisis_press", base_room, {kits::speech_panel, kits::press_intro, kits::crisis_press_lesson}},
    {"interview_room", base_room, {kits::speech_panel, kits::interview_eye_contact, kits::audience, kits::general_interview}},
    {"lea_listening1", base_room, {kits::listening_exercise1}},
    {"lea_listening2", base_room, {kits::listening_exercise2}},
    {"net_event", base_room, {kits::speech_panel, kits::sound_on_demand, kits::speaking_aids, kits::networking_lesson}},
    {"presentation_conf", base_room, {kits::speech_panel, kits::audience, kits::conference_effects, kits::presentation_aids}},
    {"presentation_meeting", base_room, {kits::live_feedback_speech_panel, kits::audience, kits::presentation_aids}},
    {"pub_eye_contact", base_room, {kits::speech_panel, kits::eye_contact_lesson}},
    {"pub_impromptu", base_room, {kits::speech_panel, kits::audience, kits::impromptu_lesson}},
    {"pub_lecture_hall", base_room, {kits::live_feedback_speech_panel, kits::presentation_aids}},
    {"pub_meeting", base_room, {kits::speech_panel, kits::audience, kits::speaking_aids, kits::meeting_lessons}},
    {"pub_theatre", base_room, {kits::live_feedback_speech_panel, kits::audience, kits::presentation_aids}},
    {"sales_elevator_pitch", base_room, {kits::speech_panel, kits::sales_elevator_pitch}},
    {"sales_elevator_pitch2", base_room, {kits::speech_panel, kits::lift_elevator_pitch}},
    {"sales_pitch", base_room, {kits::speech_panel, kits::roleplay_aids, kits::sales_pitch_lesson}},
    {"ttt_explain_topic", base_room, {kits::speech_panel, kits::audience, kits::speaking_aids, kits::trainer_explain_lesson}},

    // The course variants, in the order of the variant table that names their base rooms.
    {"english_presentation", course_variant},
    {"english_networking", course_variant},
    {"english_impromptu", course_variant},
    {"english_meeting", course_variant},
    {"english_listening1", course_variant},
    {"english_listening2", course_variant},
    {"int_general", course_variant},
    {"int_classroom", course_variant},
    {"net_elevator_pitch", course_variant},
    {"net_listening1", course_variant},
    {"net_listening2", course_variant},
    {"mws_public_speaking", course_variant},
    {"mws_lead_meeting", course_variant},
    {"pbs_tell_story", course_variant, {kits::tell_story_lesson}},
    {"pbs_analogies", course_variant},
    {"pbs_kavo", course_variant},
    {"sales_networking", course_variant},
    {"sales_conf_pres", course_variant},
    {"sales_impromptu", course_variant},
    {"sales_listening1", course_variant},
    {"sales_listening2", course_variant},
    {"ttt_intro_yourself", course_variant, {kits::trainer_intro_lesson}},
    {"ttt_test", course_variant},
    {"jox_meeting", course_variant},
    {"jox_conf", course_variant},
    {"jox_kavo", course_variant},
    {"jox_training", course_variant},
    {"jox_pitch", course_variant},
    {"jox_press", course_variant},
    {"jox_elevator_pitch", course_variant},
    {"lea_conf", course_variant},
    {"lea_eye_contact", course_variant},
    {"lea_networking", course_variant},
    {"lea_pitch", course_variant},
    {"lea_kavo", course_variant},
    {"lea_press_release", course_variant},
    {"media_ambush", course_variant},
    {"media_press", course_variant},
    {"hip_elevator_pitch", course_variant},
    {"hip_lecture_hall", course_variant},
    {"hip_eye_contact", course_variant},
    {"hip_impromptu", course_variant},
    {"hip_pres_execs", course_variant},
    {"hip_kavo", course_variant},
    {"brevant_meeting", course_variant, {kits::brevant_meeting}},

    // The standalone rooms and lessons.
    {"stats_room", standalone_scene, {kits::stats_room}},
    {"media_room", standalone_scene, {kits::media_room, kits::loading_sign}},
    {"app_guide", standalone_scene, {kits::video_guide}},
    {"app_features_guide", standalone_scene, {kits::feature_guide}},
    {"courses", standalone_scene},
    {"introduction", standalone_scene, {kits::intro_lesson}},
    {"net_event2", standalone_scene, {kits::networking_pitches}},
    {"net_impromptu", standalone_scene, {kits::networking_impromptu_lesson}},
    {"pub_distractions", standalone_scene, {kits::distractions_lesson}},
    {"pub_charity", standalone_scene, {kits::charity_video, kits::charity_lesson, kits::speech_panel, kits::audience}},
    {"int_company", standalone_scene, {kits::employer_interview}},
    {"int_scenario", standalone_scene, {kits::interview_scenes}},
    {"mind_ally_pally", standalone_scene, {kits::mindful_narration}},
    {"mind_forest", standalone_scene, {kits::mindful_narration}},
    {"mind_garden", standalone_scene, {kits::alternating_ambience, kits::mindful_narration}},
    {"mind_lake", standalone_scene, {kits::mindful_narration}},
    {"sales_expo", standalone_scene, {kits::sales_expo_pitches}},
    {"sales_press_media", standalone_scene, {kits::press_conf_large_lesson}},
    {"english_ans_questions", standalone_scene, {kits::english_sales_answers}},
    {"english_culture_main", standalone_scene, {kits::spinning_rooms}},
    {"culture_room_cornwall", standalone_scene, {kits::culture_tour}},
    {"culture_room_cotswolds", standalone_scene, {kits::culture_tour}},
    {"culture_room_lake", standalone_scene, {kits::culture_tour}},
    {"culture_room_london", standalone_scene, {kits::culture_tour}},
    {"culture_room_ox_camb", standalone_scene, {kits::culture_tour}},
    {"ttt_questions", standalone_scene, {kits::trainer_questions_lesson}},
    {"crisis_press_setup", standalone_scene, {kits::crisis_press_setup_lesson}},
    {"mws_angry_customer", standalone_scene, {kits::angry_customer_lesson}},
    {"mws_saying_no", standalone_scene, {kits::saying_no_lesson}},
    {"mws_forest", standalone_scene, {kits::mindful_narration}},
    {"mws_lake", standalone_scene, {kits::mindful_narration}},
    {"pbs_story_type", standalone_scene, {kits::story_type_lesson}},
    {"pbs_creating_links", standalone_scene, {kits::creating_links_lesson}},
    {"media_qtv_studio", standalone_scene, {kits::qtv_lesson}},
    {"media_down_line", standalone_scene, {kits::drifting_camera, kits::down_line_lesson}},
    {"media_radio", standalone_scene, {kits::radio_lesson}},
    {"media_tour", standalone_scene, {kits::media_tour_lesson}},
    {"halvorn", standalone_scene, {kits::halvorn}},
    {"zmc_room", standalone_scene, {kits::zmc_room}},
    {"qnt_pavilion", standalone_scene, {kits::quintera_video, kits::pavilion_questions}},
    // reached by no opener of the main room
    {"theatre", standalone_scene, {kits::theatre_video}},
    {"sales_pitch_branch", standalone_scene, {kits::branching_sales_call}},
    {"restaurant_questions", standalone_scene, {kits::question_handling}},
    {"rec_skills_quiz", standalone_scene, {kits::rec_skills_quiz}},
    {"rec_ans_int_q", standalone_scene, {kits::rec_ans_int_q}},

    // The speaking-anxiety rooms: reached by no opener.
    {"anx_impromptu", anxiety_room, {kits::impromptu_lesson}},
    {"anx_speech_test", anxiety_room},
    {"anx_convo", anxiety_room, {kits::anxiety_conversation_lesson}},
    {"anx_name_eye", anxiety_room, {kits::anxiety_names_lesson}},

    // Live training: the lobby and the networked rooms that the group moves between.
    {"voip_lobby", live_room, {kits::live_lobby}},
    {"voip_room1", voip_room, {kits::shared_slides, kits::voip_feedback_panel}},
    {"voip_room2", voip_room, {kits::shared_slides, kits::voip_feedback_panel}},
    {"voip_room3", voip_room, {kits::shared_slides, kits::voip_feedback_panel}},
    {"voip_room4", voip_room, {kits::shared_slides_two_screens, kits::voip_feedback_panel}},
    {"voip_room5", voip_room, {kits::shared_slides, kits::voip_feedback_panel}},
};

}  // namespace

// The span views the static array and copies nothing, so it and the addresses of its rows stay
// valid for the whole run. The registry relies on this, since its callbacks keep pointers to the
// rows.
std::span<const SceneRow> scene_table() { return rows; }

}  // namespace scenes
