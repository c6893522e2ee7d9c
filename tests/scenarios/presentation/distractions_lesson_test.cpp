// The distractions lesson in its scene, driven as a user would: the fades, the three series of
// distractions, hear yourself, the interview video and the quiz.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drive/driver.h"
#include "platform/config.h"
#include "platform/sim/microphone.h"
#include "platform/sim/web_server.h"
#include "scenarios/presentation/course_distractions.h"
#include "tests/course/lesson/answers.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;
using web::sim::Response;

// The lesson pointer and the references from source() are borrowed from the loaded scene. The one
// test that loads another scene reads nothing but the microphone afterwards, and new tests should
// do the same.
struct DistractionsRoom {
    drive::Driver d;
    presentation::course_distractions* lesson = nullptr;

    DistractionsRoom() {
        d.settings().set_string("user_email", "ana@example.org");
        d.load("pub_distractions");
        // This is EXPECT and not ASSERT because a fatal assertion returns from its function with a
        // value, which a constructor can't do. If the first panel stays away, the test goes on and
        // fails further down.
        EXPECT_TRUE(d.run_until([&] { return d.shown("text_info1"); }, 5.5f));
        lesson = d.get<presentation::course_distractions>("course_distractions");
    }
    // A failed ASSERT here leaves next() but not the test that called it, so the trigger in the
    // message tells at which step the button was not to be had.
    void next() { ASSERT_TRUE(d.press("continue_chapter")) << "at trigger " << lesson->trigger(); }
    float now() const { return d.rt().time().time; }
    // The lookup is dereferenced unchecked, so the name must be that of an audio source in the
    // loaded scene.
    engine::AudioSource& source(const char* name) { return *d.get<engine::AudioSource>(name); }

    // Runs the fade that is starting to its end; returns the time of its last frame.
    float through_fade() {
        // The sphere has to be seen before its going is waited for. The second wait alone could be
        // met before the fade had begun and would give a time that is too early.
        EXPECT_TRUE(d.run_until([&] { return d.shown("Sphere_fade"); }, 1));
        EXPECT_TRUE(d.run_until([&] { return !d.shown("Sphere_fade"); }, 3));
        return now();
    }
    // From step 1 into the hall; the time at which the fade ended.
    float into_hall() {
        next();
        next();
        return through_fade();
    }
    // Through the first series to the hear-yourself offer (trigger 5).
    void to_offer() {
        into_hall();
        // The first series ends 50 s after the fade, so a limit of 51 s leaves one second to
        // spare.
        EXPECT_TRUE(d.run_until([&] { return d.shown("nav_buttons"); }, 51));
        next();
    }
    // Seconds from now until pred holds (at most `limit`), or -1.
    float until(const std::function<bool()>& pred, float limit) {
        // The -1 needs no check of its own where the result goes into EXPECT_NEAR with a positive
        // time, since it lies far outside the tolerance. Other callers compare it with 0 first.
        const float from = now();
        return d.run_until(pred, limit) ? now() - from : -1;
    }
};

// The events form one timeline. Each wait goes on from the frame in which the previous event was
// seen, while each time is measured from the end of the fade, so a late event does not shift what
// is expected of the next one.
TEST(DistractionsLesson, TheFirstSeriesCountsFromTheLastFrameOfTheFadeIntoTheHall) {
    struct Event {
        const char* what;
        float after;
        std::function<bool(DistractionsRoom&)> seen;
    };
    // The rows must stay in order of time, since the loop can't go back. The predicates take the
    // room as a parameter because the table is built before the room. Comparing a play count with
    // exactly 1 also catches a sound started twice.
    const Event events[] = {
        {"the flare", 7, [](DistractionsRoom& r) { return r.d.shown("flare") && r.d.shown("sphere_fade_with_flare"); }},
        {"the ringtone", 16, [](DistractionsRoom& r) { return r.source("ringtone").play_count() == 1; }},
        {"the heartbeat", 22, [](DistractionsRoom& r) { return r.source("heartbeat").play_count() == 1; }},
        {"the heartbeat's volume taken", 27, [](DistractionsRoom& r) { return r.lesson->heartbeatVolume > 0; }},
        {"the end", 50, [](DistractionsRoom& r) { return r.d.shown("nav_buttons") && !r.d.shown("flare"); }},
    };
    DistractionsRoom room;
    const float fade_end = room.into_hall();
    expect_shown(room.d, {"env_conference"}, {"env_lounge", "canvas_distractions", "nav_buttons"});
    for (const Event& e : events) {
        SCOPED_TRACE(e.what);
        ASSERT_TRUE(room.d.run_until([&] { return e.seen(room); }, 60));
        // An event has to come after its time, but less than two frames after it. The flare, for
        // example, is due later than 7 s and before 7 s plus two frames.
        EXPECT_GT(room.now() - fade_end, e.after);
        EXPECT_LT(room.now() - fade_end, e.after + 2 * room.d.dt());
    }
    EXPECT_FALSE(room.d.shown("sphere_fade_with_flare"));
    // The end of the series clears both its running flag and its event counter, which is what lets
    // a later series begin from its first event.
    EXPECT_EQ(room.lesson->distractions_on, 0);
    EXPECT_EQ(room.lesson->counter, 0);
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(DistractionsLesson, TheHeartbeatFadesFromOneToNothingInTenSecondsAndStaysSilent) {
    DistractionsRoom room;
    const float fade_end = room.into_hall();
    auto& heartbeat = room.source("heartbeat");
    ASSERT_FLOAT_EQ(heartbeat.volume, 1);
    // The time already spent since the fade is taken off, so this stops 27.1 s after it, a tenth
    // of a second into the heartbeat's own fade. A drop of 0.1 / 10 leaves 0.99, within the
    // tolerance of 0.02.
    room.d.run_for(27 - (room.now() - fade_end) + 0.1f);
    EXPECT_NEAR(heartbeat.volume, 1, 0.02f);
    room.d.run_for(5);
    // Now 5.1 s of the ten have gone, so the volume is about 0.49.
    EXPECT_NEAR(heartbeat.volume, 0.5f, 0.02f);
    // The extra tenth brings the total to 10.2 s, past the end of the fade, so the volume can be
    // compared with exactly 0.
    room.d.run_for(5.1f);
    EXPECT_EQ(heartbeat.volume, 0);
    // This reaches about 57 s after the fade into the hall, beyond the end of the series at 50 s,
    // where a restored volume would show.
    room.d.run_for(20);
    EXPECT_EQ(heartbeat.volume, 0) << "not restored after the series";
}

// Steps 0 and 1 leave the hall's Next up while the sphere darkens: a press then performs the
// next step and the fade still brings the hall and its series.
TEST(DistractionsLesson, ANextWhileTheFadeDarkensStillReachesTheHallAndItsSeries) {
    DistractionsRoom room;
    room.next();
    room.next();
    // Five frames are few enough for the sphere to be still darkening, with the old Next button in
    // place. The assertion below makes sure of that before the press.
    room.d.run_frames(5);
    ASSERT_TRUE(room.d.shown("nav_buttons"));
    room.next();
    // The early press has already performed the offer's step, although the hall is not in view
    // yet. The fade must still finish its own work: change the room, hide the buttons and start
    // the series.
    EXPECT_EQ(room.lesson->trigger(), 5);
    EXPECT_TRUE(room.d.shown("text_audio_feedback"));
    const float fade_end = room.through_fade();
    expect_shown(room.d, {"env_conference"}, {"env_lounge", "nav_buttons", "canvas_distractions"});
    EXPECT_EQ(room.lesson->distractions_on, 1);
    ASSERT_GE(room.until([&] { return room.d.shown("flare"); }, 10), 0);
    // The flare is again due 7 s after the end of the fade, so the early press must not have moved
    // the start of the series.
    EXPECT_NEAR(room.now() - fade_end, 7, 2 * room.d.dt());
}

TEST(DistractionsLesson, SkippingTheOfferEndsItWithoutTheMicrophone) {
    DistractionsRoom room;
    room.to_offer();
    ASSERT_EQ(room.lesson->trigger(), 5);
    ASSERT_TRUE(room.d.press("skip_audio_feedback"));
    // The trigger goes from 5 to 7: the skip passes over the step that opens the microphone and
    // performs step 6, which brings up the speaking prompt.
    EXPECT_EQ(room.lesson->trigger(), 7);
    EXPECT_EQ(room.d.mic().start_count(), 0);
    expect_shown(room.d, {"canvas_speaker_distractions2"}, {"nav_skip", "text_audio_feedback"});
}

TEST(DistractionsLesson, HearYourselfPlaysTheCaptureHalfASecondAfterItBeginsUntilStepSixOrLeaving) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leaving the scene" : "step 6");
        DistractionsRoom room;
        room.to_offer();
        // The signal is set before the step that starts the microphone, so that there is sound
        // from the beginning of the capture. It is constant because only the timing matters here.
        room.d.mic().feed_signal([](double) { return 0.25f; });
        room.next();
        ASSERT_EQ(room.d.mic().start_count(), 1);
        auto& feedback = room.source("audio_feedback");
        ASSERT_NE(feedback.clip(), nullptr);
        EXPECT_EQ(feedback.clip()->frequency(), 44100);
        EXPECT_EQ(feedback.clip()->length(), 100);
        // The capture counts as begun once the recording position has left 0, not when the step is
        // performed. The half second below is therefore measured from begun_at, and the value in
        // began only proves that the capture started within a second.
        const float began = room.until([&] { return room.d.mic().position("") > 0; }, 1);
        ASSERT_GE(began, 0);
        const float begun_at = room.now();
        ASSERT_TRUE(room.d.run_until([&] { return feedback.play_count() == 1; }, 1));
        EXPECT_NEAR(room.now() - begun_at, 0.5f, 2 * room.d.dt());
        expect_shown(room.d, {}, {"nav_skip", "text_audio_feedback"});
        EXPECT_TRUE(room.d.mic().is_recording(""));
        if (leave) {
            // Changing the scene must stop the recording without step 6. The loop goes on straight
            // after this check because lesson and feedback belong to the scene just left.
            room.d.load("main_room_1");
            EXPECT_FALSE(room.d.mic().is_recording(""));
            continue;
        }
        // Step 6 has two things to stop, the recording and the source that plays it back, and each
        // is checked separately.
        room.next();
        EXPECT_FALSE(room.d.mic().is_recording(""));
        EXPECT_FALSE(feedback.is_playing());
        EXPECT_TRUE(room.d.shown("canvas_speaker_distractions2"));
        EXPECT_EQ(room.lesson->trigger(), 7);
    }
}

// No clip: the step waits at most 5 s, says so in the log and takes the offer down; a skip while
// it waits performs step 6.
TEST(DistractionsLesson, WithoutACaptureTheWaitIsBoundedAndASkipMeanwhileEndsTheStep) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip while waiting" : "waiting out");
        DistractionsRoom room;
        room.to_offer();
        // This has to be set before the step, which asks for the microphone at once. Trigger 6
        // then shows that the step counts as performed while it is still waiting.
        room.d.mic().no_clip = true;
        room.next();
        ASSERT_EQ(room.lesson->trigger(), 6);
        room.d.run_for(1);
        EXPECT_TRUE(room.d.shown("nav_skip"));
        if (skip) {
            ASSERT_TRUE(room.d.press("skip_audio_feedback"));
            EXPECT_EQ(room.lesson->trigger(), 7);
            expect_shown(room.d, {"canvas_speaker_distractions2"}, {"nav_skip", "text_audio_feedback"});
            // With the second already spent this makes 6 s, past the limit of 5 s. If the skip had
            // left the wait running, its message would be in the log by now.
            room.d.run_for(5);
            EXPECT_FALSE(room.d.log().contains("hear yourself is left out"));
            continue;
        }
        // The two runs bracket the limit: 1 + 3.9 = 4.9 s, when the offer is still up, and 5.1 s,
        // when it has been taken down.
        room.d.run_for(3.9f);
        EXPECT_TRUE(room.d.shown("nav_skip"));
        room.d.run_for(0.2f);
        expect_shown(room.d, {"nav_buttons"}, {"nav_skip", "text_audio_feedback"});
        EXPECT_TRUE(room.d.log().contains("The microphone gave no sound within 5 s: hear yourself is left out."));
        EXPECT_EQ(room.source("audio_feedback").play_count(), 0);
        // Giving up the wait does not perform step 6 by itself. It only brings Next back, and this
        // press moves the lesson on.
        room.next();
        EXPECT_EQ(room.lesson->trigger(), 7);
        EXPECT_TRUE(room.d.shown("canvas_speaker_distractions2"));
    }
}

TEST(DistractionsLesson, TheSpeakingPromptGivesWayToTheTipAfter35SecondsUnlessTheUserMovedOn) {
    // The value 0 stands for no press at all and selects the second half of the loop body.
    for (const float press_after : {10.0f, 0.0f}) {
        SCOPED_TRACE(press_after > 0 ? "step 7 within 35 s" : "no press");
        DistractionsRoom room;
        room.to_offer();
        ASSERT_TRUE(room.d.press("skip_audio_feedback"));
        if (press_after > 0) {
            room.d.run_for(press_after);
            room.next();
            // Together with the time before the press this comes to 35.1 s, just past the moment
            // when the tip would have replaced the prompt. Neither panel may be up.
            room.d.run_for(35 - press_after + 0.1f);
            expect_shown(room.d, {}, {"text_info2", "canvas_speaker_distractions2"});
            continue;
        }
        // The change is caught between 34.9 s and 35.1 s after the prompt appeared.
        room.d.run_for(34.9f);
        EXPECT_TRUE(room.d.shown("canvas_speaker_distractions2"));
        room.d.run_for(0.2f);
        expect_shown(room.d, {"text_info2"}, {"canvas_speaker_distractions2"});
        room.next();
        EXPECT_FALSE(room.d.shown("text_info2"));
    }
}

// A series stopped part-way leaves the next one its every event.
TEST(DistractionsLesson, TheSecondSeriesStoppedAfterFourEventsLeavesTheOfficeSeriesWhole) {
    DistractionsRoom room;
    auto& d = room.d;
    room.to_offer();
    ASSERT_TRUE(d.press("skip_audio_feedback"));
    room.next();   // step 7: the second series
    // The unqualified counter below counts the events of the running series, not the lesson's
    // steps. After 35.5 s it stands at 4, and two of those events were vibrations.
    d.run_for(35.5f);
    EXPECT_EQ(room.lesson->counter, 4);
    EXPECT_EQ(room.source("vibration").play_count(), 2);
    room.next();   // step 8 stops it
    EXPECT_EQ(room.lesson->distractions_on, 0);
    room.next();   // step 9: back to the lounge
    room.through_fade();
    room.next();   // 10: the video
    room.next();   // 11
    room.next();   // 12
    room.next();   // 13: into the office
    room.through_fade();
    EXPECT_FALSE(d.shown("nav_buttons"));
    // The office has its own Next button, which comes up some time after the fade. Pressing
    // earlier would find no button, as the hall's is hidden too.
    ASSERT_TRUE(d.run_until([&] { return d.shown("nav_buttons_office"); }, 23));
    room.next();   // 14: the office series
    EXPECT_TRUE(d.shown("avatars"));
    // The audio sources are shared by the series, so their play counts are not 0 here: vibration
    // has already played twice. The checks below look for one more than these starting values.
    const int vibrations = room.source("vibration").play_count(), rings = room.source("ringtone").play_count();
    // Each wait starts where the previous one ended, so the numbers are gaps. Counted from step 14
    // the vibration comes at 5 s, the ringtone at 5 + 17 = 22 s and the end at 22 + 18 = 40 s.
    EXPECT_NEAR(room.until([&] { return room.source("vibration").play_count() == vibrations + 1; }, 10), 5, 2 * d.dt());
    EXPECT_NEAR(room.until([&] { return room.source("ringtone").play_count() == rings + 1; }, 20), 17, 2 * d.dt());
    EXPECT_NEAR(room.until([&] { return d.shown("nav_buttons"); }, 20), 18, 2 * d.dt());
    EXPECT_EQ(room.lesson->distractions_on, 0);
}

struct VideoCase {
    const char* name;
    Response reply;
    bool plays;
};

TEST(DistractionsLesson, TheInterviewVideoTakesTheLoadingSignAwayOnceItPlaysAndStepElevenPutsTheSurfaceBack) {
    // The delayed reply leaves time to see the loading sign before the video plays. With the 404
    // the video does not play and the sign stays up, yet step 11 must work the same in both cases.
    const VideoCase cases[] = {
        {"streams", Response::bytes({1, 2, 3}).after_seconds(1), true},
        {"not found", Response::status(404), false},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        DistractionsRoom room;
        auto& d = room.d;
        const std::string address = d.rt().config().media_host + "/app_media/distraction_interview.mp4";
        // The reply is registered before step 10 gives the player its address. The table is const,
        // so the server gets a copy.
        d.web().on_get(address, Response(c.reply));
        // The qualified name picks the base class's step counter, as plain counter on this lesson
        // is the event counter of the series. With 9 in it the next press performs step 9.
        room.lesson->Lesson::counter = 9;
        room.next();   // 9: the lounge and the video's description
        room.through_fade();
        expect_shown(d, {"video_desc", "env_lounge"}, {"env_conference"});
        room.next();   // 10
        expect_shown(d, {"video", "loading_video"}, {"video_desc", "nav_buttons"});
        auto* player = d.get<engine::VideoPlayer>("videoObj");
        EXPECT_EQ(player->address(), address);
        d.run_for(2);
        EXPECT_EQ(player->is_playing(), c.plays);
        EXPECT_EQ(d.shown("loading_video"), !c.plays);
        auto* surface = d.get<engine::Renderer>("videoObj");
        // A different material is put on the surface by hand, so that the comparison after step 11
        // can tell whether newMaterialRef was really put back. Both are shared pointers, so
        // equality means the same object.
        surface->material = std::make_shared<engine::Material>(engine::Material{"video frame"});
        room.next();   // 11, from the video panel
        EXPECT_EQ(player->state(), engine::VideoState::not_ready);
        EXPECT_EQ(surface->material, room.lesson->newMaterialRef);
        expect_shown(d, {"nav_buttons", "text_info3"}, {"video"});
        // The video panel is down by now, so the sign's own flag is asked instead of whether it
        // can be seen. Where the video played the sign had been switched off, and step 11 must
        // have switched it on again.
        EXPECT_TRUE(room.lesson->loading_video->active_self());
    }
}

TEST(DistractionsLesson, TheFourthQuizRowHoldsTheRightSingleQuotationMark) {
    DistractionsRoom room;
    // The three escaped bytes are the UTF-8 form of U+2019. The escape ends after 99 because the r
    // that follows is no hexadecimal digit; a letter from a to f there would be read as part of
    // it.
    EXPECT_EQ(room.lesson->quiz().rows[3].answers[0], "Look directly at the culprits while you\xE2\x80\x99re talking");
}

}  // namespace
