/*
 * Holds the table of what each course scene takes from its bundle, and the helpers that build it.
 * A row joins a placement group and a scene name to a list of actions; the loader asks
 * group_has_row which bundles a scene needs, then runs the matching row's actions in their listed
 * order on the bundle it has taken. The actions hold names and functions that find the target
 * arrays, not the arrays themselves, so one table can be built on first use and kept. Its string
 * views do not own their text, so the names have to be literals or live as long.
 */
#include "app/bundles/placement.h"

#include <algorithm>

namespace app {
namespace {

// Gives a field of shared_arrays as a span, with the field chosen at compile time. Each use makes
// an ordinary function whose address a Slots can store, and the arrays are needed only when the
// fill runs.
template <auto Member>
std::span<Clip> clips_of(shared_arrays& a) {
    // A field that is a single clip becomes a span of length 1, so the fill loop treats it like an
    // array with one slot.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(a.*Member)>, Clip>)
        return std::span<Clip>(&(a.*Member), 1);
    else
        return std::span<Clip>(a.*Member);
}

// The span owns nothing: writing through it changes shared_arrays directly. There is no case for a
// single slide, so the field must itself convert to a span.
template <auto Member>
std::span<Slide> slides_of(shared_arrays& a) {
    return std::span<Slide>(a.*Member);
}

// Clip names count from 1, slide names and the media question sets from 0.
template <auto Member>
Slots clips(std::string_view prefix, int first = 1, std::string_view suffix = {}) {
    // Only the prefix, first number and suffix are stored; the loader builds the full name for
    // each slot. Slot i asks for number first + i, so changing first shifts the whole set by that
    // much.
    return Slots{.clips = &clips_of<Member>, .prefix = prefix, .first = first, .suffix = suffix};
}

// For clips whose names follow no numbering. Names go to slots by position, so their order here
// must be the order in which the slots are read.
template <auto Member>
Slots named(std::vector<std::string_view> names) {
    return Slots{.clips = &clips_of<Member>, .fixed = std::move(names)};
}

template <auto Member>
Slots slides(std::string_view prefix) {
    // Slot 0 of prefix "p_Slide" asks for "p_Slide0", so the number in the name equals the slot
    // index.
    return Slots{.slides = &slides_of<Member>, .prefix = prefix, .first = 0};
}

// The object is looked up in the bundle taken for the row's group. The same name under two groups
// therefore means an object in each group's bundle.
Action create(std::string_view object) { return {Act::create, object}; }
// One action can fill several arrays; the loader goes round them slot by slot instead of finishing
// one array before the next.
Action fill(std::vector<Slots> arrays) { return {Act::fill, {}, std::move(arrays)}; }
// The empty braces stand for the object and the fill list, which this kind of action does not use;
// the scene bundle is the fourth member.
Action start(SceneBundle b) { return {Act::scene_bundle, {}, {}, b}; }

using A = shared_arrays;

// Many scenes share the one voice_over array and differ only in the prefix. Slots for which the
// bundle has no clip keep what they held before.
Action fill_voice_over(std::string_view prefix) { return fill({clips<&A::voice_over>(prefix)}); }

// Asks for "intro1", "intro2" and so on. The meeting rows run this and the questions before they
// create their environment, so the clips are in place when its objects appear.
Action fill_meeting() { return fill({clips<&A::colleague_intro_meeting>("intro")}); }
Action fill_meeting_questions() { return fill({clips<&A::colleague_q_meeting>("question")}); }

// The prefix already ends in the set's digit and the slot number follows it: set 0 asks for
// "q_type_audio00" and then "q_type_audio01", while set 1 begins at "q_type_audio10".
Action fill_media_questions() {
    return fill({clips<&A::med_q_type_audio0>("q_type_audio0", 0), clips<&A::med_q_type_audio1>("q_type_audio1", 0),
                 clips<&A::med_q_type_audio2>("q_type_audio2", 0), clips<&A::med_q_type_audio3>("q_type_audio3", 0),
                 clips<&A::med_q_type_audio4>("q_type_audio4", 0)});
}

// Fills from "sales_pitch1" upwards. The branched set below has its own prefix and its own array,
// so the two can be filled from one bundle side by side.
Action fill_sales_pitch() { return fill({clips<&A::sales_pitch_q>("sales_pitch")}); }
Action fill_sales_pitch_branched() { return fill({clips<&A::sales_pitch_q_branched>("sales_pitch_branch")}); }

// These names are full asset paths with their extension: slot 0 of a set asks for "1.mp3" in that
// set's folder. Two of the employers have separate gen and tech folders, each with an array of its
// own.
Action fill_employers() {
    return fill({
        clips<&A::amazon_q_gen>("assets/asset_bundle_sub/int/company_q/amazon/", 1, ".mp3"),
        clips<&A::apple_q_gen>("assets/asset_bundle_sub/int/company_q/apple/", 1, ".mp3"),
        clips<&A::deloitte_q_gen>("assets/asset_bundle_sub/int/company_q/deloitte/", 1, ".mp3"),
        clips<&A::dreamworks_q_gen>("assets/asset_bundle_sub/int/company_q/dreamworks/", 1, ".mp3"),
        clips<&A::facebook_q_gen>("assets/asset_bundle_sub/int/company_q/facebook/", 1, ".mp3"),
        clips<&A::goldman_q_gen>("assets/asset_bundle_sub/int/company_q/goldman/gen/", 1, ".mp3"),
        clips<&A::goldman_q_tech>("assets/asset_bundle_sub/int/company_q/goldman/tech/", 1, ".mp3"),
        clips<&A::google_q_gen>("assets/asset_bundle_sub/int/company_q/google/gen/", 1, ".mp3"),
        clips<&A::google_q_tech>("assets/asset_bundle_sub/int/company_q/google/tech/", 1, ".mp3"),
        clips<&A::mckinsey_q_gen>("assets/asset_bundle_sub/int/company_q/mckinsey/", 1, ".mp3"),
        clips<&A::microsoft_q_gen>("assets/asset_bundle_sub/int/company_q/microsoft/", 1, ".mp3"),
        clips<&A::procter_q_gen>("assets/asset_bundle_sub/int/company_q/procter/", 1, ".mp3"),
        clips<&A::siemens_q_gen>("assets/asset_bundle_sub/int/company_q/siemens/", 1, ".mp3"),
        clips<&A::tesla_q_gen>("assets/asset_bundle_sub/int/company_q/tesla/", 1, ".mp3"),
    });
}

// Builds the whole table by value; placement_rows calls it once and keeps the result.
std::vector<PlacementRow> build_rows() {
    using B = SceneBundle;
    // Carries no names or arrays, because the loader's fill_branch_questions finds the clips
    // itself by going through the bundle's asset names.
    const Action branch_questions{Act::fill_branch_questions};
    // The group must match a group in course_bundles and the scene the active scene's name, both
    // letter for letter; a misspelt row is never run and nothing reports it. Actions run from left
    // to right, but a scene bundle is only started, not waited for. A row with no actions still
    // counts for group_has_row, so "ttt_intro_yourself" has its bundle fetched although nothing is
    // placed from it.
    return {
        {"public_speaking_scenes", "pub_eye_contact", {create("pub_eye_env"), fill_voice_over("Eye_Contact")}},
        {"public_speaking_scenes", "pub_charity", {create("pub_env_formal_charity")}},
        {"public_speaking_scenes", "pub_theatre", {create("pub_theatre_env")}},
        {"public_speaking_scenes", "pub_distractions", {create("pub_dist_env"), fill_voice_over("Distractions")}},
        {"public_speaking_scenes", "pub_impromptu", {fill({slides<&A::slides_p>("p_Slide")})}},
        {"public_speaking_scenes", "pub_meeting", {fill_meeting(), fill_meeting_questions(), create("pub_meeting_scene")}},
        {"public_speaking_scenes", "pub_lecture_hall", {start(B::lecture_hall)}},
        {"interview_scenes", "int_company", {create("env_small_meeting_room"), fill_employers()}},
        {"networking_scenes", "net_impromptu", {create("net_impromptu_scene"), fill({slides<&A::slides_n>("n_Slide")})}},
        {"networking_scenes", "net_event", {create("net_1_scene")}},
        {"networking_scenes", "net_event2", {create("net_2_scene"), fill_voice_over("networking_two")}},
        {"networking_scenes", "net_elevator_pitch", {create("net_elev_pitch")}},
        {"networking_scenes", "net_listening1", {create("lea_lake_env")}},
        {"networking_scenes", "net_listening2", {create("lea_small_meeting")}},
        {"mindful_scenes", "mind_ally_pally", {create("min_env_ally_pally")}},
        {"mindful_scenes", "mind_forest", {create("min_env_forest")}},
        {"mindful_scenes", "mind_garden", {create("min_env_garden")}},
        {"mindful_scenes", "mind_lake", {create("min_env_lake")}},
        {"sales_scenes", "sales_pitch", {create("sal_pitch_scene"), fill_sales_pitch(), fill_sales_pitch_branched()}},
        {"sales_scenes", "sales_expo", {create("sal_expo_scene"), fill_voice_over("sal_net2_")}},
        {"sales_scenes", "sales_networking", {create("sal_networking_scene")}},
        {"sales_scenes", "rec_skills_quiz", {create("sal_networking_scene")}},
        {"sales_scenes", "rec_ans_int_q", {create("sal_expo_scene"), fill_voice_over("sal_net2_")}},
        {"sales_scenes", "sales_impromptu", {fill({slides<&A::slides_sal>("sal_Slide")})}},
        {"sales_scenes", "sales_elevator_pitch", {create("sal_elev_pitch")}},
        {"sales_scenes", "sales_elevator_pitch2", {start(B::lift_and_lobby)}},
        {"sales_scenes", "sales_listening1", {create("lea_lake_env")}},
        {"sales_scenes", "sales_listening2", {create("lea_small_meeting")}},
        {"sales_scenes", "sales_pitch_branch", {create("sal_pitch_branch_meeting"), branch_questions}},
        {"sales_scenes", "sales_press_media", {fill_media_questions()}},
        {"english_scenes", "english_impromptu", {fill({slides<&A::slides_e>("e_Slide")})}},
        {"english_scenes", "english_networking", {create("eng_networking")}},
        {"english_scenes", "english_meeting", {fill_meeting(), fill_meeting_questions(), create("eng_meeting_scene")}},
        {"english_scenes", "english_ans_questions",
         {fill({clips<&A::audio_eng_sales_product>("eng_sales_pro"), clips<&A::audio_eng_sales_service>("eng_sales_ser")})}},
        {"english_scenes", "culture_room_cornwall", {create("eng_cult_cornwall")}},
        {"english_scenes", "culture_room_cotswolds", {create("eng_cult_cotswolds")}},
        {"english_scenes", "culture_room_lake", {create("eng_cult_lake")}},
        {"english_scenes", "culture_room_london", {create("eng_cult_london")}},
        {"english_scenes", "culture_room_ox_camb", {create("eng_cult_ox_camb")}},
        {"english_scenes", "english_listening1", {create("lea_lake_env")}},
        {"english_scenes", "english_listening2", {create("lea_small_meeting")}},
        {"ttt_scenes", "ttt_explain_topic", {create("ttt_explain_scene")}},
        {"ttt_scenes", "ttt_intro_yourself", {}},
        {"ttt_scenes", "ttt_questions", {create("ttt_questions_scene")}},
        {"ttt_scenes", "ttt_test", {create("ttt_test_scene")}},
        {"cca_scenes", "crisis_ambush", {create("cca_ambush"), fill({clips<&A::cris_amb_q>("cri_amb_")})}},
        {"cca_scenes", "crisis_family", {create("cca_family_brief"), create("narrative_crisis_family")}},
        {"cca_scenes", "crisis_press", {start(B::press_conference), fill({clips<&A::cris_conf_q>("cri_conf_")})}},
        {"cca_scenes", "crisis_press_setup", {create("cca_press_conf_setup"), create("narrative_crisis_conf")}},
        {"mws_scenes", "mws_lead_meeting", {fill_meeting(), fill_meeting_questions(), create("mws_meeting_scene")}},
        {"mws_scenes", "mws_forest", {create("mws_env_forest")}},
        {"mws_scenes", "mws_lake", {create("mws_env_lake")}},
        {"pbs_scenes", "pbs_analogies", {fill({slides<&A::slides_s>("s_Slide")})}},
        {"pbs_scenes", "pbs_creating_links", {create("pbs_env_creating_links")}},
        {"pbs_scenes", "pbs_story_type", {create("pbs_env_story_type")}},
        {"pbs_scenes", "pbs_tell_story", {create("pbs_env_tell_story")}},
        {"pbs_scenes", "pbs_kavo", {create("pbs_env_kavo")}},
        {"jox_scenes", "jox_pitch", {create("jox_pitch_scene"), fill_sales_pitch(), fill_sales_pitch_branched()}},
        {"jox_scenes", "jox_press", {fill_media_questions(), start(B::press_conference)}},
        {"jox_scenes", "jox_kavo", {create("jox_theatre_env")}},
        {"jox_scenes", "jox_elevator_pitch", {create("jox_elev_pitch")}},
        {"lea_scenes", "lea_eye_contact", {create("pub_eye_env"), fill_voice_over("Eye_Contact")}},
        {"lea_scenes", "lea_networking", {create("net_1_scene")}},
        {"lea_scenes", "lea_kavo", {create("pub_theatre_env")}},
        {"lea_scenes", "lea_press_release", {fill_media_questions(), start(B::press_conference)}},
        {"lea_scenes", "lea_listening1", {create("lea_lake_env")}},
        {"lea_scenes", "lea_listening2", {create("lea_small_meeting")}},
        {"hip_scenes", "hip_eye_contact", {create("hip_eye_contact_env"), fill_voice_over("Eye_Contact")}},
        {"hip_scenes", "hip_impromptu", {fill({slides<&A::slides_p>("p_Slide")})}},
        {"hip_scenes", "hip_pres_execs", {create("hip_pres_execs_env")}},
        {"hip_scenes", "hip_kavo", {create("hip_kavo_env")}},
        {"hip_scenes", "hip_lecture_hall", {start(B::lecture_hall)}},
        {"hip_scenes", "hip_elevator_pitch", {start(B::lift_and_lobby)}},
        {"med_scenes", "media_ambush", {create("media_ambush_env")}},
        {"med_scenes", "media_qtv_studio",
         {fill({named<&A::media_intro_qtv>({"media_intro_qtv"})}), fill({named<&A::media_ending_qtv>({"media_ending_qtv"})}),
          fill_media_questions(), create("media_qtv_studio_env")}},
        {"med_scenes", "media_down_line", {create("media_down_line_env")}},
        {"med_scenes", "media_press", {fill_media_questions(), start(B::press_conference)}},
        {"med_scenes", "media_radio",
         {fill({named<&A::media_intro_radio>({"media_intro_radio"})}), fill({named<&A::media_ending_radio>({"media_ending_radio"})}),
          fill_media_questions(), create("media_radio_env")}},
        {"med_scenes", "media_tour",
         {create("media_guided_tour"),
          fill({named<&A::media_tour_guide>({"tv-studio-tour-voiceover", "radio-studio-tour-voiceover",
                                             "press-conference-tour-voiceover", "down-the-line-tour-voiceover"})})}},
        {"voip_scenes", "voip_room1", {create("voip_env_meeting")}},
        {"voip_scenes", "voip_room2", {start(B::press_conference)}},
        {"voip_scenes", "voip_room3", {create("voip_env_radio")}},
        {"voip_scenes", "voip_room4", {start(B::lecture_hall)}},
        {"voip_scenes", "voip_room5", {create("voip_small_meeting_room")}},
        {"qnt_scenes", "qnt_pavilion", {create("qnt_pavilion_env")}},
    };
}

}  // namespace

const std::vector<PlacementRow>& placement_rows() {
    // Built on the first call and kept until the program ends, so references to rows and actions
    // stay valid for as long as the loader runs.
    static const std::vector<PlacementRow> rows = build_rows();
    return rows;
}

// Both parts must match in the same row. The loader asks this before it requests anything in a
// course scene, so a scene without a row for a group never downloads that group's bundle.
bool group_has_row(std::string_view group, std::string_view scene) {
    const auto& rows = placement_rows();
    return std::any_of(rows.begin(), rows.end(), [&](const PlacementRow& r) { return r.group == group && r.scene == scene; });
}

// Accepts a name whose last 20 characters are "sal_branch_" and exactly nine more, whatever path
// stands before them. "sal_branch_q_001.mp3" fits, as "q_001.mp3" has nine characters;
// "assets/sal_branch_a1.mp3" does not, as only six follow.
bool is_branch_question_name(std::string_view full_name) {
    // The length is tested first because size() is unsigned: for a shorter name, size() - 20 would
    // wrap to a huge position and substr would throw.
    return full_name.size() >= 20 && full_name.substr(full_name.size() - 20, 11) == "sal_branch_";
}

}  // namespace app
