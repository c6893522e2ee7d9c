// The room effects in their rooms: the distraction series, the press flashes, the ambient fades,
// the turn-taking tracks and the movers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "course/audience/animation_randomizer.h"
#include "course/room_effects/sound_distractions.h"
#include "drive/driver.h"
#include "platform/audio.h"

namespace {

using room_effects::sound_distractions;

float now(drive::Driver& d) { return d.rt().time().time; }

// Looks the child up by its path under a named object, because names such as \"flash\" and
// \"cam_shutter\" occur under several cameras.
engine::Object& child(drive::Driver& d, const char* object, const char* path) {
    engine::Object* o = d.rt().find(object);
    EXPECT_TRUE(o) << object;
    engine::Object* c = o->child(path);
    EXPECT_TRUE(c) << path;
    return *c;
}

// The game times at which an object was shown, frame by frame.
struct ShowTimes {
    // Keeps the moments at which the object goes from hidden to shown. An object already shown at
    // the first look counts as shown then, because `was` starts false. It is sampled once a frame,
    // so going out and on again between two looks is not seen.
    engine::Object* watched;
    bool was = false;
    std::vector<float> times;
    void look(float t) {
        if (watched->active_self() && !was) times.push_back(t);
        was = watched->active_self();
    }
};

void watch(drive::Driver& d, float seconds, std::vector<ShowTimes*> watches) {
    // Frames last 1/64 s, and the count is cut to whole frames: 6.4 s gives 409. The watches are
    // passed as pointers so that their times stay with the caller.
    for (int i = 0; i < static_cast<int>(seconds * 64); ++i) {
        d.run_frames(1);
        for (ShowTimes* w : watches) w->look(now(d));
    }
}

// ---- Distractions ----

struct Conference {
    drive::Driver d;
    sound_distractions* dist = nullptr;
    Conference() {
        d.load("presentation_conf");
        d.run_frames(2);
        dist = d.get<sound_distractions>("sound_distractions");
    }
};

using Source = engine::Ref<engine::AudioSource> sound_distractions::*;
// Pairs a name with a pointer to the member that holds the sound, so one loop can follow all the
// sources of any sound_distractions.
struct Sound { const char* name; Source field; };
const Sound sounds[] = {
    {"coughing1", &sound_distractions::coughing1}, {"coughing2", &sound_distractions::coughing2},
    {"ringtone", &sound_distractions::ringtone},   {"vibration", &sound_distractions::vibration},
    {"speaker_interference", &sound_distractions::speaker_interference}, {"heartbeat", &sound_distractions::heartbeat},
};

TEST(Distractions, ASeriesRunToItsEndPlaysSevenSoundsInOrderThenFadesTheHeartbeatAndStopsIt) {
    Conference c;
    // The top of every window is drawable: the series is drawn to its latest times.
    c.d.rt().random().queue({6, 29, 59, 89, 139, 209, 249});
    // The seven queued draws, one for each sound, are in place before this press starts the
    // series.
    ASSERT_TRUE(c.d.press("button_dist_on"));
    const float start = now(c.d);
    EXPECT_TRUE(c.d.shown("button_dist_off"));
    EXPECT_FALSE(c.d.shown("button_dist_on"));

    // The map compares the pointers, not the text. That works because the keys come from the same
    // entries of `sounds` each time round.
    std::map<const char*, int> counts;
    std::vector<std::pair<std::string, float>> played;
    float fade_checked_at = 0, volume_then = 0;
    // The series clears distractions_on at its end. The limit of 300 s only stops a series that
    // hangs: the expected end is about 249 + 8 + 18, or 275 s.
    while (c.dist->distractions_on == 1 && now(c.d) - start < 300) {
        c.d.run_frames(1);
        for (const Sound& s : sounds) {
            const int n = (c.dist->*s.field)->play_count();
            // A sound has played when its count has grown since the last frame. This catches the
            // vibration both times, which a check for the first play would not.
            if (n > counts[s.name]) played.emplace_back(s.name, now(c.d) - start);
            counts[s.name] = n;
        }
        // Zero stands for not yet seen, so the time and volume are taken only in the first frame
        // in which the fade is on.
        if (fade_checked_at == 0 && c.dist->heatbeat_trig == 1) {
            fade_checked_at = now(c.d);
            volume_then = c.dist->heartbeat->volume;
        }
    }
    const std::pair<const char*, int> expected[] = {{"coughing2", 6},    {"ringtone", 29},  {"vibration", 59},
                                                    {"speaker_interference", 89}, {"vibration", 139},
                                                    {"coughing1", 209},  {"heartbeat", 249}};
    // This stops the test on a wrong count, so the loop and played[6] below stay within the list.
    ASSERT_EQ(played.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(played[k].first, expected[k].first);
        EXPECT_GT(played[k].second, static_cast<float>(expected[k].second));
        // 0.05 s is about three frames: a sound may start slightly after its drawn time but not
        // before it.
        EXPECT_LT(played[k].second, static_cast<float>(expected[k].second) + 0.05f);
    }
    const float heartbeat_at = start + played[6].second;
    EXPECT_NEAR(fade_checked_at - heartbeat_at, 8, 0.05f);
    EXPECT_FLOAT_EQ(volume_then, 1) << "the fade starts from the heartbeat's own volume";
    const float fade_seconds = now(c.d) - fade_checked_at;
    // The loop ended with the series, so the present time is the end of the fade: 0.9 of volume at
    // 0.05 a second takes 18 s.
    EXPECT_NEAR(fade_seconds, (1 - 0.1f) / 0.05f, 0.1f) << "0.05 a second down to 0.1";
    EXPECT_LE(c.dist->heartbeat->volume, 0.1f);
    // One frame takes off 0.05 / 64, or about 0.0008. The fade ends at the first value not above
    // 0.1, so it cannot have fallen below 0.099.
    EXPECT_GT(c.dist->heartbeat->volume, 0.099f);
    EXPECT_FALSE(c.dist->heartbeat->is_playing());
    EXPECT_TRUE(c.d.shown("button_dist_off")) << "the off-button stays";
    EXPECT_FALSE(c.d.shown("button_dist_on"));
    EXPECT_TRUE(c.d.errors().empty());
}

TEST(Distractions, EndingTheSeriesAfterTheThirdSoundLeavesTheRestUnplayedForGood) {
    Conference c;
    c.d.press("button_dist_on");
    // The third sound comes at 59 s at the latest, so 70 s is enough whatever is drawn.
    ASSERT_TRUE(c.d.run_until([&] { return c.dist->counter == 3; }, 70));
    ASSERT_TRUE(c.d.press("button_dist_off"));
    c.d.run_for(300);
    EXPECT_EQ(c.dist->counter, 3);
    // These three sounds come only after the third place. The vibration is left out of the sum
    // because it is both third and fifth. The 300 s waited is longer than a whole series, so a
    // late start would have been heard.
    EXPECT_EQ(c.dist->coughing1->play_count() + c.dist->heartbeat->play_count() + c.dist->speaker_interference->play_count(), 0);
    EXPECT_FALSE(c.d.shown("button_dist_on")) << "a series runs once per visit";
    EXPECT_FALSE(c.d.shown("button_dist_off"));
}

// ---- Flashes ----

// The live press room holds the same press conference room with its crews shown from the start;
// the press-conference lesson keeps them hidden behind its intro. The intro effect is the crisis
// press room's own.
struct PressRoom {
    drive::Driver d;
    explicit PressRoom(const char* scene = "voip_room2", const char* ready = "press_camera1") {
        d.load(scene);
        EXPECT_TRUE(d.run_until([&] { return d.shown(ready); }, 10));
    }
};

TEST(PressFlashes, ABurstHasFourToTenFlashesAThirdOfASecondApartAtMost) {
    PressRoom room;
    // The press person's picks would take the queued draws: it stands still for this test.
    room.d.get<audience::AnimationRandomizer>("press_person1")->set_enabled(false);
    room.d.rt().random().queue({1.0f, 5.0f});   // the first waits of the two cameras
    room.d.rt().random().queue({3, 9});         // their first bursts: n + 1 flashes
    ShowTimes first{&child(room.d, "press_camera1", "flash")}, second{&child(room.d, "press_camera2", "flash")};
    const float start = now(room.d);
    // The slower camera starts at 5 s and needs nine gaps of at most 0.13 s, so its ten flashes
    // are over by about 6.2 s, before the watch ends.
    watch(room.d, 6.4f, {&first, &second});
    ASSERT_EQ(first.times.size(), 4u);
    ASSERT_EQ(second.times.size(), 10u);
    EXPECT_NEAR(first.times[0] - start, 1, 0.05f);
    EXPECT_NEAR(second.times[0] - start, 5, 0.05f);
    for (std::size_t i = 1; i < second.times.size(); ++i) {
        // A wait of 0.12 s ends on a whole frame: seven frames are 0.109 s and too short, eight
        // are 0.125 s. The small allowance is for float rounding.
        EXPECT_GE(second.times[i] - second.times[i - 1], 0.12f - 1e-4f);
        EXPECT_LE(second.times[i] - second.times[i - 1], 0.13f);
    }
    EXPECT_EQ(child(room.d, "press_camera2", "cam_shutter").get<engine::AudioSource>()->play_count(), 10);
}

TEST(PressFlashes, APressPersonFlashesTwiceTheFirstTimeItsAnimationBlendsAndNeverAgain) {
    PressRoom room;
    ShowTimes flash{&child(room.d, "press_person1", "flash")};
    const float start = now(room.d);
    // A minute leaves room for many more animation picks, so a count of two shows that later
    // blends do not flash.
    watch(room.d, 60, {&flash});
    ASSERT_EQ(flash.times.size(), 2u);
    EXPECT_NEAR(flash.times[0] - start, 1 + 1.5f, 0.05f) << "the first pick blends after 1 s; 1.5 s later";
    EXPECT_NEAR(flash.times[1] - flash.times[0], 0.12f, 0.01f);
    EXPECT_EQ(child(room.d, "press_person1", "cam_shutter").get<engine::AudioSource>()->play_count(), 2);
}

TEST(PressFlashes, TheIntroRunsBothRowsOfFlashesAtOnceAndFadesTheIntroOut) {
    PressRoom room("crisis_press", "press_conference_room");
    std::vector<ShowTimes> flashes;
    for (int i = 0; i < 6; ++i) flashes.push_back({&child(room.d, "press_scene_intro", ("flash" + std::to_string(i)).c_str())});
    auto* intro = child(room.d, "press_scene_intro", "audio_press_intro").get<engine::AudioSource>();
    ASSERT_TRUE(room.d.press("start_press_intro"));
    const float start = now(room.d);
    bool first_and_last_together = false;
    float volume_at_3_8 = -1;
    for (int i = 0; i < 5 * 64; ++i) {
        room.d.run_frames(1);
        for (auto& f : flashes) f.look(now(room.d));
        // One row starts at flash 0 and the other at flash 5, so both being lit in the same frame
        // shows that the rows run side by side and not one after the other.
        first_and_last_together |= flashes[0].watched->active_self() && flashes[5].watched->active_self();
        // Takes the volume in the first frame at or past 3.8 s; -1 marks it as not yet taken. The
        // volume is 1 until 2.8 s and half of that a second later, a rate that reaches 0 within
        // the 5 s watched.
        if (volume_at_3_8 < 0 && now(room.d) - start >= 3.8f) volume_at_3_8 = intro->volume;
        if (now(room.d) - start < 2.8f) {
            EXPECT_EQ(intro->volume, 1);
        }
    }
    // Both rows run 0.1 s a flash from 0.3 s. The backward row's last flash is flash 0, the one
    // the forward row lights next: its hide puts that one out, and the forward row then lights
    // the others in turn, with nothing else lit.
    std::vector<std::pair<float, int>> alone;
    // The times are gathered flash by flash, so they are sorted by time below to recover the order
    // in which the row ran.
    for (int i = 0; i < 6; ++i)
        for (float t : flashes[static_cast<std::size_t>(i)].times)
            if (t - start > 1.5f + 0.05f) alone.emplace_back(t, i);
    std::sort(alone.begin(), alone.end());
    ASSERT_EQ(alone.size(), 11u);
    // The forward row counts 0 to 23 and lights that number modulo 6. The eleven flashes left are
    // numbers 13 to 23, which gives 1 2 3 4 5 0 1 2 3 4 5.
    for (std::size_t k = 0; k < alone.size(); ++k) EXPECT_EQ(alone[k].second, static_cast<int>((k + 1) % 6)) << k;
    // Each 0.1 s wait lasts whole frames of 1/64 s, so the 24th flash comes a little late.
    EXPECT_GE(alone.back().first - start, 0.3f + 2.3f);
    EXPECT_LE(alone.back().first - start, 0.3f + 23 * (0.1f + 1.0f / 64));
    for (auto& f : flashes) EXPECT_FALSE(f.watched->active_self());
    EXPECT_TRUE(first_and_last_together);
    EXPECT_NEAR(flashes[0].times[0] - start, 0.3f, 0.03f);
    EXPECT_NEAR(volume_at_3_8, 0.5f, 0.03f);
    EXPECT_EQ(intro->volume, 0);
    EXPECT_FALSE(intro->is_playing());
    EXPECT_TRUE(child(room.d, "press_scene_intro", "audio_press_ambient").get<engine::AudioSource>()->is_playing());
}

TEST(PressFlashes, AnAmbushCameraStartsItsBurstsFiveSecondsAfterEachTimeItIsEnabled) {
    drive::Driver d;
    d.load("crisis_ambush");
    ASSERT_TRUE(d.run_until([&] { return d.shown("video_cam_left"); }, 10));
    engine::Object& camera = *d.rt().find("video_cam_left");
    ShowTimes flash{&child(d, "video_cam_left", "flash")}, sphere{&child(d, "video_cam_left", "flash_sphere")};
    const float shown_at = now(d);
    watch(d, 12, {&flash, &sphere});
    ASSERT_FALSE(flash.times.empty());
    // The camera rests 5 s after it is enabled and then waits a drawn 3 to 6 s, so the first flash
    // falls between 8 and 11 s, with three frames to spare at the top.
    EXPECT_GE(flash.times[0] - shown_at, 5 + 3);
    EXPECT_LE(flash.times[0] - shown_at, 5 + 6 + 0.05f);
    // The times can be compared exactly because both objects are looked at with the same clock
    // value in each frame.
    EXPECT_EQ(flash.times, sphere.times) << "the sphere flashes with it";
    EXPECT_GE(flash.times.size(), 4u);

    // Switching off and on within one frame must end the old series as well as start a new one. A
    // series left running would flash within the 7.9 s watched, which stops just short of the
    // earliest new flash at 8 s.
    camera.set_active(false);
    camera.set_active(true);
    flash.times.clear();
    watch(d, 7.9f, {&flash});
    EXPECT_TRUE(flash.times.empty()) << "a new series waits 5 s and then at least 3 s";
    EXPECT_TRUE(d.errors().empty());
}

// ---- Fades, tracks, movers ----

TEST(AmbientFades, TheAmbushCrowdDropsTo02AtFifteenSecondsAndFadesOutInFour) {
    drive::Driver d;
    d.load("crisis_ambush");
    auto* crowd = d.get<engine::AudioSource>("ambush_ambience");
    d.run_frames(1);
    EXPECT_TRUE(crowd->is_playing()) << "the crowd is heard from the start";
    const float start = now(d);
    // The crowd plays at 0.6 until the drop, so the first different value marks the moment of the
    // drop. An exact comparison is fine because the volume is untouched until then.
    ASSERT_TRUE(d.run_until([&] { return crowd->volume != 0.6f; }, 20));
    EXPECT_NEAR(now(d) - start, 15, 0.05f);
    EXPECT_FLOAT_EQ(crowd->volume, 0.2f);
    d.run_for(2);
    // Half of 0.2 is gone after 2 s, a rate of 0.05 a second, so the whole fade takes 4 s. The
    // next 3 s run past its end.
    EXPECT_NEAR(crowd->volume, 0.1f, 0.01f);
    d.run_for(3);
    EXPECT_LE(crowd->volume, 0.01f);
    // The fade stops just above silence: its last value is at most 0.01 but not 0.
    EXPECT_GT(crowd->volume, 0);
}

TEST(AmbientFades, TheConferenceMurmurFadesFromFourSecondsAndEndsAtItsFirstValueAtOrBelowATenth) {
    drive::Driver d;
    d.load("presentation_conf");
    auto* murmur = d.get<engine::AudioSource>("conference_ambience");
    d.run_frames(1);
    EXPECT_TRUE(murmur->is_playing()) << "the murmur is heard from the start";
    const float start = now(d);
    std::vector<float> values;
    for (int i = 0; i < 10 * 64; ++i) {
        d.run_frames(1);
        // Only changes are stored, so the first entry is the starting volume, the second the first
        // step of the fade, and the last the value at which it stopped.
        if (values.empty() || values.back() != murmur->volume) values.push_back(murmur->volume);
        if (values.size() == 2 && now(d) - start < 4) ADD_FAILURE() << "faded before 4 s";
    }
    // Besides proving that there was a fade, this guarantees that the entry before the last
    // exists.
    ASSERT_GT(values.size(), 2u);
    EXPECT_LE(values.back(), 0.1f);
    EXPECT_GT(values[values.size() - 2], 0.1f) << "the one before it was still above";
    EXPECT_GT(values.back(), 0.1f - 0.01f);
}

TEST(AmbientTracks, ARandomTrackStartsAndTheTwoTakeTurns) {
    drive::Driver d;
    // Queued before the scene loads, because the track is picked as the room starts. The 1 selects
    // the second track.
    d.rt().random().queue({1});
    d.load("mind_garden");
    d.run_frames(2);
    auto* first = d.get<engine::AudioSource>("audio_env1");
    auto* second = d.get<engine::AudioSource>("audio_env2");
    EXPECT_TRUE(second->is_playing());
    EXPECT_FALSE(first->is_playing());
    EXPECT_TRUE(d.log().contains("second_song_trigger 1"));
    // The second track gives way to the first by 50.1 s, and the first gives way again within the
    // next 40.1 s. The play counts of 2 and 1 show that no track was started twice in a turn.
    d.run_for(50.1f);
    EXPECT_TRUE(first->is_playing());
    d.run_for(40.1f);
    EXPECT_TRUE(second->is_playing());
    EXPECT_EQ(second->play_count(), 2);
    EXPECT_EQ(first->play_count(), 1);
}

TEST(Movers, EachTurnsOrDriftsAtItsRate) {
    struct Case {
        const char* scene;
        const char* object;
        std::function<void(drive::Driver&)> before;
        const char* press;   // what brings the object out, when the room hides it at first
        engine::Vec3 turn_per_second;
        engine::Vec3 drift_per_second;
    };
    const Case cases[] = {
        {"net_listening2", "rotating_loading", {}, "next_sentence", {0, 0, -280}, {}},
        {"media_room", "loading_sign", {}, nullptr, {0, 0, -8.4f}, {}},
        {"english_culture_main", "culture_rooms", [](drive::Driver& d) { d.rt().random().queue({-25.0f}); }, nullptr, {0, 0, -25}, {}},
        {"media_down_line", "studio_camera", {}, nullptr, {}, {-0.2f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        drive::Driver d;
        // The draw has to be queued before loading, when the room has not yet picked its rate.
        // Cases without a preparation hold an empty function, which tests as false.
        if (c.before) c.before(d);
        d.load(c.scene);
        if (c.press) {
            // The press is tried again each frame until the button reacts, since the room's intro
            // may still be running.
            ASSERT_TRUE(d.run_until([&] { return d.press(c.press); }, 10));
        }
        ASSERT_TRUE(d.run_until([&] { return d.shown(c.object); }, 10));
        d.run_frames(2);
        ASSERT_TRUE(d.shown(c.object));
        engine::Transform& t = d.rt().find(c.object)->transform();
        const engine::Quat q0 = t.local_rotation();
        const engine::Vec3 p0 = t.local_position();
        d.run_frames(32);   // half a second
        // The turn is compared as a rotation, so angles that wrap do not matter: -280 degrees a
        // second is -140 after half a second. The turn is multiplied on the right of q0, which
        // makes it a turn about the object's own axes.
        EXPECT_LT(engine::angle_between(t.local_rotation(), q0 * engine::Quat::euler(c.turn_per_second * 0.5f)), 0.05f);
        const engine::Vec3 moved = t.local_position() - p0;
        // Half a second at -0.2 moves the studio camera by -0.1 along x; the turning objects must
        // stay where they are.
        EXPECT_NEAR(moved.x, c.drift_per_second.x * 0.5f, 1e-4f);
        EXPECT_NEAR(moved.z, c.drift_per_second.z * 0.5f, 1e-4f);
    }
}

}  // namespace
