// The networking-event lessons in their rooms, driven as a user would.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "platform/lipsync.h"
#include "scenarios/business/networking_lesson.h"
#include "tests/course/lesson/answers.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;

// Loads a scene up to its intro and offers the lesson's stages as helpers, to be called in order:
// to_conversation, location, to_next_location. They press buttons as a user would, so a stage
// called too early fails at its press. A failed ASSERT inside a helper leaves only that helper;
// the test body carries on.
struct NetworkingRoom {
    drive::Driver d;
    business::networking_lesson* lesson = nullptr;

    explicit NetworkingRoom(const char* scene, std::optional<int> stored_male = std::nullopt) {
        // Written before the load because the lesson picks its conversation while starting.
        // Without a value the key stays absent, which is a case of its own.
        if (stored_male) d.settings().set_int("networking_male", *stored_male);
        d.load(scene);
        EXPECT_TRUE(d.run_until([&] { return d.shown("intro_scene"); }, 6)) << scene << " reaches its intro";
        // The lesson sits under one of two object names depending on the scene, and the lookup by
        // base class finds either kind. If neither exists, lesson stays null, so tests that use it
        // assert it first.
        for (const char* name : {"course_networking", "course_sales_networking"})
            if (auto* l = d.get<business::networking_lesson>(name)) lesson = l;
    }
    void next(int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(d.press("next_sentence"));
    }
    // From the intro to the avatar's first line.
    void to_conversation() { next(3); }
    // The five lines, then the plane and the first question.
    void talk_to_quiz() {
        // Each press moves on one line, and the fifth closes the conversation and brings up the
        // plane; one Next from there opens the quiz.
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(d.press("next_question"));
        ASSERT_TRUE(d.shown("eye_contact_plane"));
        next();
    }
    // Gives seven answers with the right ones first, which is what lets a test predict the colour
    // of the first and last sphere.
    void answer(int right) { lesson_test::answer_quiz(d, *lesson, right, 7); }
    // Through a whole location: conversation, quiz with `right` right answers, result panel.
    void location(int right) {
        // Needs the conversation to be on screen, and ends with the result panel open.
        talk_to_quiz();
        answer(right);
    }
    engine::Color sphere(int i) { return d.get<engine::Renderer>("correct_sphere" + std::to_string(i))->material->color; }
    int lines_started(const char* speaker) { return d.get<engine::LipSyncPlayer>(speaker)->lines_started(); }
    std::vector<std::string> speaking(const char* speaker) { return d.get<engine::LipSyncPlayer>(speaker)->speaking(); }
    // Closes the result panel and waits for the next location's first line.
    void to_next_location() {
        next();
        // Next on the result panel starts a fade, and the new location appears only when the view
        // is opaque after 1 s. The returning next_question button marks that moment; 3 s is just
        // an upper limit.
        ASSERT_TRUE(d.run_until([&] { return d.shown("next_question"); }, 3));
    }
};

TEST(NetworkingLesson, AlternatesTheMaleConversationThroughTheStoredSetting) {
    struct Case {
        std::optional<int> stored;
        int male;
    };
    // Only a stored 1 leads to the second man. An absent key, a 2 and an out-of-range 7 all give
    // the first.
    const Case cases[] = {{std::nullopt, 1}, {1, 2}, {2, 1}, {7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        NetworkingRoom room("net_event", c.stored);
        ASSERT_NE(room.lesson, nullptr);
        // The choice is written back during the load, before anything is pressed, so the next
        // visit alternates from it.
        EXPECT_EQ(room.d.settings().get_int("networking_male"), c.male);
        room.to_conversation();
        // The first line starts 2 s after the conversation opens, so 2.1 s is just past it.
        room.d.run_for(2.1f);
        const std::string line = "networking/male" + std::to_string(c.male) + "/aud1";
        EXPECT_EQ(room.speaking("man1_MAIN"), std::vector<std::string>{line});
        room.talk_to_quiz();
        EXPECT_EQ(room.d.text("Text_question"), "What was his name?");
        // Both conversations share the question, but the answers have to match the man who was
        // heard.
        EXPECT_EQ(room.d.text("Text_answer1"), c.male == 1 ? "Dom" : "Dennis");
        EXPECT_TRUE(room.d.errors().empty());
    }
}

TEST(NetworkingLesson, RatesTheScoreInWordsWithTheSphereColoursOfEachLesson) {
    struct Case {
        const char* scene;
        int right;
        const char* words;
        engine::Color right_colour, wrong_colour;
    };
    const engine::Color event_right{0, 0.651f, 0.158f, 1}, event_wrong{0.8f, 0, 0, 1};
    const engine::Color sales_right{0.33f, 1, 0.35f, 1}, sales_wrong{1, 0, 0, 1};
    // The rows sit on the edges of the ratings: 3 is the last Distracted, 4 and 6 are both ends of
    // Good Mingling, and only 7 gives Networking Guru. The sales rows repeat the outer ratings to
    // check that lesson's own colours.
    const Case cases[] = {
        {"net_event", 3, "Distracted", event_right, event_wrong},
        {"net_event", 4, "Good Mingling", event_right, event_wrong},
        {"net_event", 6, "Good Mingling", event_right, event_wrong},
        {"net_event", 7, "Networking Guru", event_right, event_wrong},
        {"sales_networking", 3, "Distracted", sales_right, sales_wrong},
        {"sales_networking", 7, "Networking Guru", sales_right, sales_wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.right));
        NetworkingRoom room(c.scene);
        ASSERT_NE(room.lesson, nullptr);
        room.to_conversation();
        // Counted before the quiz, so that the difference afterwards is the number of chimes the
        // answers caused, one for each right answer.
        const int chimes = room.d.get<engine::AudioSource>("correct_ans")->play_count();
        room.location(c.right);
        EXPECT_TRUE(room.d.shown("finish_scene")) << "the results follow the seventh answer at once";
        EXPECT_FALSE(room.d.shown("q_a_canvas"));
        EXPECT_EQ(room.d.text("result_text"), c.words);
        EXPECT_EQ(room.d.text("result_num"), std::to_string(c.right) + " / 7");
        EXPECT_EQ(room.d.get<engine::AudioSource>("correct_ans")->play_count() - chimes, c.right);
        EXPECT_EQ(room.sphere(0), c.right_colour);
        // The right answers come first, so the last sphere takes the right colour only with all
        // seven right; with 6 it is already the wrong colour.
        EXPECT_EQ(room.sphere(6), c.right == 7 ? c.right_colour : c.wrong_colour);
        EXPECT_TRUE(room.d.errors().empty());
    }
}

TEST(NetworkingLesson, EachStepShowsItsPanelsAndTheSpheresKeepTheirColourUntilAnswered) {
    NetworkingRoom room("net_event");
    expect_shown(room.d, {"intro_scene", "button_exit1", "man1_MAIN"},
                 {"q_a_canvas", "canvas_network_q_to_ask", "people_network1", "people_network2", "button_exit2"});
    // This grey is the untouched colour of the first location. Later locations start from black,
    // so the two states can be told apart.
    EXPECT_EQ(room.sphere(0), (engine::Color{0.8f, 0.8f, 0.8f, 1}));
    auto* narrator = room.d.get<engine::AudioSource>("admin_audio_source");
    room.d.run_for(1.1f);
    EXPECT_TRUE(narrator->is_playing()) << "the intro's narration 1 s after the lesson starts";
    room.next();
    expect_shown(room.d, {"canvas_network_q_to_ask", "nav_buttons_main"}, {"intro_scene"});
    room.next();
    expect_shown(room.d, {"canvas_network_tips"}, {"canvas_network_q_to_ask"});
    room.next();
    expect_shown(room.d, {"people_network1", "eye_contact_cube", "next_question"}, {"canvas_network_tips", "nav_buttons_main"});
    EXPECT_FALSE(narrator->is_playing());
    // 1.9 s and then 0.2 s bracket the 2 s wait before the first line.
    room.d.run_for(1.9f);
    EXPECT_EQ(room.lines_started("man1_MAIN"), 0);
    room.d.run_for(0.2f);
    EXPECT_EQ(room.lines_started("man1_MAIN"), 1) << "the first line 2 s after step 3";
    // Pressed without any waiting in between, so the lines after the first are still pending when
    // the fifth press reaches step 8. The count must then stay at 1, or a cancelled line would
    // speak over the plane.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(room.d.press("next_question"));
    expect_shown(room.d, {"eye_contact_plane"}, {"people_network1", "eye_contact_cube", "next_question"});
    room.d.run_for(1.1f);
    EXPECT_EQ(room.lines_started("man1_MAIN"), 1) << "step 8 stops the lines still waiting";
    room.next();
    expect_shown(room.d, {"q_a_canvas"}, {"eye_contact_plane"});
    // Opening the quiz must not recolour a sphere whose question has not been answered yet.
    EXPECT_EQ(room.sphere(3), (engine::Color{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(NetworkingLesson, ChangesLocationBehindTheFadeAndRestartsTheScore) {
    NetworkingRoom room("net_event");
    room.to_conversation();
    room.location(7);
    room.next();   // step 17: the fade
    // Reads the material anew at each call, because the fade changes it from frame to frame.
    const auto alpha = [&] { return room.d.get<engine::Renderer>("Sphere_fade")->material->color.a; };
    // The fade darkens evenly over 1 s, so half a second in the alpha is about 0.5.
    room.d.run_for(0.5f);
    EXPECT_GT(alpha(), 0.4f);
    EXPECT_LT(alpha(), 0.6f);
    const int counter = room.lesson->counter;
    // Calls the lesson directly instead of pressing a button, so it is the lesson itself that has
    // to hold the location back during the fade.
    room.lesson->next_sentence();
    room.lesson->next_sentence();
    EXPECT_FALSE(room.d.shown("people_network2")) << "Next during the fade changes nothing";
    // 0.5 + 0.45 = 0.95 s, just before the view is opaque; the 0.1 s that follows takes it to 1.05
    // s, just after.
    room.d.run_for(0.45f);
    EXPECT_LT(alpha(), 1.0f);
    EXPECT_FALSE(room.d.shown("people_network2"));
    room.d.run_for(0.1f);
    EXPECT_TRUE(room.d.shown("people_network2")) << "opaque after 1 s: the second location";
    // Only about 0.05 s of clearing has passed here. A lower alpha would mean that the user could
    // see the room change.
    EXPECT_GT(alpha(), 0.9f) << "the switch at the darkest point";
    EXPECT_GT(room.lesson->counter, 3);
    EXPECT_NE(counter, room.lesson->counter);
    expect_shown(room.d, {"next_question", "button_exit2"}, {"button_exit1", "finish_scene"});
    // This lesson has one museum model and moves it for each location, while the sales lesson
    // swaps whole rooms.
    const engine::Vec3 museum = room.d.rt().find("museum")->transform().position();
    EXPECT_FLOAT_EQ(museum.x, -9.98f);
    EXPECT_FLOAT_EQ(museum.z, 2.32f);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(room.sphere(i), (engine::Color{0, 0, 0, 1}));
    }
    // The switch is already about 0.05 s old, so this reaches roughly 1.95 s and the next 0.15 s
    // passes the 2 s mark.
    room.d.run_for(1.9f);
    EXPECT_EQ(room.lines_started("woman1_MAIN"), 0);
    room.d.run_for(0.15f);
    EXPECT_EQ(room.speaking("woman1_MAIN"), std::vector<std::string>{"networking/woman1/aud1"})
        << "the first line 2 s after the view turned opaque";
    EXPECT_FALSE(room.d.shown("Sphere_fade")) << "clear again 1 s after";

    // The first location scored 7, so a total carried over would show 11 here.
    room.location(4);
    EXPECT_EQ(room.d.text("result_num"), "4 / 7") << "the score restarts at each location";
    room.to_next_location();
    EXPECT_TRUE(room.d.shown("people_network3"));
    expect_shown(room.d, {"button_exit3"}, {"button_exit2"});
    const engine::Object& moved = *room.d.rt().find("museum");
    EXPECT_FLOAT_EQ(moved.transform().position().x, 3.318f);
    // The third location also turns the museum, on top of moving it.
    EXPECT_NEAR(moved.transform().euler_angles().y, 270.0f, 0.01f);
    EXPECT_EQ(room.sphere(0), (engine::Color{0, 0, 0, 1}));
    room.d.run_for(2.1f);
    EXPECT_EQ(room.speaking("woman2_MAIN"), std::vector<std::string>{"networking/woman2/aud1"});

    room.location(3);
    EXPECT_EQ(room.d.text("result_text"), "Distracted");
    room.next();
    // After the third result Next leads to the end panel rather than to another fade. 0.9 s and
    // then 0.2 s bracket its 1 s delay.
    room.d.run_for(0.9f);
    EXPECT_FALSE(room.d.shown("finish_complete_scene"));
    room.d.run_for(0.2f);
    EXPECT_TRUE(room.d.shown("finish_complete_scene")) << "the end panel 1 s after the third result";
    const int end = room.lesson->counter;
    // At the end a further Next still raises the counter by one but must leave the panels alone
    // and start no fade; the 2 s give a stray one time to show.
    room.lesson->next_sentence();
    room.d.run_for(2);
    expect_shown(room.d, {"finish_complete_scene"}, {"finish_scene", "q_a_canvas", "Sphere_fade"});
    EXPECT_EQ(room.lesson->counter, end + 1);
    EXPECT_TRUE(room.d.errors().empty());
}

// Goes through all three locations of the sales lesson, where each has its own room object and
// exactly that one is visible.
TEST(SalesNetworkingLesson, SwitchesRoomsAndTurnsNothing) {
    NetworkingRoom room("sales_networking");
    expect_shown(room.d, {"env_network1"}, {"env_network2", "env_network3"});
    room.to_conversation();
    room.location(7);
    room.to_next_location();
    expect_shown(room.d, {"env_network2", "people_network2"}, {"env_network1", "env_network3"});
    room.d.run_for(2.1f);
    // No right answer at all is the lowest possible score and still has to produce a rating and a
    // "0 / 7".
    room.location(0);
    EXPECT_EQ(room.d.text("result_text"), "Distracted");
    EXPECT_EQ(room.d.text("result_num"), "0 / 7");
    room.to_next_location();
    expect_shown(room.d, {"env_network3", "people_network3"}, {"env_network2"});
    EXPECT_NEAR(room.d.rt().find("env_network3")->transform().euler_angles().y, 0.0f, 0.01f);
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(NetworkingLesson, ThePlaneShowsTheEyeContactWithThePartnerOfTheConversation) {
    struct Case {
        float gaze_seconds;   // on the box, out of the 10 s of the conversation
        const char* score;
        const char* advice;
    };
    // The score is the share of the conversation spent looking at the box: 8 s of 10 s gives 8/10.
    // Each row falls into a different advice text.
    const Case cases[] = {
        {8, "8/10", "Good eye contact, showing that you are confident and attentive."},
        {5, "5/10", "Some eye contact, focus more on the persons eyes to keep them engaged."},
        {0, "0/10", "Lacking eye contact, try to focus more on the persons eyes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        NetworkingRoom room("net_event");
        room.to_conversation();
        room.d.run_frames(1);
        // The zero row never aims at the box, which covers a conversation without a single look.
        if (c.gaze_seconds > 0) {
            ASSERT_TRUE(room.d.gaze("eye_contact_box"));
            room.d.run_for(c.gaze_seconds);
            room.d.gaze_off();
        }
        // Fills the conversation up to 10 s whatever the gaze took, for example 5 s on the box and
        // 5 s off, so the score can be read straight from the row.
        room.d.run_for(10 - c.gaze_seconds);
        EXPECT_FALSE(room.d.shown("Text_eye_stats_score"));
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(room.d.press("next_question"));
        // The texts are read one frame after the press that closes the conversation.
        room.d.run_frames(1);
        expect_shown(room.d, {"eye_contact_plane", "Text_eye_stats_score"}, {"eye_contact_cube"});
        EXPECT_EQ(room.d.text("Text_eye_stats_score"), c.score);
        EXPECT_EQ(room.d.text("Text_eye_stats"), c.advice);
    }
}

TEST(NetworkingLesson, ThePartnersEyesTurnTowardsTheUser) {
    NetworkingRoom room("net_event");
    room.to_conversation();
    room.d.run_frames(2);
    engine::Object* man = room.d.rt().find("man1_MAIN");
    ASSERT_NE(man, nullptr);
    for (const char* path : {"Bip01/Bip01 Head/eye_left", "Bip01/Bip01 Head/eye_right"}) {
        SCOPED_TRACE(path);
        const engine::Transform& eye = man->child(path)->transform();
        // The eye models look along their own x axis.
        const engine::Vec3 to_user = (engine::Vec3{0, 0, 0} - eye.position()).normalized();
        // The user stands at the origin. Two unit vectors along the same line have a dot product
        // of 1 or -1, and the absolute value accepts an eye model whose x axis points either way.
        EXPECT_NEAR(std::abs(engine::dot(eye.right(), to_user)), 1, 1e-3);
    }
}

TEST(NetworkingLesson, RunsUnderTheEventAndLeadershipScenesButNotTheEnglishOne) {
    {
        // The block destroys this room before the second driver is created, so the two scenes do
        // not run side by side.
        NetworkingRoom room("lea_networking");
        EXPECT_NE(room.d.get<business::course_networking>("course_networking"), nullptr);
    }
    drive::Driver d;
    d.load("english_networking");
    // Uses a bare driver because NetworkingRoom expects an intro, and here none may appear. Three
    // seconds give a wrongly started lesson time to show one.
    d.run_for(3);
    EXPECT_EQ(d.get<business::networking_lesson>("course_networking"), nullptr);
    EXPECT_FALSE(d.shown("intro_scene"));
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
