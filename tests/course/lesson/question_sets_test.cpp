// The question sets of the media lessons on a small room: five sets of ten named clips, a voice,
// the Next button and the set panel's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "course/lesson/question_sets.h"
#include "drive/driver.h"
#include "platform/audio.h"
#include "tests/platform/mp3_frames.h"

namespace {

namespace fs = std::filesystem;
using lesson::QuestionSetPlayer;

// The component that owns the player. Its Next callback only counts, which shows whether a choice
// moved the lesson on and how often. The button and text references are filled in by Room.
class QuestionRoom : public engine::Component {
public:
    engine::Ref<engine::Object> next_question_btn;
    engine::Ref<engine::Text> custom_q_panel_text;
    int nexts = 0;
    QuestionSetPlayer questions{*this, next_question_btn, custom_q_panel_text, [this] { ++nexts; }};
};

// Runs the player and notes when each clip begins to sound. The player is given pointers to
// members of this struct, so a Room must stay where it was built.
struct Room {
    drive::Driver d;
    std::array<std::array<engine::ClipPtr, 10>, 5> sets;
    engine::ClipPtr intro = engine::AudioClip::create("intro", 3 * 8000, 1, 8000);
    engine::AudioSource* source = nullptr;
    engine::AudioLipSync* lip_sync = nullptr;
    QuestionRoom* room = nullptr;
    struct Heard {
        float at;
        std::string clip;
    };
    // Filled by step alone. Frames run straight through the driver, as run_until does, are not
    // watched, so a clip that starts and ends within them is not recorded.
    std::vector<Heard> heard;
    // What sounded in the frame before. A clip is recorded when it differs from this, and silence
    // resets it, so the same clip played again after a pause is recorded again.
    engine::ClipPtr playing_clip;

    // The voice is a plain source, or a lip-synced avatar that first speaks `intro_clip`.
    explicit Room(bool studio = false, bool with_intro = true) {
        // Names such as "set2_7" tell the set and the place in it; each clip lasts one second.
        for (std::size_t k = 0; k < sets.size(); ++k)
            for (std::size_t i = 0; i < 10; ++i)
                sets[k][i] = engine::AudioClip::create("set" + std::to_string(k) + "_" + std::to_string(i), 8000, 1, 8000);
        room = &d.load_fixture<QuestionRoom>("room", [&](QuestionRoom& r) {
            engine::Object& next = d.rt().create("next_question_btn");
            next.add<engine::Button>();
            r.next_question_btn = next;
            r.custom_q_panel_text = d.rt().create("custom_q_panel_text").add<engine::Text>();
            engine::Object& voice = d.rt().create("voice");
            source = &voice.add<engine::AudioSource>();
            if (studio) {
                lip_sync = &voice.add<engine::AudioLipSync>();
                r.questions.voice = lesson::QuestionVoice(engine::Ref<engine::AudioLipSync>(lip_sync));
                // The player takes a pointer to a clip handle. The case without an intro points to
                // a handle that is empty, not to nothing.
                r.questions.intro_clip = with_intro ? &intro : &missing;
            } else {
                r.questions.voice = lesson::QuestionVoice(engine::Ref<engine::AudioSource>(source));
            }
            for (std::size_t k = 0; k < sets.size(); ++k) r.questions.sets[k] = sets[k];
        });
        d.run_frames(1);
    }
    QuestionSetPlayer& q() { return room->questions; }
    float now() const { return d.rt().time().time; }
    // Looks at the source after the frame has run, so a recorded time is exact to one frame.
    void step() {
        d.run_frames(1);
        const engine::ClipPtr now_playing = source->is_playing() ? source->clip() : nullptr;
        if (now_playing && now_playing != playing_clip) heard.push_back({now(), now_playing->name()});
        playing_clip = now_playing;
    }
    void run_for(float seconds) {
        // The added half rounds to the nearest whole frame instead of cutting off: 2.5 s is 160
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 64 + 0.5f); ++i) step();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Heard& h : heard) out.push_back(h.clip);
        return out;
    }
    engine::ClipPtr missing;
};

fs::path folder(drive::Driver& d) { return d.data_folder() / "questions"; }

void put(drive::Driver& d, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder(d));
    std::ofstream(folder(d) / name, std::ios::binary) << bytes;
}

// Where each clip of `before` went: true when the moves make one cycle through every index.
bool one_cycle(const std::vector<engine::ClipPtr>& before, const std::vector<engine::ClipPtr>& after) {
    // Follows where each clip went, starting at index 0, until the walk comes back there. From a,
    // b, c to b, c, a the walk is 0, 2, 1, 0 with length 3, one full cycle. From a, b, c to b, a,
    // c it returns after two moves, so the result is false. A full cycle also means that no clip
    // kept its place.
    if (before.size() != after.size()) return false;
    std::map<const engine::AudioClip*, std::size_t> at;
    for (std::size_t i = 0; i < after.size(); ++i) at[after[i].get()] = i;
    // A clip that occurs twice leaves fewer entries than there are slots.
    if (at.size() != after.size()) return false;
    std::size_t i = 0, length = 0;
    do {
        const auto found = at.find(before[i].get());
        if (found == at.end()) return false;
        i = found->second;
        // Counting the moves also bounds the loop, should a walk never come back to index 0.
        ++length;
    } while (i != 0 && length <= before.size());
    return length == before.size();
}

TEST(QuestionSets, EachBuiltInSetComesInOneCycleAndItsFirstQuestionAfterTwoSeconds) {
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        Room r;
        const float chosen_at = r.now();
        r.q().choose_set(k);
        EXPECT_EQ(r.room->nexts, 1) << "the set button also performs the lesson's Next";
        const std::vector<engine::ClipPtr> set(r.sets[static_cast<std::size_t>(k)].begin(),
                                               r.sets[static_cast<std::size_t>(k)].end());
        // Compares with the set in its original order, so it checks both that the clips are the
        // right ones and that they were shuffled.
        EXPECT_TRUE(one_cycle(set, r.q().question_array));
        r.step();
        EXPECT_FALSE(r.d.shown("next_question_btn")) << "hidden from the start of the questions";
        r.run_for(2.5f);
        ASSERT_EQ(r.heard.size(), 1u);
        EXPECT_EQ(r.heard[0].clip, r.q().question_array[0]->name());
        EXPECT_NEAR(r.heard[0].at - chosen_at, 2.0f, 3.0f / 64 + 1e-4f) << "a frame, 2 s, a frame";
        // The number has already moved on to the next question while the first one is being heard.
        EXPECT_EQ(r.q().questionNum, 1);
        r.run_for(4);
        EXPECT_TRUE(r.d.shown("next_question_btn"));
    }
}

TEST(QuestionSets, AnotherNumberKeepsTheClipsAndShufflesThem) {
    Room r;
    r.q().choose_set(3);
    r.run_for(3);
    const std::vector<engine::ClipPtr> before = r.q().question_array;
    // The sets are numbered 0 to 4, so 7 names none. The clips of set 3 stay and are shuffled
    // again from their present order, which is why that order was saved just before.
    r.q().choose_set(7);
    EXPECT_TRUE(one_cycle(before, r.q().question_array));
    r.run_for(3);
    EXPECT_EQ(r.q().questionNum, 2) << "choosing again does not start the count again";
    // The second start asks the question at index 1 of the new order, because the count goes on
    // from the first start.
    EXPECT_EQ(r.heard.back().clip, r.q().question_array[1]->name());
}

TEST(QuestionSets, SeedsGiveOrdersOfTheirOwn) {
    std::set<std::vector<std::string>> orders;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        Room r;
        // Seeded after the room is built and before the choice, so the shuffle draws from this
        // seed. Each room starts from the same clip order, and three different results can come
        // only from the seeds.
        r.d.rt().random().seed(seed);
        r.q().choose_set(0);
        std::vector<std::string> order;
        for (const auto& c : r.q().question_array) order.push_back(c->name());
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 3u);
}

TEST(QuestionSets, NoCustomQuestionsOnlyShowTheMessage) {
    // A folder that does not exist and one without files must come to the same result.
    for (const bool empty_folder : {false, true}) {
        SCOPED_TRACE(empty_folder);
        Room r;
        if (empty_folder) fs::create_directories(folder(r.d));
        r.q().custom_q();
        r.run_for(3);
        EXPECT_EQ(r.d.text("custom_q_panel_text"), QuestionSetPlayer::no_questions_text);
        EXPECT_EQ(r.room->nexts, 0);
        EXPECT_TRUE(r.d.shown("next_question_btn"));
        EXPECT_TRUE(r.heard.empty());
        // The failed choice has ended, so the user is free to choose again.
        EXPECT_FALSE(r.q().choosing());
    }
}

TEST(QuestionSets, CustomFilesLoadInListingOrderAndAnUndecodableOneIsSkipped) {
    Room r;
    put(r.d, "custom_q10.mp3", mp3_test::silent_seconds(1));
    put(r.d, "custom_q2.mp3", mp3_test::silent_seconds(1));
    put(r.d, "custom_q3.mp3", "this is not audio at all, only words");
    r.q().custom_q();
    ASSERT_EQ(r.q().get_audio_from_folder.size(), 3u);
    // The listing goes by number: q2, q3, q10. Sorting the names as text would put q10 first and
    // q3 last, and the files are written in yet another order.
    EXPECT_EQ(fs::path(r.q().get_audio_from_folder[1]).filename(), "custom_q3.mp3");
    // Loading takes some frames; the Next comes once it is done, so this is the moment from which
    // the questions are timed.
    ASSERT_TRUE(r.d.run_until([&] { return r.room->nexts == 1; }, 1));
    const float started = r.now();
    EXPECT_TRUE(r.d.log().contains("custom_q3.mp3"));
    // Three files were listed but one could not be decoded, so the later questions close up and
    // leave no gap.
    ASSERT_EQ(r.q().question_array.size(), 2u);
    EXPECT_EQ(r.q().questions_array_custom.size(), 2u);
    r.run_for(2.5f);
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        EXPECT_FALSE(r.d.shown("next_question_btn"));
        ASSERT_TRUE(r.d.run_until([&] { return r.d.shown("next_question_btn"); }, 5));
        // Each question holds the button back for 6 s, and the next is asked as soon as it shows,
        // so it returns at 6 s and at 12 s.
        EXPECT_NEAR(r.now() - started, 6.0f * static_cast<float>(step + 1), 1.5f / 64);
        r.q().ask_next();
        r.run_for(2.5f);
    }
    EXPECT_EQ(r.names(), (std::vector<std::string>{"custom_q2", "custom_q10"})) << "the third question is silent";
    // Two clips are used up. Asking a third time plays nothing and leaves the number where it is.
    EXPECT_EQ(r.q().questionNum, 2);
    EXPECT_TRUE(r.d.errors().empty());
}

TEST(QuestionSets, ABuiltInSetAfterTwelveCustomClipsFillsTenSlots) {
    Room r;
    for (int n = 1; n <= 12; ++n) put(r.d, "custom_q" + std::to_string(n) + ".mp3", mp3_test::silent_seconds(0.5));
    r.q().custom_q();
    ASSERT_TRUE(r.d.run_until([&] { return r.room->nexts == 1; }, 2));
    EXPECT_EQ(r.q().question_array.size(), 12u);
    r.q().choose_set(2);
    const std::vector<engine::ClipPtr> set(r.sets[2].begin(), r.sets[2].end());
    // Also checks the size: one_cycle fails at once if any of the twelve custom slots were left
    // behind the ten of the set.
    EXPECT_TRUE(one_cycle(set, r.q().question_array));
    EXPECT_EQ(r.q().questions_array_custom.size(), 12u) << "the custom list is never cleared";
}

TEST(QuestionSets, ASecondChoiceWhileTheFirstStartsIsIgnored) {
    struct Case {
        const char* name;
        bool studio;
        std::function<void(Room&)> first, second;
    };
    // The first choice is still under way in two manners here: while files load, or while the
    // avatar speaks its intro. Each is met by a second choice of either sort.
    const Case cases[] = {
        {"custom twice while loading", false, [](Room& r) { r.q().custom_q(); }, [](Room& r) { r.q().custom_q(); }},
        {"a set while custom loads", false, [](Room& r) { r.q().custom_q(); }, [](Room& r) { r.q().choose_set(1); }},
        {"a set during the intro", true, [](Room& r) { r.q().choose_set(0); }, [](Room& r) { r.q().choose_set(1); }},
        {"custom during the intro", true, [](Room& r) { r.q().choose_set(0); }, [](Room& r) { r.q().custom_q(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room r(c.studio);
        for (int n = 1; n <= 3; ++n) put(r.d, "custom_q" + std::to_string(n) + ".mp3", mp3_test::silent_seconds(0.5));
        c.first(r);
        // One frame in between puts the second choice inside the first one's start, not in the
        // same frame.
        r.step();
        c.second(r);
        // Outlasts the 3 s intro and the 2 s before a question, so a second routine would have had
        // time to raise the number to 2.
        r.run_for(8);
        EXPECT_EQ(r.room->nexts, 1);
        EXPECT_EQ(r.q().questionNum, 1) << "one question routine ran";
        // Loading the three files twice would give six clips. The cases that begin with a set load
        // none, hence the upper bound.
        EXPECT_LE(r.q().questions_array_custom.size(), 3u);
        EXPECT_FALSE(r.q().choosing());
    }
}

TEST(QuestionSets, TheStudioAvatarSpeaksItsIntroFirst) {
    Room r(true);
    r.q().choose_set(2);
    r.run_for(1);
    // One second in, the intro of 3 s is still being spoken.
    EXPECT_TRUE(r.d.shown("next_question_btn")) << "Next waits for the intro";
    ASSERT_TRUE(r.d.run_until([&] { return !r.lip_sync->is_talking(); }, 4));
    const float intro_ended = r.now();
    r.run_for(2.5f);
    ASSERT_EQ(r.names().size(), 2u);
    EXPECT_EQ(r.names()[0], "intro");
    // The two seconds run from the end of the intro, not from the choice.
    EXPECT_NEAR(r.heard[1].at - intro_ended, 2.0f, 2.0f / 64 + 1e-4f);
    EXPECT_EQ(r.heard[1].clip, r.q().question_array[0]->name());
}

TEST(QuestionSets, WithoutAnIntroClipTheQuestionsStartInTheFrameAfterThePlay) {
    Room r(true, false);
    const float chosen_at = r.now();
    r.q().choose_set(4);
    // The empty intro still costs a frame: the button is visible after this one and hidden after
    // the next.
    r.step();
    EXPECT_TRUE(r.d.shown("next_question_btn"));
    r.step();
    EXPECT_FALSE(r.d.shown("next_question_btn"));
    r.run_for(2.5f);
    ASSERT_EQ(r.heard.size(), 1u);
    // Three frames on top of the 2 s give 2.047 s. The tolerance is far below one frame, so a
    // single frame more or less fails.
    EXPECT_NEAR(r.heard[0].at - chosen_at, 2.0f + 3.0f / 64, 1e-3f);
}

}  // namespace
