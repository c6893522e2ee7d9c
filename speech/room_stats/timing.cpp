// The speech clock, start and stop, and the live prompts of a room with "Canvas_real_time":
// pace every 50 s, low volume every 40 s, and the look-to-the-other-side prompt.
#include <algorithm>

#include "platform/audio.h"
#include "platform/config.h"
#include "platform/rounding.h"
#include "platform/settings.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "speech/room_stats/room_stats.h"

namespace speech {
namespace {

constexpr const char* live_canvas_name = "Canvas_real_time";
// In seconds. speaking_pace_live_fn() divides by the same 50 s written as 0.8333333 minutes, so
// the two must change together.
constexpr float pace_period = 50, volume_period = 40;
constexpr float side_prompt_pause = 20;

// An object without an audio source is left as it is.
void mute_ambience(engine::Object& ambient_sound, bool mute) {
    if (auto* source = ambient_sound.get<engine::AudioSource>()) source->mute = mute;
}

}  // namespace

void room_stats_cs::wake() {
    // Ordered from the easiest text to the hardest.
    flesch_score_array = {
        "Very easy to listen to. Easily understood by an average 11 year old student.",
        "Easy to listen to. Conversational English for consumers.",
        "Fairly easy to listen to.",
        "Plain English. Easily understood by 13 to 15 year old students.",
        "Fairly difficult to listen to.",
        "Difficult to listen to.",
        "Very difficult to listen to. Best understood by university graduates.",
    };
    punctuate_url_ = config().learning_platform_host + "/resources/punctuate-text";
}

void room_stats_cs::begin() {
    // Without a stored email the start button is hidden, and in a live room the feedback switch
    // too.
    if (!settings().has("user_email")) {
        button_stats_start->set_active(false);
        if (runtime().find(live_canvas_name) && real_time_trigger) real_time_trigger->set_active(false);
    }
    keyword_count = {0, 0, 0};
}

// Only swaps the button for the introduction; the speech clock starts in start_stats_record().
void room_stats_cs::start_button_press() {
    button_stats_start->set_active(false);
    speaking_intro_desc->set_active(true);
    eye_contact_time = 0;
    eye_contact_time_enter = 0;
    eye_contact_time_exit = 0;
}

void room_stats_cs::start_stats_record() {
    button_stats_stop->set_active(true);
    speaking_intro_desc->set_active(false);
    hesitation_count = 0;
    // frame() derives speech_time from this moment on each frame, so the zero below only holds
    // until the next one.
    speech_start_time = time().time;
    speech_time = 0;
    speaking_ = true;
    // Box times are relative to the speech start: what was timed before it would make the
    // first interval negative, and a box the gaze already rests in counts from the start.
    eye_contact_time = eye_contact_time_left = eye_contact_time_right = 0;
    eye_contact_time_left_total = eye_contact_time_right_total = 0;
    eye_contact_time_enter = eye_contact_time_exit = 0;
    eye_contact_time_enter_left = eye_contact_time_exit_left = 0;
    eye_contact_time_enter_right = eye_contact_time_exit_right = 0;
    eye_contact_quad->set_active(true);
    mute_ambience(*ambient_sound, true);
    if (runtime().find(live_canvas_name)) {
        // Opens the gaze and level work in frame(). It stays 1 past the stop, until
        // check_user_focus() has written the final split.
        start_button_triggered = 1;
        // The first call comes after one full period, at 50 s and then 100 s. stop_stats_record()
        // cancels both repeats.
        invoke_repeating([this] { speaking_pace_live_fn(); }, pace_period, pace_period);
        invoke_repeating([this] { user_volume_live(); }, volume_period, volume_period);
    }
}

// A stop counts once per speech: a second one would run the analysis again and store its
// results twice.
void room_stats_cs::stop_stats_record() {
    if (!speaking_) return;
    speaking_ = false;
    if (engine::Object* autocue = runtime().find("autocue_canvas")) autocue->set_active(false);
    button_stats_start->set_active(false);
    button_stats_stop->set_active(false);
    button_stats_display->set_active(true);
    eye_contact_quad->set_active(false);
    // Tells frame() to start the transcript analysis as soon as Text_speech_end reads "True".
    stop_stats_record_trigger = 1;
    // The length is copied because frame() keeps advancing speech_time after the stop.
    speech_total_time = speech_time;
    // Asks check_user_focus() to write the left and right shares once more and then end the gaze
    // work.
    eye_contact_split_end_trigger = 1;
    cancel_invokes();
    if (engine::Object* live = runtime().find(live_canvas_name)) live->set_active(false);
}

// Puts the placeholders back for the next speech. The ambience returns here and not at the stop,
// so it stays muted while the results are open.
void room_stats_cs::close_speaking_stats() {
    stats_filler_words_text->set_text("Calculating...");
    stats_filler_words->set_text("0");
    stats_pace_text->set_text("Calculating...");
    stats_pace->set_text("0");
    button_stats_display->set_active(false);
    mute_ambience(*ambient_sound, false);
}

void room_stats_cs::trigger_live_feedback() {
    ++turn_live_feedback_trigger;
    static constexpr const char* holder_name = "real_time_holder";
    // The count's parity is the state: the first press hides the feedback, the second shows it
    // again.
    const bool hide = turn_live_feedback_trigger % 2 == 1;
    // The holder is found while shown; once hidden, it is the child of the live canvas.
    engine::Object* holder = runtime().find(holder_name);
    if (!holder)
        if (engine::Object* live = runtime().find(live_canvas_name)) holder = live->child(holder_name);
    if (holder) holder->set_active(!hide);
    real_time_trigger_text->set_text(hide ? "Turn Live Feedback On" : "Turn Live Feedback Off");
}

void room_stats_cs::trigger_live_feedback_info() {
    ++turn_live_feedback_info_trigger;
    // Here an odd count shows the panel, so the first press opens it and the second closes it.
    canvas_real_time_info->set_active(turn_live_feedback_info_trigger % 2 == 1);
}

void room_stats_cs::frame() {
    speech_time = time().time - speech_start_time;
    if (Text_speech_end && Text_speech_end->text() == "True" && stop_stats_record_trigger == 1) {
        // Cleared before the start, or each later frame would launch another analysis of the same
        // speech.
        stop_stats_record_trigger = 0;
        start(wait_before_publish_for_text_to_catchup2());
    }
    if (start_button_triggered != 1) return;
    // While the gaze rests in the box, the running visit is added to the finished ones: 12 s so
    // far, entered at 30 s and now at 34 s, gives 16 s. Outside the box the last total stands.
    if (left_side_trig == 1) eye_contact_time_left_total = eye_contact_time_left + (speech_time - eye_contact_time_enter_left);
    if (right_side_trig == 1)
        eye_contact_time_right_total = eye_contact_time_right + (speech_time - eye_contact_time_enter_right);
    // A fresh routine starts each frame; most often it runs through without waiting, and
    // side_trig_off keeps the prompts of these routines apart.
    start(check_user_focus());
    watch_level();
}

// The widget refreshes its level every half second: a level repeated from the previous frame is
// the same block and is not counted again.
void room_stats_cs::watch_level() {
    engine::Object* mic = runtime().find(mic_widget_name);
    // Without the widget the level is 0, which moves the counter neither way.
    const double level = mic ? mic->get<MicrophoneWidget>()->record.max_level : 0.0f;
    // Above 0.05 and up to 0.1 a block counts as quiet, above 0.1 as loud enough. At 0.05 or less
    // it is taken for silence and ignored.
    if (level > 0.05 && level <= 0.1 && level != dummy_recording_vol)
        ++vol_counter_low_live;
    else if (level > 0.1 && level != dummy_recording_vol)
        --vol_counter_low_live;
    dummy_recording_vol = static_cast<float>(level);
}

engine::Routine room_stats_cs::check_user_focus() {
    const float sides = eye_contact_time_left_total + eye_contact_time_right_total;
    eye_contact_time = sides;
    // Shares of the time spent in the two boxes, not of the whole speech: 30 s left and 10 s right
    // give 75 and 25.
    left_per = eye_contact_time_left_total / sides * 100;
    right_per = eye_contact_time_right_total / sides * 100;
    if (speech_time > side_prompt_pause && side_trig_off == 0) {
        // The prompt points away from the favoured side: over 70 percent on the left asks for the
        // right.
        engine::Object* prompt = left_per > 70 ? look_right_obj.get() : right_per > 70 ? look_left_obj.get() : nullptr;
        if (prompt) {
            prompt->set_active(true);
            // Must be set before the wait: the routines started on the following frames see it and
            // give no second prompt for 20 s.
            side_trig_off = 1;
            co_await engine::seconds(side_prompt_pause);
            side_trig_off = 0;
        }
    }
    // Runs once after a stop. Clearing start_button_triggered ends the calls from frame(), so
    // left_per and right_per keep their final values for store_results().
    if (eye_contact_split_end_trigger == 1 && start_button_triggered == 1) {
        eye_contact_left_end->set_text(std::to_string(engine::round_half_even(left_per)) + "%");
        eye_contact_right_end->set_text(std::to_string(engine::round_half_even(right_per)) + "%");
        start_button_triggered = 0;
        eye_contact_split_end_trigger = 0;
    }
}

void room_stats_cs::speaking_pace_live_fn() {
    user_text_string = text_speech_obj->text();
    // Parts are counted, not words: an empty transcript still gives one.
    const int words = static_cast<int>(transcript_parts(user_text_string).size());
    // str is the count at the previous call, so this is the pace of the last 50 s alone: 100 new
    // words / 0.8333333 gives 120.
    const int pace = engine::round_half_even((static_cast<float>(words) - str) / 0.8333333f);
    speaking_pace_live = pace;
    str = static_cast<float>(words);
    log().info("Live speaking pace: " + std::to_string(pace));
    // A pace from 50 to 140 gets no advice.
    const char* advice = pace > 140 ? " words / minute\nTry and slow down your speaking pace."
                         : pace < 50 ? " words / minute\nTry to speak a little faster."
                                     : nullptr;
    if (!advice) return;
    speaking_pace_obj->set_active(true);
    speaking_pace_obj_text->set_text(std::to_string(pace) + advice);
}

void room_stats_cs::user_volume_live() {
    // Quiet blocks counted up and loud ones down since the last call: 30 quiet and 20 loud leave
    // 10 and show the prompt, while a tie does not.
    if (vol_counter_low_live > 0)
        low_vol_obj->set_active(true);
    else
        log().info("Does user have low volume? (negative is no): " + std::to_string(vol_counter_low_live));
    // Each period starts level, so an early loud stretch cannot hide a later quiet one.
    vol_counter_low_live = 0;
}

}  // namespace speech
