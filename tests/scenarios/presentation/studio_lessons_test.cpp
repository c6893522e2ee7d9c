// The television and radio studio interviews in their scenes, driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bundles/load_asset_bundle.h"
#include "drive/driver.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "scenarios/presentation/course_media_qtv.h"
#include "scenarios/presentation/course_media_radio.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;
using presentation::course_media_qtv;
using presentation::course_media_radio;

// Seconds in one frame, 0.015625, the unit of the timing tolerances below. A power of two, it is
// exact in a float.
constexpr float frame = 1.0f / 64;

// A studio with its environment in place; `voice` is where the avatar's clips play.
struct Studio {
    drive::Driver d;
    // Null until choose() finds the avatar's source; look() records nothing before that. Not
    // owned.
    const engine::AudioSource* voice = nullptr;
    int plays = 0;
    struct Heard {
        float at;
        std::string clip;
    };
    std::vector<Heard> heard;
    // Time at which look() last saw the voice fall silent; -1 until then.
    float stopped_talking = -1;
    bool was_playing = false;

    Studio(const char* scene, const char* anchor, const char* avatar) {
        d.load(scene);
        EXPECT_TRUE(d.run_until([&] { return d.shown("scene_intro") && d.rt().find(anchor); }, 5.5f));
        d.run_frames(1);
        EXPECT_FALSE(d.shown(avatar)) << "hidden until the interview begins";
    }
    float now() const { return d.rt().time().time; }
    // Samples the voice and logs what changed since the last call. Clips and stops are timed by
    // the call that notices them, so they are only as exact as the calls are frequent.
    void look() {
        if (!voice) return;
        // Comparing play counts instead of is_playing() also catches a clip that follows another
        // without a silent frame between them. Two plays between two calls would give one entry.
        if (voice->play_count() != plays && voice->clip()) heard.push_back({now(), voice->clip()->name()});
        plays = voice->play_count();
        if (was_playing && !voice->is_playing()) stopped_talking = now();
        was_playing = voice->is_playing();
    }
    // Use this instead of d.run_until when `heard` or `stopped_talking` matters, since the
    // driver's own version does not call look(). Sampling comes before `pred`, so a condition on
    // heard.size() sees a clip found in the same call.
    bool run_until(const std::function<bool()>& pred, float max_seconds) {
        return d.run_until(
            [&] {
                look();
                return pred();
            },
            max_seconds);
    }
    // Presses Next as soon as it is back, and lets the frame run that plays what it asked for.
    void next() {
        ASSERT_TRUE(run_until([&] { return d.shown("next_question_btn"); }, 12));
        ASSERT_TRUE(d.press("next_question_btn"));
        d.run_frames(1);
        look();
    }
    void choose(const char* avatar, const char* set_button) {
        ASSERT_TRUE(d.press("next_q"));
        expect_shown(d, {"questions_canvas"}, {"scene_intro"});
        ASSERT_TRUE(d.press(set_button));
        expect_shown(d, {avatar}, {"questions_canvas"});
        // The voice is on the avatar itself. Setting it before the next frame lets look() record
        // the intro as heard[0].
        voice = d.rt().find(avatar)->get<engine::AudioSource>();
        d.run_frames(1);
        look();
    }
};

TEST(TelevisionStudio, SetTwoFromTheIntroToTheClosingPanel) {
    Studio s("media_qtv_studio", "Studio_Cam1", "qtv_presenter");
    s.choose("qtv_presenter", "choose_set2");
    EXPECT_TRUE(s.d.shown("aud_avatars"));
    ASSERT_TRUE(s.run_until([&] { return s.heard.size() == 2; }, 6));
    EXPECT_EQ(s.heard[0].clip, "media_intro_qtv");
    EXPECT_NEAR(s.heard[1].at - s.stopped_talking, 2.0f, 1.5f * frame) << "2 s after the intro stops";
    EXPECT_FALSE(s.d.shown("next_question_btn"));
    for (int step = 2; step <= 8; ++step) {
        SCOPED_TRACE(step);
        s.next();
        // The new step's question has not started when next() returns, so heard.back() is still
        // the previous question, begun 4 s earlier. The 2.5 frames, about 0.04 s, leave room for
        // the frame that next() runs after the press.
        EXPECT_NEAR(s.now() - s.heard.back().at, 4.0f, 2.5f * frame) << "Next back 6 s after its step";
    }
    // The eighth Next: seven in the loop reached step 8, and this one asks for the ending.
    s.next();
    EXPECT_FALSE(s.d.shown("next_question_btn"));
    ASSERT_TRUE(s.run_until([&] { return s.d.shown("scene_end"); }, 12));
    ASSERT_EQ(s.heard.size(), 10u) << "the intro, eight questions and the ending";
    EXPECT_EQ(s.heard.back().clip, "media_ending_qtv");
    EXPECT_NEAR(s.now() - s.stopped_talking, 2.0f, 1.5f * frame);
    // Entry 0 is the intro and entry 9 the ending, so 1 to 8 are the questions. rfind with
    // position 0 tests for a prefix, here that of the chosen set.
    for (std::size_t i = 1; i <= 8; ++i) EXPECT_EQ(s.heard[i].clip.rfind("q_type_audio2", 0), 0u) << s.heard[i].clip;
    EXPECT_FALSE(s.d.shown("next_question_btn"));
    EXPECT_TRUE(s.d.errors().empty());
}

TEST(TelevisionStudio, WithoutAnEndingClipTheClosingPanelComesTwoSecondsAndTwoFramesLater) {
    Studio s("media_qtv_studio", "Studio_Cam1", "qtv_presenter");
    s.choose("qtv_presenter", "choose_set0");
    for (int step = 2; step <= 8; ++step) s.next();
    // Cleared after step 8 but before the press that asks for the ending.
    app::load_asset_bundle::arrays(s.d.rt()).media_ending_qtv = nullptr;
    ASSERT_TRUE(s.run_until([&] { return s.d.shown("next_question_btn"); }, 7));
    // Pressed directly because next() would run a frame first, and half a frame of tolerance
    // requires the time of the press itself: 2.03125 s is expected.
    ASSERT_TRUE(s.d.press("next_question_btn"));
    const float pressed = s.now();
    ASSERT_TRUE(s.run_until([&] { return s.d.shown("scene_end"); }, 4));
    EXPECT_NEAR(s.now() - pressed, 2.0f + 2 * frame, 0.5f * frame);
}

TEST(TelevisionStudio, TickersRiseFromTheirStartAndBeginAgainAtTheTop) {
    Studio s("media_qtv_studio", "Studio_Cam1", "qtv_presenter");
    s.choose("qtv_presenter", "choose_set1");
    std::vector<engine::Object*> texts;
    for (int i = 1; i <= 5; ++i) texts.push_back(s.d.rt().find("Text_scene_desc" + std::to_string(i)));
    for (engine::Object* t : texts) {
        ASSERT_NE(t, nullptr);
        const engine::Vec3 at = t->transform().local_position();
        // choose() ran one frame, and at 4 units a second that lifts the text by 0.0625 from its
        // start at -32.3.
        EXPECT_NEAR(at.y, -32.3f + 4 * frame, 1e-3f);
        EXPECT_NEAR(at.z, 0.01f, 1e-6f);
        ASSERT_EQ(t->children().size(), 1u) << "a copy follows each text";
        EXPECT_NEAR(t->children()[0]->transform().local_position().y, -80.0f, 1e-4f);
    }
    const auto first_y = [&] { return texts[0]->transform().local_position().y; };
    float highest = first_y();
    ASSERT_TRUE(s.d.run_until(
        [&] {
            // Texts only rise within a pass, so a drop of more than 50 marks the restart. A pass
            // from -32.3 to 114 at 4 units a second takes about 36.6 s, within the 40 s limit.
            if (first_y() < highest - 50) return true;
            highest = std::max(highest, first_y());
            return false;
        },
        40));
    EXPECT_GT(highest, 113.0f);
    EXPECT_LE(highest, 114.0f + 4 * frame);
    EXPECT_NEAR(first_y(), -32.3f + 4 * frame, 1e-3f) << "a new pass from the bottom";

    // One long frame that carries the first text past the top also begins a new pass.
    ASSERT_TRUE(s.d.run_until([&] { return first_y() >= 112.7f; }, 40));
    // 0.6 s at 4 units a second adds 2.4, taking a text at 112.7 to at least 115.1; the restart
    // comes in the following frame.
    s.d.rt().frame(0.6f);
    EXPECT_GT(first_y(), 115.0f);
    s.d.run_frames(1);
    EXPECT_NEAR(first_y(), -32.3f + 4 * frame, 1e-3f);
}

TEST(TelevisionStudio, TheCamerasDriftOnlyAfterStepOneAndComeBack) {
    Studio s("media_qtv_studio", "Studio_Cam1", "qtv_presenter");
    engine::Object* camera = s.d.rt().find("Cam2_move");
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 start = camera->transform().local_position();
    s.d.run_for(10);
    ASSERT_TRUE(s.d.press("next_q"));
    s.d.run_for(2);
    // Twelve seconds have passed, longer than the 7 s within which a drift begins after step 1, so
    // an exact zero shows that the drift waits for the step.
    EXPECT_EQ(engine::distance(camera->transform().local_position(), start), 0.0f) << "still before step 1";
    ASSERT_TRUE(s.d.press("choose_set0"));
    const float step1 = s.now();
    auto* lesson = s.d.get<course_media_qtv>("course_media_qtv");
    ASSERT_TRUE(s.d.run_until([&] { return lesson->cam_movement == 1; }, 7.5f));
    EXPECT_GE(s.now() - step1, 1.0f);
    EXPECT_LE(s.now() - step1, 7.0f + 1.5f * frame);
    const float forward_began = s.now();
    ASSERT_TRUE(s.d.run_until([&] { return lesson->cam_movement == 0; }, 8));
    const float forward = s.now() - forward_began;
    EXPECT_GT(engine::distance(camera->transform().local_position(), start), 0.02f);
    EXPECT_GE(forward, 1.0f);
    EXPECT_LE(forward, 7.5f + 1.5f * frame);
    ASSERT_TRUE(s.d.run_until([&] { return lesson->cam_movement == 1; }, 7.5f));
    EXPECT_EQ(lesson->cam_dir, -1);
    const float back_began = s.now();
    ASSERT_TRUE(s.d.run_until([&] { return lesson->cam_movement == 0; }, 8));
    // The way back must last as long as the way out, which is what returns the camera to within
    // 0.02 of its start.
    EXPECT_NEAR(s.now() - back_began, forward, 1.5f * frame) << "the same D each way";
    EXPECT_LT(engine::distance(camera->transform().local_position(), start), 0.02f);
    ASSERT_TRUE(s.d.run_until([&] { return lesson->cam_dir == 1; }, 7.5f));
}

// ---- The radio studio ----

TEST(RadioStudio, TheInterviewerChangesPoseByStepAndCloses) {
    Studio s("media_radio", "radio_env_main", "man_interview");
    s.choose("man_interview", "choose_set4");
    auto* anim = s.d.rt().find("man_interview")->get<engine::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->current_state(), "SittingTalkingIntro1") << "step 1";
    ASSERT_TRUE(s.run_until([&] { return s.heard.size() == 2; }, 6));
    EXPECT_EQ(s.heard[0].clip, "media_intro_radio");
    struct Case {
        int step;
        // nullptr: the step leaves the pose as it is.
        const char* pose;
    };
    const Case cases[] = {{2, "SittingTalkingIntro2"}, {3, "SittingTalkingIntro2"}, {4, "SittingTalkingIntro1"},
                          {5, "SittingTalkingIntro2"}, {6, nullptr},                {7, "SittingTalkingIntro1"},
                          {8, "SittingTalkingIntro2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Resetting the pose shows that the step itself set it: steps 2 and 3 share a pose, so
        // without the reset step 3 would pass even if it did nothing. Step 6 must leave
        // SittingIdle in place.
        anim->play("SittingIdle");
        s.next();
        EXPECT_EQ(anim->current_state(), c.pose ? c.pose : "SittingIdle");
    }
    s.next();
    ASSERT_TRUE(s.run_until([&] { return s.d.shown("scene_end"); }, 12));
    EXPECT_EQ(s.heard.back().clip, "media_ending_radio");
    EXPECT_EQ(s.heard.size(), 10u) << "intro, eight questions, ending";
    EXPECT_TRUE(s.d.errors().empty());
}

}  // namespace
