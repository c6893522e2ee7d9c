/*
 * Runs the pitch as timed routines around the step counter. load_assets() copies the clips, finds
 * the buyers and shuffles the drawn questions; next_sentence() opens the pitch and starts the
 * timer for the ask button. After that ask_questions_fn() performs the steps, which start the
 * audio routines. These speak a clip, wait it out, and then advance or show btn_next_q.
 */
#include "scenarios/business/course_sales_pitch.h"

#include "course/lesson/question_sets.h"
#include "course/lesson/references.h"

namespace business {
namespace {

constexpr float ask_button_after_seconds = 10;
constexpr float clip_delay_seconds = 1.5f;
// Counted from the call of say(), so it includes the 1.5 s start delay: a 10 s clip ends at 11.5 s
// and the wait at 13.5 s, leaving 2 s of silence.
constexpr float after_option_question_seconds = 3.5f;
constexpr float after_reaction_seconds = 5;
constexpr float after_drawn_question_seconds = 5;

// A slot the bundle loader left empty has no length and plays nothing.
float length_of(const engine::ClipPtr& clip) { return clip ? clip->length() : 0; }

engine::Ref<engine::AudioSource> source_on(engine::Runtime& rt, const char* name) {
    engine::Object* o = rt.find(name);
    return o ? o->get<engine::AudioSource>() : nullptr;
}

// Sets the clip and starts it after the buyers' pause; returns the clip's length.
float say(const engine::Ref<engine::AudioSource>& buyer, const engine::ClipPtr& clip) {
    if (auto* source = buyer.get()) {
        source->set_clip(clip);
        source->play_delayed(clip_delay_seconds);
    }
    // Returned even when there is no source, so the routines keep their timing.
    return length_of(clip);
}

// An index outside the array gives an empty clip, whose length counts as 0. It is static because a
// reference to it is returned.
template <class Array>
const engine::ClipPtr& element(const Array& array, int index) {
    static const engine::ClipPtr none;
    return index >= 0 && static_cast<std::size_t>(index) < array.size() ? array[static_cast<std::size_t>(index)] : none;
}

}  // namespace

course_sales_pitch::course_sales_pitch() : Lesson(step_table(), "ask_questions_fn") {}

engine::Routine course_sales_pitch::load_assets() {
    co_await wait_for_anchor("avatars_sal_pitch");
    copy_shared(shared_questions, question_array);
    copy_shared(shared_questions_branched, question_array_branched);
    avatars = runtime().find("avatars_sal_pitch");
    avatar1_audiosource = source_on(runtime(), "female15_Rigmo");
    avatar2_audiosource = source_on(runtime(), "male16_Rigmo");
    lesson::set_shown(avatars, false);
    lesson::set_shown(btn_ask_q, false);
    // Every clip moves: the first drawn question is never the first of the shared set.
    lesson::QuestionSetPlayer::shuffle_cyclic(question_array, random());
    lesson::set_shown(intro_scene, true);
}

void course_sales_pitch::close_intro() { lesson::set_shown(intro_scene, false); }

void course_sales_pitch::next_sentence() {
    lesson::set_shown(intro_scene, false);
    lesson::set_shown(avatars, true);
    start(show_ask_button());
}

// Not guarded: the button comes whatever the user did in the meantime.
engine::Routine course_sales_pitch::show_ask_button() {
    co_await engine::seconds(ask_button_after_seconds);
    lesson::set_shown(btn_ask_q, true);
}

void course_sales_pitch::regular_custom_q() {
    lesson::set_shown(questions_canvas, true);
    lesson::set_shown(btn_ask_q, false);
}

void course_sales_pitch::regual_custom_q_off() { lesson::set_shown(questions_canvas, false); }

void course_sales_pitch::user_answer(int ans_num) {
    // Stored before advancing, because the reaction that follows picks its clip by this number.
    user_ans_num = ans_num;
    ask_questions_fn();
}

void course_sales_pitch::fill_options(const OptionSet& options) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (auto* text = branch_panel_text[i].get()) text->set_text(std::string(options[i]));
}

// Clips 0 and 4 are the questions, and the three after each are the reactions to replies 1 to 3.
// With counter 7 and reply 2, first is 4 and clip 6 plays. At other counters nothing plays and the
// reply is just cleared.
engine::Routine course_sales_pitch::play_audio_branched() {
    // Read once, before the waits, so a step performed meanwhile can't change the branch.
    const int n = counter_questions();
    const bool question = n == 1 || n == 5;
    const bool reaction = n == 3 || n == 7;
    const int first = n < 5 ? 0 : 4;
    if (question || reaction) co_await engine::next_frame();
    if (question) {
        co_await engine::seconds(say(avatar2_audiosource, element(question_array_branched, first)) + after_option_question_seconds);
        ask_questions_fn();
    } else if (reaction) {
        co_await engine::seconds(say(avatar2_audiosource, element(question_array_branched, first + user_ans_num)) +
                                 after_option_question_seconds);
        co_await engine::seconds(after_reaction_seconds);
        lesson::set_shown(btn_next_q, true);
    }
    user_ans_num = 0;
}

engine::Routine course_sales_pitch::play_audio_regular() {
    lesson::set_shown(btn_next_q, false);
    co_await engine::next_frame();
    co_await engine::seconds(say(avatar1_audiosource, element(question_array, question_num_regular)) + after_drawn_question_seconds);
    // No wait lies between showing the button and the increment, so a press finds the number of
    // the next question.
    lesson::set_shown(btn_next_q, true);
    ++question_num_regular;
}

}  // namespace business
