// The elevator pitches in their rooms, and the lift scene's floor display.
#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "scenarios/business/elevator_pitch.h"
#include "scenarios/business/floor_num_elevator.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "speech/room_stats/room_stats.h"

namespace {

// Plays the two lift rooms from the choice of ride to the arrival, and checks the floor display,
// the lift and what the arrival does to a speech; a separate floor counter is tested on its own at
// the end. A room is ready once the choice of speeds is up, and a test then calls ride, followed
// by start_speech if someone is to be speaking. Pressing begin_scene starts the clock from which
// the expected floors and arrival times are counted, so the lengths of the later waits depend on
// that order. A missing floor text reads as "(none)", which fails a comparison without stopping
// the test.
struct ElevatorRoom {
    drive::Driver d;

    explicit ElevatorRoom(const char* scene) {
        d.settings().set_string("user_email", "ana@example.org");
        d.load(scene);
        EXPECT_TRUE(d.run_until([&] { return d.shown("intro_scene_speeds"); }, 6)) << scene;
    }
    // Chooses the ride and begins it; the ride's clock starts in this frame.
    void ride(int choice) {
        ASSERT_TRUE(d.press("elev_speed_fn_" + std::to_string(choice)));
        ASSERT_TRUE(d.press("begin_scene"));
    }
    void start_speech() {
        ASSERT_TRUE(d.press("button_stats_start"));
        ASSERT_TRUE(d.press("StartRecording"));
    }
    speech::room_stats_cs& stats() { return *d.get<speech::room_stats_cs>("room_stats"); }
    business::elevator_pitch& lesson() { return *d.rt().find_component<business::elevator_pitch>(); }
    bool save_button_up() { return d.get<speech::MicrophoneWidget>("MicWidget")->save_audio_button->active_self(); }
    std::string floor() { return d.text("Text_elev_nums").value_or("(none)"); }
};

TEST(ElevatorPitch, TheFloorDisplayCountsDownOneFloorASecondAndNeverBelowTheGround) {
    for (const char* scene : {"sales_elevator_pitch", "sales_elevator_pitch2"}) {
        SCOPED_TRACE(scene);
        ElevatorRoom room(scene);
        room.ride(1);
        room.d.run_frames(1);
        EXPECT_EQ(room.floor(), "23");
        // The begin button sets this time, so it is read after the ride has begun.
        const float begun = room.lesson().time_begin_btn_pressed;
        bool below_ground = false;
        // Stepping one frame at a time catches a "-1" that shows for a single frame. With 23
        // floors at one a second the ground is due at 23 s, and the loop runs 2 s past it.
        while (room.d.rt().time().since_scene_load - begun < 25) {
            room.d.run_frames(1);
            below_ground |= room.floor() == "-1";
            if (room.d.rt().time().since_scene_load - begun >= 23) {
                EXPECT_EQ(room.floor(), "0");
            }
        }
        EXPECT_FALSE(below_ground);
        EXPECT_EQ(room.floor(), "0");
    }
}

TEST(ElevatorPitch, EachRideSetsItsFloorsAndTheFirstRoomsLiftSpeed) {
    struct Case {
        int choice;
        const char* top_floor;
        float lift_speed;
        float floor_at_12s;
    };
    // Speed falls as the floors rise, so the 20.8 s animation lasts about one second per floor:
    // 20.8 / 0.9 = 23.1, 20.8 / 0.45 = 46.2 and 20.8 / 0.27 = 77.0. The last column is the top
    // floor less 12.
    const Case cases[] = {{1, "23", 0.9f, 11}, {2, "46", 0.45f, 34}, {3, "77", 0.27f, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        ElevatorRoom room("sales_elevator_pitch");
        room.ride(c.choice);
        room.d.run_frames(1);
        EXPECT_EQ(room.floor(), c.top_floor);
        auto* lift = room.d.get<engine::Animator>("env_elev");
        ASSERT_NE(lift, nullptr);
        EXPECT_FLOAT_EQ(lift->speed, c.lift_speed);
        EXPECT_EQ(lift->current_state(), "Down_elev_pitch");
        EXPECT_TRUE(room.d.shown("man1"));
        room.d.run_for(12);
        // The cast matters, because std::to_string of the float 11 gives "11.000000".
        EXPECT_EQ(room.floor(), std::to_string(static_cast<int>(c.floor_at_12s)));
    }
}

TEST(ElevatorPitch, AnUnknownRideKeepsTheFloorsAndStillMovesOnToTheIntro) {
    ElevatorRoom room("sales_elevator_pitch2");
    // The method is called directly with a number outside the three rides used above, and
    // num_floors must stay 0.
    room.lesson().elev_speed_fn(4);
    EXPECT_EQ(room.lesson().num_floors, 0);
    EXPECT_FALSE(room.d.shown("intro_scene_speeds"));
    EXPECT_TRUE(room.d.shown("intro_scene"));
}

TEST(ElevatorPitch, TheSecondRoomDingsOpensAndEndsTheSpeechThreeSecondsLater) {
    ElevatorRoom room("sales_elevator_pitch2");
    room.ride(1);
    room.start_speech();
    auto& ding = *room.d.get<engine::AudioSource>("Elevators_Ding_sound");
    auto& doors = *room.d.get<engine::Animation>("Doors");
    // This stops one frame short of 24 s, a second after the display reaches the ground, to show
    // that the ding has not come early.
    room.d.run_for(24 - room.d.dt());
    EXPECT_EQ(ding.play_count(), 0);
    room.d.run_for(0.1f);
    EXPECT_EQ(ding.play_count(), 1);
    EXPECT_EQ(doors.clip_playing(), "elevator_doors");
    EXPECT_TRUE(room.d.shown("woman1"));
    // The clock now stands one frame short of 27 s, so the speech must still be running; the next
    // 0.2 s passes the end, 3 s after the ding.
    room.d.run_for(2.9f);
    EXPECT_TRUE(room.stats().speaking());
    room.d.run_for(0.2f);
    EXPECT_FALSE(room.stats().speaking());
    EXPECT_FALSE(room.d.shown("woman1"));
    EXPECT_TRUE(room.d.shown("button_stats_display"));
    EXPECT_FALSE(room.d.shown("button_stats_stop"));
    // The speech began with the ride, so its length is the whole 24 s plus the 3 s after the doors
    // open.
    EXPECT_NEAR(room.stats().speech_total_time, 27, 0.1f);
    EXPECT_EQ(ding.play_count(), 1) << "the ding comes once";
}

// The first room's arrival comes from its lift animation: 20.8 s at 0.9 of its speed.
TEST(ElevatorPitch, TheArrivalEndsASpeechInProgressAsTheStopButtonDoesAndOtherwiseChangesNothing) {
    for (bool speaking : {true, false}) {
        SCOPED_TRACE(speaking ? "speaking" : "not speaking");
        ElevatorRoom room("sales_elevator_pitch");
        room.ride(1);
        if (speaking) room.start_speech();
        // The arrival is due at 20.8 / 0.9 = 23.1 s, between this check at 23 s and the next at
        // 23.2 s.
        room.d.run_for(23);
        EXPECT_TRUE(room.d.shown("man1"));
        EXPECT_EQ(room.stats().speaking(), speaking);
        room.d.run_for(0.2f);
        EXPECT_FALSE(room.d.shown("man1"));
        EXPECT_FALSE(room.d.shown("shop_music"));
        EXPECT_FALSE(room.stats().speaking());
        // After a speech the button for the results replaces the start button; without one the
        // start button must still be there.
        EXPECT_EQ(room.d.shown("button_stats_display"), speaking);
        EXPECT_EQ(room.d.shown("button_stats_start"), !speaking);
        // The extra 5 s would bring out a save button or an error that comes late.
        room.d.run_for(5);
        EXPECT_EQ(room.save_button_up(), speaking) << "a recording to save only after a speech";
        EXPECT_EQ(room.d.text("speech_finish_text"), "False");
        EXPECT_TRUE(room.d.errors().empty());
    }
}

TEST(FloorNumElevator, CountsFromTenWhenTheSceneLoadsAndStopsAtTheGround) {
    drive::Driver d;
    d.load("sales_elevator_pitch2");
    auto& text = d.load_fixture<engine::Text>("floor_text");
    d.load_fixture<business::floor_num_elevator>("floor_num_elevator",
                                                 [&](business::floor_num_elevator& f) { f.floor_text = text; });
    // The count is measured from the scene load, not from when the fixture is added, so little
    // time may pass before this first check or the text would no longer be 10.
    d.run_frames(1);
    EXPECT_EQ(text.text(), "10");
    bool below_ground = false;
    std::string last;
    while (d.rt().time().since_scene_load < 12) {
        d.run_frames(1);
        below_ground |= text.text() == "-1";
        // This keeps the text of the last frame before 5.5 s. Five whole seconds have gone by
        // then, so it must read 10 - 5 = 5, and stopping mid-second keeps clear of the change at 6
        // s.
        if (d.rt().time().since_scene_load < 5.5f) last = text.text();
    }
    EXPECT_EQ(last, "5");
    EXPECT_FALSE(below_ground);
    EXPECT_EQ(text.text(), "0");
}

}  // namespace
