// The custom audience questions in a practice room and in the client pavilion.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "course/aids/audience_questions.h"
#include "drive/driver.h"
#include "platform/audio.h"
#include "platform/audio_files.h"
#include "tests/platform/mp3_frames.h"

namespace {

namespace fs = std::filesystem;

fs::path folder(drive::Driver& d) { return d.data_folder() / "questions"; }

// Writes the bytes unchanged in binary mode. The folder is created first because an ofstream does
// not make directories, and the temporary stream closes at the end of the statement, so the file
// is complete on return.
void put(drive::Driver& d, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder(d));
    std::ofstream(folder(d) / name, std::ios::binary) << bytes;
}

void put_questions(drive::Driver& d, std::initializer_list<int> numbers) {
    for (int n : numbers) put(d, "custom_q" + std::to_string(n) + ".mp3", mp3_test::silent_seconds(1));
}

// The questions heard: when each began and which clip it was.
struct Heard {
    float at;
    std::string clip;
};

// Runs the scene frame by frame and notes each clip as it begins. Frames run through d directly
// skip step(), so a clip that starts and ends within them is not recorded.
struct Questions {
    drive::Driver d;
    std::vector<Heard> heard;
    bool was_playing = false;

    engine::AudioSource& source() { return *d.rt().find("audience_q_source")->get<engine::AudioSource>(); }
    float now() { return d.rt().time().time; }
    void step() {
        d.run_frames(1);
        const bool playing = source().is_playing();
        // Only the change from silent to playing counts, so a clip lasting many frames gives one
        // entry. Two clips with no silent frame between them would give one entry too.
        if (playing && !was_playing) heard.push_back({now(), source().clip()->name()});
        was_playing = playing;
    }
    void run_for(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 64); ++i) step();
    }
    // Waits for the Next button and presses it; returns how long after the previous press it came.
    float next() {
        // Gives up after 20 seconds of frames, so a button that does not appear ends the wait
        // instead of hanging the test.
        for (int i = 0; i < 64 * 20 && !d.shown("next_question_btn"); ++i) step();
        EXPECT_TRUE(d.press("next_question_btn"));
        const float since = now() - pressed_at;
        pressed_at = now();
        return since;
    }
    // Time of the last press made by next(). A test that checks the first interval sets it to the
    // start time, or that interval would count from 0.
    float pressed_at = 0;
    std::vector<std::string> clips() const {
        std::vector<std::string> out;
        for (const Heard& h : heard) out.push_back(h.clip);
        return out;
    }
};

std::vector<std::string> named(std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back("custom_q" + std::to_string(n));
    return out;
}

struct RoomQuestions : Questions {
    void open() {
        d.load("presentation_conf");
        d.run_frames(2);
    }
    // Starts, and presses Next until the run ends or `presses` were made.
    void run(int presses) {
        const float start = now();
        EXPECT_TRUE(d.press("start_aud_questions"));
        run_for(2.5f);
        first_after = heard.empty() ? -1 : heard.front().at - start;
        // The end panel stops the loop early: with three clips and a limit of 10, two presses ask
        // the other clips and the third ends the run.
        for (int i = 0; i < presses && !d.shown("aud_q_complete"); ++i) {
            next();
            run_for(2.5f);
        }
    }
    float first_after = -1;
};

TEST(AudienceQuestions, TenFilesAskSevenAndTheEighthPressEnds) {
    RoomQuestions q;
    put_questions(q.d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    q.open();
    const float start = q.now();
    ASSERT_TRUE(q.d.press("start_aud_questions"));
    q.pressed_at = start;
    q.run_for(2.5f);
    ASSERT_EQ(q.heard.size(), 1u);
    EXPECT_NEAR(q.heard[0].at - start, 2.0f, 0.2f) << "loading takes a frame a file";
    EXPECT_FALSE(q.d.shown("questions_panel"));
    // The start asks question 1 and these six presses ask 2 to 7. The press after the loop is the
    // seventh of Next and the eighth in all.
    for (int press = 1; press <= 6; ++press) {
        SCOPED_TRACE(press);
        EXPECT_NEAR(q.next(), 6.0f, 0.15f) << "Next comes back 6 s after each question is asked";
        // next() has already moved pressed_at to the new press, so 6 seconds are taken off to
        // reach the previous one. With presses at 0 and 6, the question is expected at 6 - 6 + 2 =
        // 2.
        EXPECT_NEAR(q.heard.back().at, q.pressed_at - 6.0f + 2.0f, 0.15f);
        EXPECT_FALSE(q.d.shown("next_question_btn"));
        q.run_for(2.5f);
    }
    EXPECT_FALSE(q.d.shown("aud_q_complete"));
    q.next();
    q.run_for(3);
    EXPECT_TRUE(q.d.shown("aud_q_complete"));
    EXPECT_FALSE(q.d.shown("next_question_btn"));
    EXPECT_EQ(q.clips(), named({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(q.d.get<aids::audience_questions>("audience_questions")->questions_array_custom.size(), 7u)
        << "clips 8 to 10 are never loaded";

    // A press after the end changes nothing.
    q.d.get<aids::audience_questions>("audience_questions")->next_q();
    q.run_for(8);
    EXPECT_EQ(q.heard.size(), 7u);
    EXPECT_TRUE(q.d.shown("aud_q_complete"));
    EXPECT_TRUE(q.d.errors().empty());
}

TEST(AudienceQuestions, FolderContents) {
    std::mt19937 gen(3);
    std::string noise(20000, '\0');
    for (char& c : noise) c = static_cast<char>(gen() & 0xff);
    // An MPEG audio frame starts with the byte 0xff and an ID3 tag with the letter I, so this byte
    // rules out both at the start of the file.
    noise[0] = 'n';
    struct Case {
        const char* name;
        std::function<void(drive::Driver&)> fill;
        std::vector<std::string> heard;
        const char* warns;
    };
    // Files are asked by number, not in the order of their names, where custom_q10 would come
    // before custom_q2. Missing numbers and unreadable files are passed over.
    const Case cases[] = {
        {"gaps in the numbers", [](drive::Driver& d) { put_questions(d, {10, 3, 1, 2}); }, named({1, 2, 3, 10}), nullptr},
        {"a WAV and noise named .mp3",
         [&](drive::Driver& d) {
             put_questions(d, {1, 4});
             ASSERT_TRUE(engine::write_wav(folder(d) / "custom_q2.mp3", *engine::AudioClip::create("w", 8000, 1, 8000)));
             put(d, "custom_q3.mp3", noise);
         },
         named({1, 4}), "custom_q2.mp3: is not an MPEG audio file"},
        {"three good clips", [](drive::Driver& d) { put_questions(d, {1, 2, 3}); }, named({1, 2, 3}), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomQuestions q;
        c.fill(q.d);
        q.open();
        q.run(10);
        EXPECT_EQ(q.clips(), c.heard);
        EXPECT_TRUE(q.d.shown("aud_q_complete")) << "the press after the last clip ends the run";
        if (c.warns) {
            EXPECT_TRUE(q.d.log().contains(c.warns));
        }
        EXPECT_TRUE(q.d.errors().empty());
    }
}

TEST(AudienceQuestions, NoQuestionsShowsTheNotice) {
    for (const bool empty_folder : {false, true}) {
        SCOPED_TRACE(empty_folder);
        RoomQuestions q;
        if (empty_folder) fs::create_directories(folder(q.d));
        q.open();
        ASSERT_TRUE(q.d.press("start_aud_questions"));
        q.run_for(3);
        EXPECT_EQ(q.d.text("custom_q_panel_text"),
                  "You have not added any custom questions. See our App Guide for more info.");
        EXPECT_TRUE(q.heard.empty());
    }
}

TEST(AudienceQuestions, ASecondStartWhileLoadingIsIgnored) {
    RoomQuestions q;
    put_questions(q.d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    q.open();
    ASSERT_TRUE(q.d.press("start_aud_questions"));
    q.step();
    // One frame after the first start the files are still loading at one a frame. A second run
    // would show up as extra clips in the array or a higher questionNum.
    ASSERT_TRUE(q.d.press("start_aud_questions"));
    q.run_for(4);
    EXPECT_EQ(q.clips(), named({1}));
    EXPECT_EQ(q.d.get<aids::audience_questions>("audience_questions")->questions_array_custom.size(), 7u);
    EXPECT_EQ(q.d.get<aids::audience_questions>("audience_questions")->questionNum, 1);
}

// ---- The pavilion ----

TEST(PavilionQuestions, TenFilesAskTenAndTheEleventhPressEnds) {
    Questions q;
    put_questions(q.d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    q.d.load("qnt_pavilion");
    EXPECT_FALSE(q.d.shown("show_q_button"));
    ASSERT_TRUE(q.d.run_until([&] { return q.d.shown("show_q_button"); }, 1));
    EXPECT_EQ(q.d.log().count("Custom questions enabled"), 1u) << "shown after the first clip";
    // The button came after the first clip; this second lets the other nine load.
    q.run_for(1);
    const float start = q.now();
    ASSERT_TRUE(q.d.press("show_q_button"));
    q.pressed_at = start;
    EXPECT_FALSE(q.d.shown("show_q_button"));
    q.run_for(2);
    ASSERT_EQ(q.heard.size(), 1u);
    EXPECT_NEAR(q.heard[0].at - start, 1.5f, 0.05f);
    // Unlike the room's loop, this one runs on after next(), so heard.back() is the question that
    // the new press asked, 1.5 seconds later.
    for (int press = 1; press <= 9; ++press) {
        SCOPED_TRACE(press);
        EXPECT_NEAR(q.next(), 5.0f, 0.05f);
        q.run_for(2);
        EXPECT_NEAR(q.heard.back().at - q.pressed_at, 1.5f, 0.05f);
    }
    EXPECT_FALSE(q.d.shown("aud_q_complete"));
    q.next();
    q.run_for(2);
    EXPECT_TRUE(q.d.shown("aud_q_complete"));
    EXPECT_EQ(q.clips(), named({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(q.d.log().count("Custom questions enabled"), 10u);
    EXPECT_TRUE(q.d.errors().empty());
}

TEST(PavilionQuestions, NoLoadableQuestionsNeverOffersTheButton) {
    // Covers a missing folder and a file with the right name whose content cannot be decoded;
    // neither leaves a clip to offer.
    for (const bool with_bad_file : {false, true}) {
        SCOPED_TRACE(with_bad_file);
        Questions q;
        if (with_bad_file) put(q.d, "custom_q1.mp3", "not audio");
        q.d.load("qnt_pavilion");
        q.run_for(2);
        EXPECT_FALSE(q.d.shown("show_q_button"));
        EXPECT_FALSE(q.d.log().contains("Custom questions enabled"));
    }
}

}  // namespace
