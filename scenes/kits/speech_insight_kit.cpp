/*
 * Builds what surrounds the speech on a speech panel in three steps: the keyword picker, the
 * personality panels and the connectivity check. Each step adds a controller component, creates
 * the buttons and texts around it and wires them into its fields. The intro text is made before
 * them because two of the steps share it: the picker takes its object, and the connectivity check
 * takes both the object and its Text.
 */
#include "scenes/kits/speech_insight_kit.h"

#include <string>

#include "speech/delete_keyword_prefs.h"
#include "speech/internet_connection_analysis.h"
#include "speech/keyword_select.h"
#include "speech/personality_insight.h"

namespace kits {
namespace {

using speech::internet_connection_analysis;
using speech::keyword_select;
using speech::personality_insight;

// Visibility is set on the object that carries the Canvas, so children added later appear and
// vanish with it. The calls here pass false, so these panels start hidden.
engine::Object& panel(engine::SceneBuilder& s, const char* name, engine::Object& parent, bool shown) {
    engine::Object& o = s.object(name, &parent);
    o.add<engine::Canvas>();
    o.set_active(shown);
    return o;
}

// C is deduced from both the target and the method pointer, so the two must name the same class: a
// method inherited from a base class would not deduce.
template <class C>
engine::Button& button(engine::SceneBuilder& s, const std::string& name, engine::Object& parent, C& target,
                       void (C::*op)()) {
    auto& b = s.object(name, &parent).add<engine::Button>();
    b.bind(target, op);
    return b;
}

// The labels of the custom-word buttons before a word is typed: none may equal a keyword.
constexpr const char* custom_word_labels[] = {"Your word 1", "Your word 2", "Your word 3"};

// The choice is forgotten as the room begins, before the user can open the picker: the count after
// a speech follows only words picked in this visit, which the picker shows as chosen.
void keyword_picker(engine::SceneBuilder& s, engine::Object& speech_panel, engine::Object& intro) {
    s.object("delete_keyword_prefs", &speech_panel).add<speech::delete_keyword_prefs>();
    auto& picker = s.object("keyword_select", &speech_panel).add<keyword_select>();
    s.wire(picker, picker.speech_analysis_intro_text, "speech_analysis_intro_text", intro);
    // The picker is handed the button's object rather than the Button component, hence the call to
    // object().
    s.wire(picker, picker.pick_keywords_button, "pick_keywords_button",
           button(s, "pick_keywords_button", speech_panel, picker, &keyword_select::user_pick_keywords).object());

    engine::Object& canvas = panel(s, "keyword_canvas", speech_panel, false);
    s.wire(picker, picker.keyword_canvas, "keyword_canvas", canvas);
    // The length of keywords_array decides how many keys there are. Keys from builtin_keywords
    // onwards are custom and take their label from custom_word_labels: the first has index 0 and
    // reads "Your word 1". The array may therefore hold at most three entries beyond the built-in
    // ones, or the label index runs past its end.
    for (int n = 0; n < static_cast<int>(picker.keywords_array.size()); ++n) {
        engine::Object& key = s.object(speech::keyword_button_name(n), &canvas);
        auto& b = key.add<engine::Button>();
        // The key's index is bound with the method, so one handler serves every key and can tell
        // which was pressed.
        b.bind(picker, &keyword_select::keyword_pos_user_select, n);
        const bool custom = n >= speech::builtin_keywords;
        // A custom key cannot be pressed at first, as its label is only a placeholder; a built-in
        // key can be pressed at once.
        b.interactable = !custom;
        s.object(speech::keyword_label_name(n), &key)
            .add<engine::Text>()
            .set_text(custom ? custom_word_labels[n - speech::builtin_keywords] : picker.keywords_array[static_cast<std::size_t>(n)]);
    }
    button(s, "add_custom_word", canvas, picker, &keyword_select::custom_word_phrase);
    auto& save = button(s, "save_and_close_button", canvas, picker, &keyword_select::save_and_close);
    // Switched off on its own, apart from the canvas, so showing the canvas does not bring up the
    // save button with it.
    save.object().set_active(false);
    s.wire(picker, picker.save_and_close_button, "save_and_close_button", save.object());

    engine::Object& custom = panel(s, "custom_keyboard_key", speech_panel, false);
    s.wire(picker, picker.custom_keyboard_key, "custom_keyboard_key", custom);
    auto& field = s.object("keyboard_input_key", &custom).add<engine::InputField>();
    s.wire(picker, picker.keyboard_input_key, "keyboard_input_key", field);
    // The keyboard sits on the panel object itself and is pointed at the input field, so the field
    // has to be created first.
    auto& keys = custom.add<engine::VirtualKeyboard>();
    s.wire(keys, keys.target, "target", field);
    // The callback is called long after this function has returned, so it captures a Ref by value;
    // a captured reference to this local would dangle. Confirming on the keyboard and pressing the
    // separate button below run the same method.
    engine::Ref<keyword_select> ref(picker);
    keys.on_confirm.push_back([ref] { ref->get_custom_word_keyboard(); });
    button(s, "get_custom_word_keyboard", custom, picker, &keyword_select::get_custom_word_keyboard);
}

using ResultText = engine::Ref<engine::Text> personality_insight::*;

// One page of results with the message that can stand in its place. lines and line_names are
// parallel: field i is wired under name i, so both must keep the same order.
struct ResultPanel {
    engine::Ref<engine::Object> personality_insight::*results;
    engine::Ref<engine::Object> personality_insight::*not_enough_words;
    const char* results_name;
    const char* not_enough_words_name;
    const char* not_enough_words_text;
    ResultText lines[5];
    const char* line_names[5];
};

const ResultPanel result_panels[] = {
    {&personality_insight::personality_texts1, &personality_insight::personality_not_enough_words1,
     "personality_texts1", "personality_not_enough_words1",
     "Not enough words to analyse your personality.",
     {&personality_insight::agreeVal1, &personality_insight::agreeVal2, &personality_insight::agreeVal3,
      &personality_insight::agreeVal4, &personality_insight::agreeVal5},
     {"agreeVal1", "agreeVal2", "agreeVal3", "agreeVal4", "agreeVal5"}},
    {&personality_insight::personality_texts2, &personality_insight::personality_not_enough_words2,
     "personality_texts2", "personality_not_enough_words2",
     "Speak for longer to get a profile of your speech.",
     {&personality_insight::extraOpen1, &personality_insight::extraOpen2, &personality_insight::extraOpen3,
      &personality_insight::extraOpen4, &personality_insight::extraOpen5},
     {"extraOpen1", "extraOpen2", "extraOpen3", "extraOpen4", "extraOpen5"}},
    {&personality_insight::personality_texts3, &personality_insight::personality_not_enough_words3,
     "personality_texts3", "personality_not_enough_words3",
     "More than 100 words are needed.",
     {&personality_insight::consNeeds1, &personality_insight::consNeeds2, &personality_insight::consNeeds3,
      &personality_insight::consNeeds4, &personality_insight::consNeeds5},
     {"consNeeds1", "consNeeds2", "consNeeds3", "consNeeds4", "consNeeds5"}},
};

void personality_panels(engine::SceneBuilder& s, engine::Object& speech_panel, engine::Ref<engine::Text> transcript) {
    engine::Object& host = s.object("personality_insight", &speech_panel);
    auto& insight = host.add<personality_insight>();
    s.wire(insight, insight.user_words, "user_words", transcript);
    button(s, "start_personality_insight", speech_panel, insight, &personality_insight::start_personality_insight);
    // The exit button hangs under the controller's own object, as do the result panels, while the
    // start button sits on the speech panel.
    engine::Object& exit = s.object("exit_button", &host);
    exit.add<engine::Button>();
    s.wire(insight, insight.exit_button, "exit_button", exit);
    button(s, "STOP_personality_insight", host, insight, &personality_insight::STOP_personality_insight);
    button(s, "close_personality_analysis", host, insight, &personality_insight::close_personality_analysis);
    for (const ResultPanel& p : result_panels) {
        engine::Object& results = panel(s, p.results_name, host, false);
        s.wire(insight, insight.*p.results, p.results_name, results);
        // The bound matches the array size in ResultPanel, and the two must change together. A row
        // with fewer than five fields would leave null member pointers, which must not be
        // dereferenced here.
        for (int i = 0; i < 5; ++i)
            s.wire(insight, insight.*p.lines[i], p.line_names[i],
                   s.object(p.line_names[i], &results).add<engine::Text>());
        // The message is a sibling of the results and not a child, so either can be shown while
        // the other is hidden.
        engine::Object& short_text = panel(s, p.not_enough_words_name, host, false);
        short_text.add<engine::Text>().set_text(p.not_enough_words_text);
        s.wire(insight, insight.*p.not_enough_words, p.not_enough_words_name, short_text);
    }
}

void connectivity_check(engine::SceneBuilder& s, engine::Object& speech_panel, engine::Object& intro,
                        engine::Object& begin_button) {
    auto& check = s.object("internet_connection_analysis", &speech_panel).add<internet_connection_analysis>();
    // Looks up the Text that speech_insight_kit put on the intro object, so that component must be
    // added before this step runs.
    s.wire(check, check.intro_text, "intro_text", intro.get<engine::Text>());
    s.wire(check, check.intro_text_obj, "intro_text_obj", intro);
    s.wire(check, check.begin_button, "begin_button", begin_button);
    engine::Object& warning = panel(s, "close_no_internet", speech_panel, false);
    s.wire(check, check.close_no_internet, "close_no_internet", warning);
    // Placed under the warning, so the button that closes it is visible only while the warning is.
    button(s, "close_no_int_fn", warning, check, &internet_connection_analysis::close_no_int_fn);
}

}  // namespace

void speech_insight_kit(engine::SceneBuilder& s, engine::Object& speech_panel, engine::Ref<engine::Text> transcript,
                        engine::Object& begin_button) {
    engine::Object& intro = s.object("speech_analysis_intro_text", &speech_panel);
    intro.add<engine::Text>().set_text("Press Begin, then speak to your audience. Your speech is analysed when you stop.");
    keyword_picker(s, speech_panel, intro);
    personality_panels(s, speech_panel, std::move(transcript));
    connectivity_check(s, speech_panel, intro, begin_button);
}

}  // namespace kits
