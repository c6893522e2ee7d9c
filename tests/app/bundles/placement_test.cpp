/*
 * Opens scenes and checks what their placement rows put there: environments created from bundles,
 * whole scenes added, and clips and slides filled into shared arrays. Loading a scene sets the
 * bundle loader to work, and open() then runs a second of frames for the row's actions. The arrays
 * belong to the runtime and outlast a scene, so what a slot holds depends on the scenes the same
 * driver opened before. A reply served by a test takes the place of the bundled content of that
 * one bundle, which is how missing, broken and slow bundles are tried. Some tests walk the
 * placement and course tables themselves, so a new row there is covered without a new case.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/bundles/course_bundles.h"
#include "app/bundles/load_asset_bundle.h"
#include "app/bundles/placement.h"
#include "tests/app/bundles/bundle_fixtures.h"

namespace {

using app::shared_arrays;
using bundle_test::count_named;
using bundle_test::manifest;
using bundle_test::serve;

// The name of a filled slot, or "" for an empty one.
std::string name_of(const app::Clip& c) { return c ? c->name() : ""; }
std::string name_of(const app::Slide& s) { return s ? s->name : ""; }

// Gives the runtime's own arrays and not a copy, so a test can also put a clip into a slot, or
// empty one, before it opens a scene.
shared_arrays& arrays(drive::Driver& d) { return app::load_asset_bundle::arrays(d.rt()); }

// A second is enough for the bundled replies. A test that has to see a state in the middle of
// loading calls load itself and steps the frames.
void open(drive::Driver& d, const std::string& scene) {
    d.load(scene);
    d.run_for(1);
}

TEST(Placement, CreatesTheEnvironmentAndFillsTheArraysOfTheActiveScene) {
    using Check = std::function<std::string(shared_arrays&)>;
    struct Case {
        const char* scene;
        const char* environment;   // null for a row that only fills arrays
        const char* inner;         // a path inside it, or null for the root only
        // Reads one slot or joins the names of several, so that a single text can cover two
        // arrays: slot 19 of one and slot 7 of the other give sales_pitch20sales_pitch_branch8.
        Check slot;
        const char* expect;
    };
    // Slots count from 0 but many recordings count from 1, so slot 10 holds Eye_Contact11, while
    // slide sets count from 0 and slot 24 holds p_Slide24. In the int_company case the clips are
    // named by plain numbers: 201 is clip 20 of one set followed by clip 1 of another. The last
    // two cases expect no name, the elevator one because its row leaves that slot empty.
    const Case cases[] = {
        {"pub_eye_contact", "pub_eye_env", "env_open_office", [](shared_arrays& a) { return name_of(a.voice_over[10]); }, "Eye_Contact11"},
        {"pub_distractions", "pub_dist_env", "office_small_meeting", [](shared_arrays& a) { return name_of(a.voice_over[0]); }, "Distractions1"},
        {"pub_impromptu", nullptr, nullptr, [](shared_arrays& a) { return name_of(a.slides_p[24]); }, "p_Slide24"},
        {"int_company", "env_small_meeting_room", nullptr, [](shared_arrays& a) { return name_of(a.tesla_q_gen[19]) + name_of(a.amazon_q_gen[0]); }, "201"},
        {"net_event2", "net_2_scene", "env_network_two_1", [](shared_arrays& a) { return name_of(a.voice_over[10]); }, "networking_two11"},
        {"net_impromptu", "net_impromptu_scene", "people_network_impromptu", [](shared_arrays& a) { return name_of(a.slides_n[23]); }, "n_Slide23"},
        {"sales_pitch", "sal_pitch_scene", "avatars_sal_pitch/female15_Rigmo", [](shared_arrays& a) { return name_of(a.sales_pitch_q[19]) + name_of(a.sales_pitch_q_branched[7]); }, "sales_pitch20sales_pitch_branch8"},
        {"sales_expo", "sal_expo_scene", "expo_obj_main", [](shared_arrays& a) { return name_of(a.voice_over[0]); }, "sal_net2_1"},
        {"english_meeting", "eng_meeting_scene", "avatars_meeting", [](shared_arrays& a) { return name_of(a.colleague_intro_meeting[3]) + name_of(a.colleague_q_meeting[5]); }, "intro4question6"},
        {"english_ans_questions", nullptr, nullptr, [](shared_arrays& a) { return name_of(a.audio_eng_sales_product[11]) + name_of(a.audio_eng_sales_service[0]); }, "eng_sales_pro12eng_sales_ser1"},
        {"crisis_ambush", "cca_ambush", "avatars/mic_left/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Spine2/Bip01 Neck/Bip01 Neck1/Bip01 Head", [](shared_arrays& a) { return name_of(a.cris_amb_q[19]); }, "cri_amb_20"},
        {"crisis_press", "press_conference_room", "standing_idle", [](shared_arrays& a) { return name_of(a.cris_conf_q[0]); }, "cri_conf_1"},
        {"pbs_analogies", nullptr, nullptr, [](shared_arrays& a) { return name_of(a.slides_s[14]); }, "s_Slide14"},
        {"lea_press_release", "press_conference_room", "sit_chair", [](shared_arrays& a) { return name_of(a.med_q_type_audio0[0]) + name_of(a.med_q_type_audio4[9]); }, "q_type_audio00q_type_audio49"},
        {"media_qtv_studio", "media_qtv_studio_env", "Text_scene_desc5", [](shared_arrays& a) { return name_of(a.media_intro_qtv) + name_of(a.media_ending_qtv) + name_of(a.med_q_type_audio2[5]); }, "media_intro_qtvmedia_ending_qtvq_type_audio25"},
        {"media_radio", "media_radio_env", "radio_env_main", [](shared_arrays& a) { return name_of(a.media_intro_radio) + name_of(a.media_ending_radio); }, "media_intro_radiomedia_ending_radio"},
        {"media_tour", "media_guided_tour", "media_down_line_env", [](shared_arrays& a) { return name_of(a.media_tour_guide[0]) + name_of(a.media_tour_guide[3]); }, "tv-studio-tour-voiceoverdown-the-line-tour-voiceover"},
        {"sales_elevator_pitch2", "env_elev", "Doors", [](shared_arrays& a) { return name_of(a.pub_aud_questions[0]); }, ""},
        {"voip_room4", "lecture_hall_edit", "H_DDS_MidRes7", [](shared_arrays&) { return std::string(); }, ""},
    };
    for (const Case& c : cases) {
        // A new driver for each case: with a shared one, a clip left over from an earlier scene
        // could pass for one that this row filled.
        drive::Driver d;
        open(d, c.scene);
        if (c.environment) {
            engine::Object* env = d.rt().find(c.environment);
            ASSERT_NE(env, nullptr) << c.scene;
            if (c.inner) {
                // The inner name may be a path through several levels. The ambush case goes down
                // to the head of one figure and fails if a single part on the way is missing.
                EXPECT_TRUE(env->child(c.inner)) << c.scene << " " << c.inner;
            }
        }
        EXPECT_EQ(c.slot(arrays(d)), c.expect) << c.scene;
        EXPECT_TRUE(d.errors().empty()) << c.scene << ": " << d.errors().front();
    }
}

TEST(Placement, EnvironmentSourcesCarryTheirRecordings) {
    struct Case {
        const char* scene;
        const char* source;
        float length;
    };
    const Case cases[] = {{"lea_listening1", "audio_source", 10}, {"net_listening2", "audio_source", 10},
                          {"sales_pitch_branch", "dial_in_sound", 2}, {"sales_elevator_pitch2", "Elevators_Ding_sound", 2}};
    for (const Case& c : cases) {
        drive::Driver d;
        open(d, c.scene);
        auto* source = d.get<engine::AudioSource>(c.source);
        ASSERT_NE(source, nullptr) << c.scene;
        ASSERT_NE(source->clip(), nullptr) << c.scene;
        // Having some clip is not enough; the length ties the source to the recording meant for
        // it.
        EXPECT_FLOAT_EQ(source->clip()->length(), c.length) << c.scene;
    }
}

TEST(Placement, TheMainRoomAndAVariantWithoutARowPlaceNothing) {
    for (const char* scene : {"main_room_1", "english_presentation"}) {
        drive::Driver d;
        open(d, scene);
        // The loader is present in these rooms too, so the empty slots below come from the missing
        // row and not from a missing loader.
        EXPECT_EQ(d.rt().count_components<app::load_asset_bundle>(), 1) << scene;
        const shared_arrays& a = arrays(d);
        EXPECT_EQ(a.voice_over[0], nullptr) << scene;
        EXPECT_EQ(a.slides_p[0], nullptr) << scene;
        EXPECT_FALSE(d.shown("all_intro_env")) << scene;
    }
}

TEST(Placement, SlotsKeepTheirClipsAcrossScenesUntilOverwritten) {
    drive::Driver d;
    open(d, "pub_distractions");
    EXPECT_EQ(name_of(arrays(d).voice_over[3]), "Distractions4");
    open(d, "lea_eye_contact");
    // rfind from position 0 tests for a prefix. Every slot has to carry the new name, so the
    // second row must fill the whole array; a slot it skipped would still hold a Distractions
    // clip.
    for (const auto& slot : arrays(d).voice_over) EXPECT_EQ(name_of(slot).rfind("Eye_Contact", 0), 0u) << name_of(slot);
    // The crisis press room only adds its scene: the media question sets stay as the last scene
    // left them. The question-set press rooms fill them again.
    open(d, "lea_press_release");
    // Kept to be compared by identity: a new clip of the same name in that slot would fail the
    // check below.
    auto kept = arrays(d).med_q_type_audio3[4];
    ASSERT_NE(kept, nullptr);
    open(d, "crisis_press");
    EXPECT_EQ(arrays(d).med_q_type_audio3[4], kept);
    EXPECT_TRUE(d.shown("press_conference_room"));
    for (const char* scene : {"media_press", "jox_press", "sales_press_media"}) {
        // Emptied by hand before each room, since a clip left by the room before would look just
        // like a fresh one.
        arrays(d).med_q_type_audio3[4] = nullptr;
        open(d, scene);
        EXPECT_EQ(name_of(arrays(d).med_q_type_audio3[4]), "q_type_audio34") << scene;
    }
    EXPECT_EQ(arrays(d).media_intro_qtv, nullptr);   // never in the studio this run
}

TEST(Placement, AMissingAssetLeavesItsSlotAsItWas) {
    drive::Driver d;
    auto earlier = engine::AudioClip::create("earlier", 10, 1, 8000);
    // Marks two slots whose clips the served bundle lacks: slot 4 would take Eye_Contact5, which
    // falls between the two ranges, and slot 10 would take Eye_Contact11, which lies past the end.
    arrays(d).voice_over[4] = earlier;
    arrays(d).voice_over[10] = earlier;
    serve(d, "courses_pub7",
          manifest("courses_pub7", R"({"path": "Eye_Contact{1..4}.mp3", "type": "audio_clip", "length": 1},
                                      {"path": "Eye_Contact{6..10}.mp3", "type": "audio_clip", "length": 1})"));
    open(d, "pub_eye_contact");
    const auto& slots = arrays(d).voice_over;
    EXPECT_EQ(name_of(slots[3]), "Eye_Contact4");
    EXPECT_EQ(slots[4], earlier);
    // The gap does not move the later clips up: slot 5 still gets number 6.
    EXPECT_EQ(name_of(slots[5]), "Eye_Contact6");
    EXPECT_EQ(slots[10], earlier);
    EXPECT_FALSE(d.shown("pub_eye_env"));   // not in this bundle: nothing created, the rest still ran
    EXPECT_TRUE(d.errors().empty());
    // The bundle is let go although parts of the row found nothing in it.
    EXPECT_EQ(d.bundles().live_bundles(), 0);
}

TEST(Placement, AFailedOrMalformedCourseBundlePlacesNothingAndIsLogged) {
    struct Case {
        const char* what;
        web::sim::Response reply;
        const char* log;
    };
    // Not const, because each reply is moved into the simulated host; a case can therefore be used
    // only once.
    Case cases[] = {
        {"server error", web::sim::Response::status(404), "HTTP/1.1 404 Not Found"},
        {"network", web::sim::Response::network_failure("Could not resolve host"), "Could not resolve host"},
        {"truncated", web::sim::Response::text(R"({"format": 1, "name": "courses_pub7", "assets": [{"path": "pub_eye)"),
         "was rejected: the manifest is not valid JSON"},
    };
    for (Case& c : cases) {
        drive::Driver d;
        serve(d, "courses_pub7", std::move(c.reply));
        open(d, "pub_eye_contact");
        EXPECT_FALSE(d.shown("pub_eye_env")) << c.what;
        EXPECT_EQ(arrays(d).voice_over[0], nullptr) << c.what;
        // One error for the whole row, not one for each action that went without its bundle. The
        // test stops here if there is none, since front() is read next.
        ASSERT_EQ(d.errors().size(), 1u) << c.what;
        EXPECT_NE(d.errors().front().find(c.log), std::string::npos) << c.what << ": " << d.errors().front();
    }
}

TEST(Placement, AFailedSceneBundleLogsTheErrorAndAddsNothing) {
    drive::Driver d;
    // Only the scene bundle fails. The row's clips come from a different bundle, which is why the
    // last check still finds them.
    serve(d, "voip_scenes2", web::sim::Response::status(503));
    d.load("crisis_press");
    // Created after the load but before a frame has run, so it is there when the loader comes to
    // hide it.
    engine::Object* intro = &d.rt().create("Canvas_scene_intro");
    d.run_for(1);
    EXPECT_TRUE(d.log().contains("WWW download had an error:HTTP/1.1 503 Service Unavailable"));
    EXPECT_FALSE(d.shown("standing_idle"));
    EXPECT_FALSE(intro->shown());   // hidden before the transfer, left so
    EXPECT_EQ(name_of(arrays(d).cris_conf_q[0]), "cri_conf_1");   // the rest of the row still ran
}

TEST(Placement, ThePressRoomHidesItsIntroCanvasWhileItLoads) {
    drive::Driver d;
    d.load("crisis_press");
    engine::Object* intro = &d.rt().create("Canvas_scene_intro");
    engine::Object* message = &d.rt().create("download_message_lecture");
    EXPECT_TRUE(d.run_until([&] { return !intro->shown(); }, 1));
    // Read in the very frame in which the canvas went off, so it shows the order: the canvas is
    // hidden first and the room is added later. The waits below follow the rest of that order, the
    // room and then the canvas again.
    EXPECT_FALSE(d.shown("standing_idle"));
    EXPECT_TRUE(d.run_until([&] { return d.shown("standing_idle"); }, 2));
    EXPECT_TRUE(d.run_until([&] { return intro->shown(); }, 2));
    EXPECT_FALSE(message->shown());
    EXPECT_EQ(d.active_scene(), "crisis_press");
}

TEST(Placement, TheIntroductionGetsItsEnvironmentOnceFromTheFirstBundle) {
    for (bool cached : {false, true}) {
        drive::Driver d;
        // Visiting the main room first puts the course bundles into the cache, so in the second
        // pass several can be ready close together; the environment must still be created once.
        if (cached) open(d, "main_room_1");
        open(d, "introduction");
        d.run_for(3);
        // Hidden objects are counted too, so a second copy that is not shown would still be
        // noticed.
        EXPECT_EQ(count_named(d, "all_intro_env"), 1) << cached;
        EXPECT_TRUE(d.shown("env_space"));
        EXPECT_TRUE(d.log().contains("courses_pub7"));
    }
}

TEST(Placement, BranchQuestionNamesMatchByTheirTail) {
    struct Case {
        const char* name;
        bool match;
    };
    // The tail has 20 characters: 11 for sal_branch_, 5 digits and 4 for .mp3. What stands before
    // it is ignored, so a folder is allowed. Four digits leave a bare name too short at 19, and a
    // sixth digit or a longer extension moves the prefix away from where it is expected.
    const Case cases[] = {
        {"sal_branch_00000.mp3", true},            // exactly 20 characters
        {"assets/sal/sal_branch_01999.mp3", true},
        {"sal_branch_0000.mp3", false},            // 19
        {"assets/sal/sal_branch_001999.mp3", false},
        {"assets/sal/xal_branch_01999.mp3", false},
        {"assets/sal/sal_branch_01999.mpeg", false},
    };
    for (const Case& c : cases) EXPECT_EQ(app::is_branch_question_name(c.name), c.match) << c.name;
}

TEST(Placement, TheBranchingCallTakesItsIntrosAndAtMost36Questions) {
    drive::Driver d;
    serve(d, "courses_sal11",
          manifest("courses_sal11", R"({"path": "assets/sal/sal_intro{0..2}.mp3", "type": "audio_clip", "length": 1},
                                       {"path": "assets/sal/other.mp3", "type": "audio_clip", "length": 1},
                                       {"path": "assets/sal/sal_branch_{10000..10039}.mp3", "type": "audio_clip", "length": 1})"));
    open(d, "sales_pitch_branch");
    // The three intros take slots 0 to 2 and the questions start at slot 3, so the unrelated clip
    // is passed over. Of the 40 questions served, 36 fit into slots 3 to 38, ending with
    // sal_branch_10035; the last four are left out.
    const auto& slots = arrays(d).sal_branch_avatar_questions;
    EXPECT_EQ(name_of(slots[0]), "sal_intro0");
    EXPECT_EQ(name_of(slots[2]), "sal_intro2");
    EXPECT_EQ(name_of(slots[3]), "sal_branch_10000");
    EXPECT_EQ(name_of(slots[38]), "sal_branch_10035");
}

TEST(Placement, TheBundledBranchingCallHasEveryPathClip) {
    drive::Driver d;
    open(d, "sales_pitch_branch");
    EXPECT_TRUE(d.shown("polycom_conf_phone"));
    const auto& slots = arrays(d).sal_branch_avatar_questions;
    // A set holds each name once, so a clip placed in two slots would not help to reach the count.
    std::set<std::string> names;
    // Starts behind the three intros. The 32 bundled questions are fewer than the 36 a call can
    // take, so some slots stay empty and have to be skipped.
    for (std::size_t i = 3; i < slots.size(); ++i)
        if (slots[i]) names.insert(slots[i]->name());
    EXPECT_EQ(names.size(), 32u);
    for (const char* n : {"sal_branch_09999", "sal_branch_19999", "sal_branch_01019", "sal_branch_11119", "sal_branch_00000", "sal_branch_00001"})
        EXPECT_TRUE(names.count(n)) << n;
}

// What a row names that the scene does not have yet: an object it creates or its scene bundle
// adds, or an empty slot of an array it fills; empty once everything is there.
std::string first_missing(drive::Driver& d, const app::PlacementRow& row) {
    shared_arrays& a = arrays(d);
    // Follows the row's own order and stops at the first gap, so the answer names the earliest
    // piece still missing, and asking again later shows how far the row has come.
    for (const app::Action& act : row.actions) {
        switch (act.act) {
        case app::Act::create:
            if (!d.shown(act.object)) return std::string(act.object);
            break;
        case app::Act::scene_bundle:
            // anchor_of answers for the first fitting action of a row, so this action is wrapped
            // in a row of its own. Given the whole row, it could name an environment that an
            // earlier action creates, and the added scene would go unchecked.
            if (const std::string anchor = bundle_test::anchor_of({row.group, row.scene, {act}}); !d.shown(anchor)) return anchor;
            break;
        case app::Act::fill_branch_questions:
            // Looks at the three intros and the first question only. The bundled questions do not
            // fill the whole array, so waiting for each slot would never end.
            for (std::size_t i = 0; i < 4; ++i)
                if (!a.sal_branch_avatar_questions[i]) return "sal_branch_avatar_questions[" + std::to_string(i) + "]";
            break;
        case app::Act::fill:
            for (const app::Slots& s : act.fill) {
                // An entry gives either clips or slides, and the accessor that is set tells which.
                // The number of slots comes from the array itself, so the entry counts as done
                // only when the whole of it is filled.
                const std::size_t n = s.clips ? s.clips(a).size() : s.slides(a).size();
                for (std::size_t i = 0; i < n; ++i)
                    if (s.clips ? !s.clips(a)[i] : !s.slides(a)[i]) return std::string(s.fixed.empty() ? s.prefix : s.fixed[0]) + " slot " + std::to_string(i);
            }
            break;
        }
    }
    return {};
}

// Every scene with a placement row gets every object and every slot its row names from the
// bundled content, well within the lessons' 5 s wait, with an empty cache.
TEST(Placement, EveryPlacedSceneGetsAllItsRowNamesWithinFiveSeconds) {
    for (const app::PlacementRow& row : app::placement_rows()) {
        drive::Driver d;
        d.load(std::string(row.scene));
        // The message asks again, but only after the wait has failed, and so names what was still
        // missing when time ran out.
        EXPECT_TRUE(d.run_until([&] { return first_missing(d, row).empty(); }, 5)) << row.scene << ": " << first_missing(d, row);
        EXPECT_TRUE(d.errors().empty()) << row.scene << ": " << d.errors().front();
    }
}

// The introduction room takes whichever course bundle arrives first, so each one holds its
// environment.
TEST(Placement, EveryCourseBundleHoldsTheIntroductionEnvironment) {
    for (const app::CourseBundle& row : app::course_bundles) {
        drive::Driver d;
        // The other bundles answer after a full second, and with an error, so the bundle under
        // test arrives first and is the one the room takes its environment from.
        for (const app::CourseBundle& other : app::course_bundles)
            if (other.bundle != row.bundle) serve(d, other.bundle, web::sim::Response::status(404).after_seconds(1));
        open(d, "introduction");
        EXPECT_EQ(count_named(d, "all_intro_env"), 1) << row.bundle;
        // The lesson shows the first environment and hides the other two.
        const engine::Object* environment = d.rt().find("all_intro_env");
        ASSERT_NE(environment, nullptr) << row.bundle;
        // Looked up as children and not with shown(), because two of the three are hidden by then.
        for (const char* inner : {"env_space", "env_training", "env_white"})
            EXPECT_NE(environment->child(inner), nullptr) << row.bundle << " " << inner;
        EXPECT_TRUE(d.shown("env_space")) << row.bundle;
    }
}

}  // namespace
