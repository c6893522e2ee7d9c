/*
 * Each word button toggles its word in keywords_pos, and those three slots reach the settings only
 * through save_and_close(). key_pos_counter is both the number of filled slots and the index of
 * the next free one, which holds because close_up_slots() closes the gap after a removal. A typed
 * word is first put into keywords_array and then selected through the same path as a built-in one.
 */
#include "speech/keyword_select.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "platform/scene.h"
#include "platform/settings.h"

namespace speech {
namespace {

constexpr engine::Color unselected_colour = {0, 0, 0, 0.85f};
constexpr engine::Color selected_colour = {0.18f, 0.545f, 0.341f, 0.85f};
constexpr engine::Color highlighted_colour = {0.2313726f, 0.4745098f, 0.8078431f, 0.8509804f};

std::string lower(std::string s) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::string keyword_button_name(int n) { return "key" + std::to_string(n); }
std::string keyword_label_name(int n) { return "key" + std::to_string(n) + "_text"; }

// Throws instead of returning null, so callers can use the reference at once.
engine::Object& keyword_select::word_button(int n) const {
    engine::Object* button = keyword_canvas->child(keyword_button_name(n));
    if (!button) throw std::runtime_error("the keyword picker has no button " + keyword_button_name(n));
    return *button;
}

namespace {

engine::Text& word_label_of(engine::Object& button, int n) {
    engine::Object* label = button.child(keyword_label_name(n));
    engine::Text* text = label ? label->get<engine::Text>() : nullptr;
    if (!text) throw std::runtime_error("the keyword picker has no label " + keyword_label_name(n));
    return *text;
}

}  // namespace

engine::Text& keyword_select::word_label(int n) const { return word_label_of(word_button(n), n); }

void keyword_select::store(const std::array<std::string, num_keywords>& words) {
    settings().set_string_array(keywords_setting, std::vector<std::string>(words.begin(), words.end()));
}

// Overwrites the stored choice with three empty words, so leaving the picker without saving leaves
// none stored. keywords_pos is not touched.
void keyword_select::user_pick_keywords() {
    keyword_canvas->set_active(true);
    pick_keywords_button->set_active(false);
    speech_analysis_intro_text->set_active(false);
    store(keywords_array_empty);
}

// Moves later words forward so that the free slots are at the end: "", "sale", "free" becomes
// "sale", "free", "". A cleared third slot needs no move.
void keyword_select::close_up_slots() {
    if (keywords_pos[0].empty()) {
        keywords_pos[0] = keywords_pos[1];
        keywords_pos[1] = keywords_pos[2];
        keywords_pos[2].clear();
    } else if (keywords_pos[1].empty()) {
        keywords_pos[1] = keywords_pos[2];
        keywords_pos[2].clear();
    }
}

void keyword_select::keyword_pos_user_select(int n) {
    if (n < 0 || n >= static_cast<int>(keywords_array.size())) {
        log().error("No keyword button " + std::to_string(n));
        return;
    }
    auto& button = *word_button(n).get<engine::Button>();
    engine::ColorBlock colours = button.colors;
    // The slots hold lower-case words, so the label is lowered before it is compared with them.
    const std::string label = lower(word_label(n).text());

    bool matched = false;
    for (std::size_t j = 0; j < keywords_pos.size(); ++j) {
        if (keywords_pos[j] != label) continue;
        matched = true;
        --key_pos_counter;
        colours.normal = unselected_colour;
        colours.highlighted = highlighted_colour;
        keywords_pos[j].clear();
        close_up_slots();
    }
    // Taking a word out also frees a slot, so the test for a match below is what stops the same
    // click from putting it straight back. With three words chosen, a click on a fourth changes
    // nothing.
    const bool free_slot = std::ranges::any_of(keywords_pos, [](const std::string& w) { return w.empty(); });
    if (!matched && free_slot) {
        keywords_pos[static_cast<std::size_t>(key_pos_counter)] = keywords_array[static_cast<std::size_t>(n)];
        colours.normal = selected_colour;
        colours.highlighted = highlighted_colour;
        ++key_pos_counter;
    }
    button.colors = colours;
    // Saving is offered only while all three slots are filled, and is withdrawn as soon as one
    // word is taken out.
    save_and_close_button->set_active(std::ranges::none_of(keywords_pos, [](const std::string& w) { return w.empty(); }));
}

void keyword_select::save_and_close() {
    store(keywords_pos);
    speech_analysis_intro_text->set_active(true);
    keyword_canvas->set_active(false);
    custom_keyboard_key->set_active(false);
    for (std::size_t j = 0; j < keywords_pos.size(); ++j)
        log().info("Keyword " + std::to_string(j + 1) + ": " + keywords_pos[j]);
}

void keyword_select::custom_word_phrase() {
    custom_keyboard_key->set_active(true);
    keyword_canvas->set_active(false);
}

void keyword_select::get_custom_word_keyboard() {
    const std::string typed = keyboard_input_key->text();
    // An empty entry leaves the keyboard open and uses up none of the custom words.
    if (typed.empty()) return;
    // The add button is off after the third word, but the keyboard's confirm key is not.
    if (custom_key_count >= custom_keywords) return;
    keyword_canvas->set_active(true);
    custom_keyboard_key->set_active(false);
    log().info("Custom keyword: " + typed);
    log().info("Custom keyword count: " + std::to_string(custom_key_count));

    // Custom words follow the built-in ones at indices 16 to 18; with one already added, the next
    // gets 16 + 1 = 17.
    const int n = builtin_keywords + custom_key_count;
    // Must come before the selection, which copies the word from this array into the slot.
    keywords_array[static_cast<std::size_t>(n)] = lower(typed);
    // If the three slots are already full this selects nothing, but the word still gets its label
    // and a working button for later.
    keyword_pos_user_select(n);
    word_label(n).set_text(typed);
    word_button(n).get<engine::Button>()->interactable = true;
    ++custom_key_count;
    keyboard_input_key->set_text("");
    if (custom_key_count == custom_keywords)
        if (engine::Object* add = keyword_canvas->child("add_custom_word")) add->get<engine::Button>()->interactable = false;
}

}  // namespace speech
