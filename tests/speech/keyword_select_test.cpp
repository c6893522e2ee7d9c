// The keyword picker: three slots filled and emptied by the word buttons, custom words, and the
// choice stored as `keywords_pos`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speech/keyword_select.h"
#include "speech_room.h"

namespace {

using speech_test::SpeechRoom;
using Slots = std::vector<std::string>;

constexpr engine::Color selected = {0.18f, 0.545f, 0.341f, 0.85f};
constexpr engine::Color unselected = {0, 0, 0, 0.85f};

// A room with the picker already open. Its helpers go through the same buttons a user presses, so
// a hidden or disabled button fails the test.
struct PickerRoom : SpeechRoom {
    PickerRoom() {
        d.run_frames(1);   // the room has begun, as it has before a user can press anything
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function in a way
        // that a constructor does not allow.
        EXPECT_TRUE(d.press("pick_keywords_button"));
    }
    speech::keyword_select& picker() { return *d.get<speech::keyword_select>("keyword_select"); }
    // Copies the three slots into a vector, so that they compare directly with a list of expected
    // words.
    Slots slots() { return {picker().keywords_pos.begin(), picker().keywords_pos.end()}; }
    // Presses word keys by number in the given order, which decides the slots they fill. The first
    // refused press ends the helper, and the remaining keys are not pressed.
    void press_keys(std::initializer_list<int> keys) {
        for (int k : keys) ASSERT_TRUE(d.press("key" + std::to_string(k))) << k;
    }
    engine::Button& key(int n) { return *d.get<engine::Button>("key" + std::to_string(n)); }
    // Opens the keyboard, types and confirms, in that order; confirming is what moves the word
    // into a slot and onto a custom key.
    void add_custom(const std::string& word) {
        ASSERT_TRUE(d.press("add_custom_word"));
        ASSERT_TRUE(d.type("keyboard_input_key", word));
        ASSERT_TRUE(d.press("get_custom_word_keyboard"));
    }
};

// The after-speech count reads the store when the speech stops, so a choice must outlive the
// room's first frames and only an earlier visit's choice may go.
TEST(KeywordSelect, TheRoomForgetsAnEarlierChoiceAsItBeginsAndKeepsTheOneSavedInTheVisit) {
    // The driver is built by hand so that the earlier choice is in the settings before the room
    // loads.
    drive::Driver d({.registry = &speech_test::speech_rooms()});
    d.settings().set_string_array("keywords_pos", {"sale", "help", "value"});
    d.load("speech_room");
    d.run_frames(1);
    EXPECT_FALSE(d.settings().has("keywords_pos"));

    ASSERT_TRUE(d.press("pick_keywords_button"));
    for (const char* key : {"key15", "key13", "key2"}) ASSERT_TRUE(d.press(key)) << key;
    ASSERT_TRUE(d.press("save_and_close_button"));
    // Two more seconds pass before the choice is read, so that a late clearing of the store would
    // be caught.
    d.run_for(2.0f);
    EXPECT_EQ(d.settings().get_string_array("keywords_pos", 3), (Slots{"crisis", "savings", "efficient"}));

    // Loading the room again with the same settings counts as a new visit, so the choice just
    // saved is now the earlier one and must go.
    d.load("speech_room");
    d.run_frames(1);
    EXPECT_FALSE(d.settings().has("keywords_pos"));
}

TEST(KeywordSelect, OpeningThePickerStoresThreeEmptySlots) {
    PickerRoom room;
    EXPECT_TRUE(room.d.shown("keyword_canvas"));
    EXPECT_FALSE(room.d.shown("pick_keywords_button"));
    EXPECT_FALSE(room.d.shown("speech_analysis_intro_text"));
    EXPECT_EQ(room.d.settings().get_string_array("keywords_pos", 3), (Slots{"", "", ""}));
    // Three empty words read back would not by themselves show that anything was written; this
    // settles that the key is there.
    EXPECT_TRUE(room.d.settings().has("keywords_pos"));
}

TEST(KeywordSelect, PressesFillAndCloseUpTheSlots) {
    struct Case {
        const char* what;
        std::initializer_list<int> presses;
        Slots slots;
        bool save_shown;
    };
    // Take the presses 0, 1, 10, 1, 3. The first three give help, sale, value; the second press of
    // 1 takes out sale and moves value from the third slot to the second; key 3 then puts free in
    // the third. The save button shows just in the cases that end with all three slots filled.
    const Case cases[] = {
        {"three picked", {0, 1, 10}, {"help", "sale", "value"}, true},
        {"middle deselected", {0, 1, 10, 1}, {"help", "value", ""}, false},
        {"next pick goes to the free slot", {0, 1, 10, 1, 3}, {"help", "value", "free"}, true},
        {"first deselected moves the others up", {0, 1, 10, 0}, {"sale", "value", ""}, false},
        {"a fourth word is refused", {0, 1, 10, 7}, {"help", "sale", "value"}, true},
        {"a word with a space", {7}, {"cost saving", "", ""}, false},
    };
    for (const Case& c : cases) {
        // A new room for each case, so that no slot stays filled from the case before.
        PickerRoom room;
        room.press_keys(c.presses);
        EXPECT_EQ(room.slots(), c.slots) << c.what;
        EXPECT_EQ(room.d.shown("save_and_close_button"), c.save_shown) << c.what;
    }
}

TEST(KeywordSelect, ButtonsShowWhetherTheirWordIsChosen) {
    PickerRoom room;
    room.press_keys({4, 5});
    EXPECT_EQ(room.key(4).colors.normal, selected);
    // A second press on the same key deselects it; key 5 must keep its own colour through this.
    room.press_keys({4});
    EXPECT_EQ(room.key(4).colors.normal, unselected);
    EXPECT_EQ(room.key(5).colors.normal, selected);
    EXPECT_EQ(room.key(4).colors.highlighted, (engine::Color{0.2313726f, 0.4745098f, 0.8078431f, 0.8509804f}));
}

TEST(KeywordSelect, SavingStoresTheChoiceAndClosesThePicker) {
    PickerRoom room;
    // The keys are pressed out of numeric order, which shows that the slots follow the order of
    // the presses and not the key numbers.
    room.press_keys({15, 13, 2});
    ASSERT_TRUE(room.d.press("save_and_close_button"));
    EXPECT_EQ(room.d.settings().get_string_array("keywords_pos", 3), (Slots{"crisis", "savings", "efficient"}));
    EXPECT_TRUE(room.d.shown("speech_analysis_intro_text"));
    EXPECT_FALSE(room.d.shown("keyword_canvas"));
    // The log counts the slots from 1, so "Keyword 1" is the first element of the array.
    EXPECT_TRUE(room.d.log().contains("Keyword 1: crisis"));
    EXPECT_TRUE(room.d.log().contains("Keyword 3: efficient"));
}

TEST(KeywordSelect, ACustomWordIsStoredInLowerCaseAndShownAsTyped) {
    PickerRoom room;
    // Key 16 takes the first custom word and accepts no clicks until it has one.
    EXPECT_FALSE(room.key(16).accepts_clicks());
    room.add_custom("Pitch");
    EXPECT_TRUE(room.d.shown("keyword_canvas"));
    EXPECT_FALSE(room.d.shown("custom_keyboard_key"));
    EXPECT_EQ(room.slots(), (Slots{"pitch", "", ""}));
    EXPECT_EQ(room.d.text("key16_text"), "Pitch");
    EXPECT_TRUE(room.key(16).accepts_clicks());
    // The input is emptied after the confirm, so the next custom word does not start with the
    // letters of this one.
    EXPECT_EQ(room.picker().keyboard_input_key->text(), "");
    // Its button now deselects it by its label.
    room.press_keys({16});
    // The label reads "Pitch" and the slot holds "pitch", so the deselection has to match them in
    // spite of the capital.
    EXPECT_EQ(room.slots(), (Slots{"", "", ""}));
}

TEST(KeywordSelect, AfterThreeCustomWordsNoMoreCanBeAdded) {
    PickerRoom room;
    room.add_custom("Alpha");
    room.add_custom("Beta");
    room.add_custom("Gamma");
    EXPECT_EQ(room.slots(), (Slots{"alpha", "beta", "gamma"}));
    EXPECT_FALSE(room.d.press("add_custom_word"));
    // The keyboard's confirm key still works, but adds nothing past the third word.
    room.picker().custom_word_phrase();
    ASSERT_TRUE(room.d.type("keyboard_input_key", "Delta"));
    EXPECT_TRUE(room.d.press("get_custom_word_keyboard"));
    // The count stays at 3, one for each custom word added, and the refused fourth word raises no
    // error either.
    EXPECT_EQ(room.picker().custom_key_count, 3);
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(KeywordSelect, AnEmptyCustomWordDoesNothing) {
    PickerRoom room;
    ASSERT_TRUE(room.d.press("add_custom_word"));
    EXPECT_TRUE(room.d.press("get_custom_word_keyboard"));
    // The keyboard stays open after an empty confirm, so the user can still type a word.
    EXPECT_TRUE(room.d.shown("custom_keyboard_key"));
    EXPECT_EQ(room.picker().custom_key_count, 0);
}

}  // namespace
