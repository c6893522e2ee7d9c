// The scenes whose visits and seconds the usage tracker counts. Entry N (from 1) is posted under
// `room_num` N and `room_time` N, so the order is part of the platform's data and never changes.
#pragma once

#include <array>
#include <string_view>

namespace usage {

// Sizes the per-room arrays of the tracker and of UsageTotals and bounds the loops that read and
// post them, so it must change together with the table below. If it were larger than the number of
// names, std::array would fill the rest with empty names and still compile; if it were smaller,
// the build would fail.
inline constexpr int num_rooms = 105;

// A room's index here is its index in the per-room arrays, and one less than its number in the
// form. "theatre" is at index 10: parse_usage_totals reads its totals from element 10 of
// `room_data`, and usage_form posts them as room_num11 and room_time11. Add a room at the end;
// inserting or sorting would shift the later rooms onto each other's history. Similar names are
// separate entries and need not be neighbours: "sales_elevator_pitch" is entry 75 and
// "sales_elevator_pitch2" is entry 89.
inline constexpr std::array<std::string_view, num_rooms> room_table = {
    "intro_scene",           "main_room_1",          "classroom",            "courses",
    "interview_room",        "media_room",           "presentation_conf",    "presentation_meeting",
    "pub_charity",           "stats_room",           "theatre",              "pub_distractions",
    "pub_eye_contact",       "introduction",         "net_event",            "pub_impromptu",
    "net_event2",            "int_company",          "int_general",          "pub_theatre",
    "net_impromptu",         "int_scenario",         "mind_ally_pally",      "mind_forest",
    "mind_garden",           "mind_lake",            "sales_conf_pres",      "sales_expo",
    "sales_networking",      "sales_pitch",          "sales_press_media",    "ttt_explain_topic",
    "ttt_intro_yourself",    "ttt_questions",        "ttt_test",             "english_impromptu",
    "english_ans_questions", "english_meeting",      "english_networking",   "english_presentation",
    "english_culture_main",  "crisis_ambush",        "crisis_press",         "crisis_press_setup",
    "crisis_family",         "mws_public_speaking",  "mws_saying_no",        "mws_lead_meeting",
    "mws_angry_customer",    "pbs_analogies",        "pbs_creating_links",   "pbs_story_type",
    "pbs_tell_story",        "jox_conf",             "jox_meeting",          "jox_pitch",
    "jox_press",             "jox_kavo",             "jox_training",         "lea_conf",
    "lea_eye_contact",       "lea_networking",       "lea_pitch",            "lea_kavo",
    "sales_impromptu",       "app_guide",            "media_ambush",         "media_qtv_studio",
    "media_down_line",       "media_press",          "media_radio",          "media_tour",
    "pub_meeting",           "int_classroom",        "sales_elevator_pitch", "net_elevator_pitch",
    "jox_elevator_pitch",    "app_features_guide",   "qnt_pavilion",         "lea_press_release",
    "pbs_kavo",              "voip_lobby",           "voip_room1",           "pub_lecture_hall",
    "voip_room2",            "voip_room3",           "voip_room4",           "voip_room5",
    "sales_elevator_pitch2", "hip_eye_contact",      "hip_impromptu",        "hip_lecture_hall",
    "hip_pres_execs",        "hip_kavo",             "hip_elevator_pitch",   "mws_lake",
    "mws_forest",            "lea_listening1",       "lea_listening2",       "english_listening1",
    "english_listening2",    "net_listening1",       "net_listening2",       "sales_listening1",
    "sales_listening2",
};

}  // namespace usage
