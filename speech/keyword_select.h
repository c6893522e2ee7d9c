// The keyword picker of a practice room: the user chooses exactly three of sixteen built-in
// words and up to three words of their own; the choice is stored as `keywords_pos` for the
// after-speech count.
#pragma once

#include <array>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace speech {

inline constexpr const char* keywords_setting = "keywords_pos";
inline constexpr int builtin_keywords = 16;
inline constexpr int custom_keywords = 3;

// The word buttons are "key" and the index; their labels "key", the index and "_text".
std::string keyword_button_name(int n);
std::string keyword_label_name(int n);

class keyword_select : public engine::Component {
public:
    static constexpr int num_keywords = 3;

    std::array<std::string, num_keywords> keywords_pos{};   // "" marks a free slot
    std::array<std::string, builtin_keywords + custom_keywords> keywords_array{
        "help",  "sale",    "efficient", "free",    "welcome", "fast",        "innovation", "cost saving",
        "emotional", "bargain", "value", "observe", "effective", "savings", "competition", "crisis",
        "",      "",        ""};
    std::array<std::string, num_keywords> keywords_array_empty{};
    int key_pos_counter = 0;
    int custom_key_count = 0;

    // Set in the scene.
    engine::Ref<engine::Object> keyword_canvas, pick_keywords_button, save_and_close_button, custom_keyboard_key,
        speech_analysis_intro_text;
    engine::Ref<engine::InputField> keyboard_input_key;

    void user_pick_keywords();
    void keyword_pos_user_select(int button_selected_num);
    void save_and_close();
    void custom_word_phrase();
    void get_custom_word_keyboard();

private:
    engine::Object& word_button(int n) const;
    engine::Text& word_label(int n) const;
    void store(const std::array<std::string, num_keywords>& words);
    void close_up_slots();
};

}  // namespace speech
