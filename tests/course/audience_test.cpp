// The audiences in their rooms: the random picker's rules, the seated client's slumps, the
// walker, and the head, eye, wrist and pointing poses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "course/audience/animation_randomizer.h"
#include "course/audience/gaze_following.h"
#include "drive/driver.h"
#include "platform/animation.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "platform/vr_input.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace {

using audience::AnimationRandomizer;

constexpr float near = 1e-4f;

void expect_near(engine::Vec3 a, engine::Vec3 b, float tolerance = near) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

engine::Vec3 camera_position(drive::Driver& d) { return engine::main_camera(d.rt())->object().transform().position(); }

// The classroom's first audience member, its picker about to pick in the next frame with the
// draws queued: randomA, randomI, IdleRepeat; speedA, speedI.
struct Classroom {
    drive::Driver d;
    AnimationRandomizer* r = nullptr;
    Classroom() {
        d.load("classroom");
        d.run_frames(2);
        r = d.get<AnimationRandomizer>("audience1");
    }
    // Sets up one pick and runs the frame that makes it. The first integer queued is 0, so an
    // action picked is Actions[0], and both speeds are 1. The queue order must match the order in
    // which the picker draws. The result refers to r->Next, so a caller that keeps it past another
    // pick needs a copy.
    const std::string& pick(const std::string& playing, int idle_drawn, int repeat_drawn, int chance = 60) {
        r->Current = playing;
        r->IdleRepeatChance = chance;
        r->timer = 1000;
        d.rt().random().queue({0, idle_drawn, repeat_drawn});
        d.rt().random().queue({1.0f, 1.0f});
        d.run_frames(1);
        return r->Next;
    }
};

// An idle drawn while it is playing gives way to the next one, and the last to the one before it:
// with three idles, 2 drawn while 2 plays gives 1, and 0 while 0 plays gives 1. A different draw
// is kept, as 2 while 0 plays. The repeat draw of 0 is within the default chance of 60, so an idle
// is chosen in each case.
TEST(AudiencePicker, ARepeatedIdleIsNeverTheOnePlaying) {
    Classroom room;
    const auto& idles = room.r->Idles;
    // The cases use index 2, so a shorter list has to stop the test here before it is read out of
    // range.
    ASSERT_GE(idles.size(), 3u);
    const std::size_t last = idles.size() - 1;
    struct Case { std::size_t playing, drawn, plays; };
    const Case cases[] = {{last, last, last - 1}, {0, 0, 1}, {1, 1, 2}, {0, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(idles[c.playing] + " playing, " + idles[c.drawn] + " drawn");
        EXPECT_EQ(room.pick(idles[c.playing], static_cast<int>(c.drawn), 0), idles[c.plays]);
        EXPECT_EQ(room.d.get<engine::Animator>("audience1")->next_state().empty(), false) << "it blends into it";
    }
}

// An idle follows an idle when the chance is not below the draw: 60 against 60 repeats, 60 against
// 61 brings an action. A chance of 0 can therefore still repeat, on a draw of 0.
TEST(AudiencePicker, TheChanceIsAtLeastTheDrawAndAnActionIsAlwaysFollowedByAnIdle) {
    Classroom room;
    const auto& idles = room.r->Idles;
    const auto& actions = room.r->Actions;
    struct Case { int chance, draw; bool idle; };
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {100, 99, true}, {60, 60, true}, {60, 61, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chance " << c.chance << ", draw " << c.draw);
        const std::string next = room.pick(idles[0], 1, c.draw, c.chance);
        EXPECT_EQ(next, c.idle ? idles[1] : actions[0]);
    }
    // With this chance and draw an idle would be followed by an action, so only the playing action
    // can explain the idle.
    EXPECT_EQ(room.pick(actions[0], 2, 99, 0), idles[2]) << "after an action, whatever the draw";
}

TEST(AudiencePicker, WithAHundredPercentChanceOnlyIdlesArePlayed) {
    Classroom room;
    room.r->IdleRepeatChance = 100;
    std::vector<std::string> picked;
    for (int i = 0; i < 60 * 64; ++i) {
        room.d.run_frames(1);
        if (picked.empty() || picked.back() != room.r->Current) picked.push_back(room.r->Current);
    }
    // Without enough picks the loop below would pass having checked little or nothing.
    EXPECT_GT(picked.size(), 5u);
    for (const auto& p : picked)
        EXPECT_EQ(std::count(room.r->Actions.begin(), room.r->Actions.end(), p), 0) << p;
}

// With a Crossfade of 1 second, nothing may be picked at 0.95 and something must be at 1.05. The
// animator still reports FirstAnim while it blends, which is why Length is compared with that
// state.
TEST(AudiencePicker, TheFirstPickComesAfterCrossfadeSecondsAndNoticesTheStateLeft) {
    drive::Driver d;
    d.load("classroom");
    auto* r = d.get<AnimationRandomizer>("audience1");
    auto* anim = d.get<engine::Animator>("audience1");
    ASSERT_EQ(r->Crossfade, 1);
    d.run_for(0.95f);
    EXPECT_EQ(r->Current, "");
    EXPECT_EQ(anim->current_state(), r->FirstAnim);
    d.run_for(0.1f);
    EXPECT_NE(r->Current, "");
    EXPECT_FLOAT_EQ(r->Length, anim->current_state_length() * r->speed) << "the length of the state being left";
    EXPECT_EQ(anim->current_state(), r->FirstAnim) << "still blending out of it";
    EXPECT_TRUE(d.errors().empty());
}

TEST(AudiencePicker, ContentBreakingTheRulesIsLoggedAndTheAvatarStaysStill) {
    drive::Driver d;
    d.rt().create(engine::rig_names::main_camera).add<engine::Camera>().main = true;
    auto* r = engine::find_resources(d.rt());
    engine::Object* avatar = r->create(d.rt(), "audience/avatar_seated");
    // Avoiding the playing idle needs a second one to turn to. The list is cut before the first
    // frame, so the picker has not yet run with the full one.
    avatar->get<AnimationRandomizer>()->Idles.resize(1);
    d.run_for(10);
    EXPECT_EQ(avatar->get<AnimationRandomizer>()->Current, "");
    EXPECT_EQ(avatar->get<engine::Animator>()->current_state(), "sit_idle1");
    EXPECT_EQ(d.errors(), std::vector<std::string>{"AnimationRandomizer on \"avatar_seated\" stays still: it needs at least two idles"});
}

TEST(AudienceRooms, TheLargestAudienceIsTheTheatresAndEveryoneFollowsTheViewer) {
    drive::Driver d;
    d.load("pub_theatre");
    d.run_frames(2);
    EXPECT_TRUE(d.shown("audience48"));
    EXPECT_FALSE(d.shown("audience49"));
    EXPECT_TRUE(d.get<audience::HeadFollowAvatar>("audience48")->target);
    EXPECT_TRUE(d.errors().empty());
}

// ---- The seated client ----

struct SalesPitch {
    drive::Driver d;
    engine::Animator* client = nullptr;
    // Google Test's fatal ASSERT macros cannot be used in a constructor, so failures here are only
    // recorded and client may stay null. A test has to check it before use.
    SalesPitch() {
        d.load("sales_pitch");
        // The clients come in with the pitch.
        EXPECT_TRUE(d.run_until([&] { return d.shown("next_sentence"); }, 10));
        d.press("next_sentence");
        EXPECT_TRUE(d.shown("male16_Rigmo"));
        if (engine::Object* o = d.rt().find("male16_Rigmo")) client = o->get<engine::Animator>();
    }
    void quiet_blocks(int n) { d.get<speech::MicrophoneWidget>("MicWidget")->count_q = n; }
    // Runs to the client's next entry into "sitting" and gives the parameter that entry set.
    int next_sitting_entry() {
        // Sitting can restart with no other state between, so the state name alone is not enough.
        // A state time lower than in the frame before, such as 0.02 after 2.9, also counts as an
        // entry.
        std::string state = client->current_state();
        float played = client->current_state_time();
        for (int i = 0; i < 10 * 64; ++i) {
            d.run_frames(1);
            const bool entered = client->current_state() == "sitting" && (state != "sitting" || client->current_state_time() < played);
            if (entered) return client->get_integer("SitAnimID");
            state = client->current_state();
            played = client->current_state_time();
        }
        ADD_FAILURE() << "the client did not sit again within 10 s";
        return -1;
    }
};

TEST(SeatedClient, SlumpsOnceAtSixteenQuietBlocksAndOnceAboveThirty) {
    SalesPitch room;
    ASSERT_TRUE(room.client);
    struct Step { int quiet; int sit; const char* then; };
    // The steps share one client, so their order matters: 20 brings the first slump once, 25 adds
    // none, and 35 brings the second slump once. SitAnimID 1 leads to slump1, 2 to slump2, and 0
    // stays in sitting.
    const Step steps[] = {{20, 1, "slump1"}, {20, 0, "sitting"}, {25, 0, "sitting"}, {35, 2, "slump2"}, {35, 0, "sitting"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.quiet);
        room.quiet_blocks(s.quiet);
        EXPECT_EQ(room.next_sitting_entry(), s.sit);
        room.d.run_frames(2);
        EXPECT_EQ(room.client->current_state(), s.then);
    }
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(SeatedClient, WithoutTheMicrophoneWidgetNoQuietBlocksCount) {
    drive::Driver d;
    auto* r = engine::find_resources(d.rt());
    // Loads only an animator with the client's controller, so there is no widget to supply a
    // count. The list below grows only when the state name changes, so sitting that restarts adds
    // no entry.
    auto& client = d.load_fixture<engine::Animator>("client", [&](engine::Animator& a) {
        a.set_controller(r->controller("audience/seated_client"));
    });
    std::vector<std::string> states;
    for (int i = 0; i < 20 * 64; ++i) {
        d.run_frames(1);
        if (states.empty() || states.back() != client.current_state()) states.push_back(client.current_state());
    }
    EXPECT_EQ(states, std::vector<std::string>{"sitting"});
}

// ---- Poses ----

TEST(AudiencePoses, TheWalkerFollowsItsLineFromTheApplicationsStart) {
    drive::Driver d;
    // Separates the application's clock from the scene's. A walker timed from the load would be
    // off by at least 20 seconds of movement, 18 units in x and 13.5 in z.
    d.run_for(20);   // the application ran before the expo was opened
    d.load("sales_expo");
    // The expo's lesson hides the walker until the instructions of the second pitch.
    ASSERT_TRUE(d.run_until([&] { return d.shown("canvas_intro"); }, 10));
    for (int step = 0; step < 6; ++step) ASSERT_TRUE(d.press("next_sentence")) << "step " << step;
    ASSERT_TRUE(d.shown("female4_Rigmo_walking"));
    d.run_frames(1);
    engine::Object* walker = d.rt().find("female4_Rigmo_walking");
    const engine::Vec3 start{10.57143f, -0.1082858f, -0.3f};
    const float t0 = d.rt().time().time;
    expect_near(walker->transform().local_position(), start + engine::Vec3{-0.9f, 0, -0.675f} * t0, 1e-3f);
    d.run_for(10);
    expect_near(walker->transform().local_position(), start + engine::Vec3{-0.9f, 0, -0.675f} * (t0 + 10), 1e-3f);
}

TEST(AudiencePoses, AHeadTurnsByItsQuaternionAndTheTargetAndItsEyesFaceTheRoomsCentre) {
    drive::Driver d;
    d.load("classroom");
    d.run_frames(2);
    auto* follow = d.get<audience::HeadFollowAvatar>("audience1");
    engine::Transform& head = follow->head->transform();
    head.set_rotation(engine::Quat::euler(0, 30, 0));
    // The quaternion's raw x, y and z go into euler() as if they were angles. After a turn of 30
    // degrees about y, q.y is the sine of 15 degrees, about 0.26, so it adds 0.26 to the yaw and
    // not 30. Both q and dir are read before the frame because the update starts from them.
    const engine::Quat q = head.rotation();
    const engine::Vec3 dir = (camera_position(d) - head.position()) * 2;
    d.run_frames(1);
    const engine::Quat expected = engine::Quat::euler(q.x + dir.x, q.y - dir.z, q.z + dir.y);
    EXPECT_LT(engine::angle_between(head.rotation(), expected), 0.01f);
    engine::Transform& eye = follow->eye_left->transform();
    const engine::Vec3 to_centre = (engine::Vec3::zero() - eye.position()).normalized();
    expect_near(eye.right() * -1, to_centre, 1e-3f);   // forward to the centre, then a quarter turn
}

TEST(AudiencePoses, ASeatedClientsEyesRestOnTheViewerWhileItIsInView) {
    drive::Driver d;
    d.load("sales_pitch");
    ASSERT_TRUE(d.run_until([&] { return d.shown("next_sentence"); }, 10));
    ASSERT_TRUE(d.press("next_sentence"));   // the clients come in with the pitch
    ASSERT_TRUE(d.shown("female15_Rigmo"));
    d.run_frames(2);
    auto* interest = d.get<audience::ViewInterestAvatar>("female15_Rigmo");
    engine::Transform& eye = interest->Leye->transform();
    expect_near(eye.forward(), (camera_position(d) - eye.position()).normalized(), 1e-3f);
    interest->Accuracy = -1000;   // nothing is in view any more: the eyes stay where they are
    // Puts the eye in a known rotation; if it still followed the viewer, the next frame would turn
    // it to the camera.
    eye.set_rotation(engine::Quat::identity());
    d.run_frames(1);
    expect_near(eye.forward(), engine::Vec3::forward());
}

TEST(AudiencePoses, ASpeakerPointsAtTheViewerAndAReporterHoldsTheMicrophoneTurned) {
    drive::Driver d;
    d.load("net_event");
    ASSERT_TRUE(d.run_until([&] { return d.shown("man1_MAIN"); }, 10));
    d.run_frames(2);
    auto* pointing = d.get<audience::point_at_cam>("man1_MAIN");
    engine::Transform& head = pointing->head->transform();
    expect_near(head.forward(), (camera_position(d) - head.position()).normalized(), 1e-3f);

    d.load("crisis_ambush");
    ASSERT_TRUE(d.run_until([&] { return d.shown("mic_left"); }, 10));
    d.run_frames(2);
    engine::Object* wrist = d.rt().find("mic_left")->child("Bip01/Bip01 R Hand");
    // Quaternion products depend on their order, so the two quarter turns cannot be swapped. The
    // local rotation is compared because the turn is relative to the wrist's parent, not to the
    // room.
    const engine::Quat turned = engine::Quat::euler(0, 0, -90) * engine::Quat::euler(0, 90, 0);
    EXPECT_LT(engine::angle_between(wrist->transform().local_rotation(), turned), 0.1f);
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
