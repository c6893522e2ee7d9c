// The English sales answers, the culture tours and their music, driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bundles/load_asset_bundle.h"
#include "drive/driver.h"
#include "platform/audio.h"
#include "scenarios/business/course_eng_culture.h"
#include "scenarios/business/course_eng_sales.h"
#include "scenarios/business/culture_audio_script.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;

// The scene is loaded at once but its clips arrive later, so tests wait for loaded() before they
// ask for a question.
struct SalesRoom {
    drive::Driver d;
    business::course_eng_sales* lesson = nullptr;

    SalesRoom() {
        d.load("english_ans_questions");
        lesson = d.get<business::course_eng_sales>("course_eng_sales");
    }
    engine::AudioSource& audio() { return *d.get<engine::AudioSource>("scene_audio"); }
    // A stopped source gives "(nothing)" even if it still holds a clip, so a matching name also
    // proves that the clip is playing.
    std::string playing() {
        const auto& clip = audio().clip();
        return audio().is_playing() && clip ? clip->name() : "(nothing)";
    }
    // The last service slot stands for the whole copy. The first test below checks all 24 slots,
    // which is what lets the others rely on this one.
    bool loaded() { return lesson->audio_service_q.back() != nullptr; }
};

TEST(EnglishSales, TheLoadCopiesBothSetsOnceTheFirstProductClipIsThere) {
    SalesRoom room;
    const auto& shared = app::load_asset_bundle::arrays(room.d.rt());
    // Both lists must start out empty, or the wait that follows would prove nothing.
    EXPECT_FALSE(shared.audio_eng_sales_product[0]);
    EXPECT_FALSE(room.loaded());
    ASSERT_TRUE(room.d.run_until([&] { return shared.audio_eng_sales_product[0] != nullptr; }, 10));
    // The lesson gets one frame to notice the first product clip and copy both sets.
    room.d.run_frames(1);
    ASSERT_TRUE(room.loaded());
    for (std::size_t i = 0; i < 12; ++i) {
        // Comparing the pointers shows that the lesson holds the very same clips in the same
        // slots, not just clips of the same name.
        EXPECT_EQ(room.lesson->audio_product_q[i], shared.audio_eng_sales_product[i]) << i;
        EXPECT_EQ(room.lesson->audio_service_q[i], shared.audio_eng_sales_service[i]) << i;
    }
}

TEST(EnglishSales, NothingPlaysBeforeAChoiceAndTheThirteenthPressPlaysTheFirstAgain) {
    {
        // The inner block ends this driver before the second room is made.
        SalesRoom before_choice;
        ASSERT_TRUE(before_choice.d.run_until([&] { return before_choice.loaded(); }, 10));
        // The method is called directly because the question buttons are still hidden before a set
        // has been chosen.
        before_choice.lesson->button_pressed_next_q();
        EXPECT_EQ(before_choice.playing(), "(nothing)");
    }
    SalesRoom room;
    ASSERT_TRUE(room.d.run_until([&] { return room.loaded(); }, 10));
    ASSERT_TRUE(room.d.press("scene_desc_fn"));
    expect_shown(room.d, {"type_panel"}, {"intro_canvas", "questions_nav"});
    ASSERT_TRUE(room.d.press("product_panel"));
    expect_shown(room.d, {"questions_nav"}, {"type_panel"});
    for (int press = 1; press <= 13; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(room.d.press("button_pressed_next_q"));
        // The number wraps after 12: press 12 gives 11 % 12 + 1 = 12, and press 13 gives 12 % 12 +
        // 1 = 1.
        EXPECT_EQ(room.playing(), "eng_sales_pro" + std::to_string((press - 1) % 12 + 1));
    }
    const int plays = room.audio().play_count();
    // A second of playing moves the position well past 0.1 s, so the check below can tell a
    // restart from a clip that simply played on.
    room.d.run_for(1);
    ASSERT_TRUE(room.d.press("repeat_question"));
    EXPECT_EQ(room.playing(), "eng_sales_pro1");
    EXPECT_EQ(room.audio().play_count(), plays + 1);
    EXPECT_LT(room.audio().playback_position(), 0.1f);
}

// Three product questions are heard before the change, so the next press must give service
// question 4, not 1: both sets share one counter.
TEST(EnglishSales, ChangingTheSetKeepsTheQuestionNumber) {
    SalesRoom room;
    ASSERT_TRUE(room.d.run_until([&] { return room.loaded(); }, 10));
    room.d.press("scene_desc_fn");
    room.d.press("product_panel");
    for (int i = 0; i < 3; ++i) room.d.press("button_pressed_next_q");
    room.lesson->service_panel();
    ASSERT_TRUE(room.d.press("button_pressed_next_q"));
    EXPECT_EQ(room.playing(), "eng_sales_ser4");
}

struct TourRoom {
    drive::Driver d;
    explicit TourRoom(const char* scene) {
        d.load(scene);
        // Seeing cult_scene1 alone is not enough; the tour is ready once cult_scene2 is hidden
        // too.
        EXPECT_TRUE(d.run_until([&] { return d.shown("cult_scene1") && !d.shown("cult_scene2"); }, 6));
    }
};

TEST(CultureTours, OnlyTheFirstLocationShowsAndTheTourEndsAtItsLastPress) {
    struct Case { const char* scene; int locations; int presses; };
    // Presses are one fewer than locations, since the first location shows without a press.
    const Case cases[] = {{"culture_room_cotswolds", 8, 7}, {"culture_room_cornwall", 9, 8}, {"culture_room_london", 10, 9},
                          {"culture_room_ox_camb", 8, 7},   {"culture_room_lake", 10, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        TourRoom room(c.scene);
        for (int n = 2; n <= c.locations; ++n) EXPECT_FALSE(room.d.shown("cult_scene" + std::to_string(n))) << n;
        for (int press = 1; press <= c.presses; ++press) {
            SCOPED_TRACE(press);
            // This runs before each press, so the exit button must stay away until the last one.
            // The swap of buttons is checked only after the loop.
            expect_shown(room.d, {"main_buttons"}, {"button_exit_end"});
            ASSERT_TRUE(room.d.press("next_env_culture"));
            room.d.run_frames(1);
            expect_shown(room.d, {"cult_scene" + std::to_string(press + 1)}, {"cult_scene" + std::to_string(press)});
        }
        expect_shown(room.d, {"button_exit_end"}, {"main_buttons"});
        ASSERT_TRUE(room.d.press("button_exit_end"));
        // The two frames let the change of scene take place before the active scene is read.
        room.d.run_frames(2);
        EXPECT_EQ(room.d.active_scene(), "main_room_1");
        EXPECT_TRUE(room.d.errors().empty());
    }
}

// An environment of seven locations: nothing past them is looked for, so later presses change
// nothing, even with a "cult_scene9" about.
TEST(CultureTours, WithoutAnEighthLocationPressesPastTheSeventhDoNothing) {
    drive::Driver d;
    d.load("main_room_1");
    // Number 8 is left out and 9 is present, so a search that skipped the gap would find
    // cult_scene9 and hide it.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9}) d.rt().create("cult_scene" + std::to_string(n));
    auto& tour = d.load_fixture<business::course_eng_culture>("course_eng_culture");
    d.run_frames(2);
    // Six presses lead from location 1 to 7. The seventh hides 7 with nothing to take its place,
    // and the five after it must leave that as it is.
    for (int press = 1; press <= 6; ++press) tour.next_env_culture();
    expect_shown(d, {"cult_scene7", "cult_scene9"}, {"cult_scene6"});
    tour.next_env_culture();
    expect_shown(d, {"cult_scene9"}, {"cult_scene7"});
    for (int press = 8; press <= 12; ++press) tour.next_env_culture();
    expect_shown(d, {"cult_scene9"}, {"cult_scene7"});
    EXPECT_TRUE(d.errors().empty());
}

engine::AudioSource* track(drive::Driver& d, const char* name) { return d.get<engine::AudioSource>(name); }

TEST(CultureMusic, TheFirstRoomsMusicPlaysOnInTheNextAndStopsInTheMainRoom) {
    drive::Driver d;
    d.load("culture_room_london");
    // These 5 s set the mark for the check in the next room: a position above 5 there means that
    // the music played on and did not start over.
    d.run_for(5);
    engine::AudioSource* first = track(d, "audio_env1");
    ASSERT_TRUE(first && first->is_playing());
    ASSERT_TRUE(d.press("next_env_culture"));

    d.load("culture_room_cornwall");
    d.run_frames(2);
    EXPECT_EQ(d.rt().count_components<business::culture_audio_script>(), 1) << "the second room's music gave way";
    // The same pointer shows that the first room's own source survived the load, not a new one of
    // the same name.
    EXPECT_EQ(track(d, "audio_env1"), first);
    EXPECT_TRUE(first->is_playing());
    EXPECT_GT(first->playback_position(), 5);
    ASSERT_TRUE(d.run_until([&] { return d.shown("cult_scene1") && !d.shown("cult_scene2"); }, 6));
    ASSERT_TRUE(d.press("next_env_culture")) << "the Next button of a room whose music gave way";

    // first is not used after this load, as the music is expected to be gone in the main room.
    d.load("main_room_1");
    d.run_frames(2);
    EXPECT_EQ(d.rt().count_components<business::culture_audio_script>(), 0);
    EXPECT_FALSE(d.shown("sound_object"));
    EXPECT_TRUE(d.errors().empty());
}

TEST(CultureMusic, TheTwoTracksTakeTurns) {
    drive::Driver d;
    d.load("culture_room_lake");
    d.run_frames(1);
    std::vector<std::string> heard;
    for (int i = 0; i < 4; ++i) {
        const bool first = track(d, "audio_env1")->is_playing();
        // Two bools that differ mean that exactly one track is playing, which rules out both an
        // overlap and a silence at this moment.
        EXPECT_NE(first, track(d, "audio_env2")->is_playing());
        heard.push_back(first ? "audio_env1" : "audio_env2");
        // Waiting for the other track to start, not for this one to stop, means the next round
        // begins with a track playing. Four rounds take in the return to the first track and to
        // the second.
        ASSERT_TRUE(d.run_until([&] { return track(d, first ? "audio_env2" : "audio_env1")->is_playing(); }, 60));
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"audio_env1", "audio_env2", "audio_env1", "audio_env2"}));
}

}  // namespace
