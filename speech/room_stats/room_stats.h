// The room statistics of a room that offers speech analysis: the speech clock, the gaze boxes and
// the live prompts while the user speaks; after the speech the transcript metrics, the
// listenability score from the learning platform's punctuation, the eye-contact score, and the
// stored results that the usage tracker uploads.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/interviewer_speech.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace speech {

// The transcript split at every single space: empty parts count, the one after a trailing space too.
std::vector<std::string> transcript_parts(const std::string& transcript);

// Why a speech's results were not stored: the first gate of the storing step that failed.
enum class StoringGate {
    none,                  // stored
    short_transcript,      // 10 parts or fewer: no punctuation was asked for
    punctuation_failed,    // the first punctuation request failed
    no_score_in_time,      // no listenability score within the storing window
    short_speech,          // 15 s or less
    low_eye_contact,       // a score below 2
    few_words,             // fewer than 11
    unreadable_volume,     // the medium share is not a whole number followed by "%"
};

class room_stats_cs : public engine::Component {
public:
    // Speech clock and live prompts.
    float speech_start_time = 0;
    float speech_time = 0;
    float speech_total_time = 0;
    int stop_stats_record_trigger = 0;
    int start_button_triggered = 0;
    int eye_contact_split_end_trigger = 0;
    float str = 0;
    int speaking_pace_live = 0;
    int vol_counter_low_live = 0;
    float dummy_recording_vol = 0;
    int hesitation_count = 0;

    // Gaze boxes.
    float eye_contact_time = 0;
    float eye_contact_time_enter = 0, eye_contact_time_exit = 0;
    int eye_contact_trigger_not_look_away = 0;
    float eye_contact_time_left = 0, eye_contact_time_right = 0;
    float eye_contact_time_left_total = 0, eye_contact_time_right_total = 0;
    float eye_contact_time_enter_left = 0, eye_contact_time_enter_right = 0;
    float eye_contact_time_exit_left = 0, eye_contact_time_exit_right = 0;
    int left_side_trig = 0, right_side_trig = 0;
    float left_per = -1, right_per = -1;
    int side_trig_off = 0;
    int turn_live_feedback_trigger = 0, turn_live_feedback_info_trigger = 0;
    std::array<int, 3> keyword_count{};

    // After-speech metrics.
    std::string user_text_string;
    std::vector<std::string> user_text_spoken;
    int total_num_words = 0;
    float speech_total_time_int = 0;
    int words_per_min = 0;
    std::string punctuated_text;
    int results_from_punctuate = 0;
    int syllable_count = 0;
    bool lastWasVowel = false;
    int readability_score = 0;
    int readability_ready = 0;
    std::array<std::string, 7> flesch_score_array;
    std::string flesch_score;
    float eye_contact_perc = 0;
    int eye_contact_score = 0;

    // How the analysis of the speech ended, for whoever reports it.
    bool storing_finished = false;
    StoringGate storing_gate = StoringGate::none;
    std::string punctuation_error;
    std::string punctuation_poll_error;   // why the last result poll failed or its reply was refused

    // Set in the scene.
    engine::Ref<engine::Object> button_stats_start, button_stats_stop, button_stats_display, speaking_intro_desc;
    engine::Ref<engine::Object> eye_contact_quad, ambient_sound;
    engine::Ref<engine::Object> speaking_pace_obj, low_vol_obj, look_left_obj, look_right_obj;
    engine::Ref<engine::Text> speaking_pace_obj_text, eye_contact_left_end, eye_contact_right_end;
    engine::Ref<engine::Object> canvas_real_time_info, real_time_trigger;
    engine::Ref<engine::Text> real_time_trigger_text;
    engine::Ref<engine::Text> text_speech_obj, Text_speech_end;
    engine::Ref<engine::Text> stats_filler_words, stats_filler_words_text, stats_pace, stats_pace_text;
    std::array<engine::Ref<engine::Text>, 3> keyword_display;
    engine::Ref<engine::Text> voice_vol_good;
    engine::Ref<engine::Object> flesch_panel;
    engine::Ref<engine::Text> flesch_number, flesch_meaning, Text_eye_stats_score, Text_eye_stats;

    // timing.cpp: the speech clock, the start and stop buttons, and the live prompts
    void wake() override;
    void begin() override;
    void frame() override;
    void start_button_press();
    void start_stats_record();
    void stop_stats_record();
    void close_speaking_stats();
    // Between a start and its stop: a speech is in progress.
    bool speaking() const { return speaking_; }
    void trigger_live_feedback();
    void trigger_live_feedback_info();
    // Timer-called while live prompts run.
    void speaking_pace_live_fn();
    void user_volume_live();

private:
    void watch_level();
    engine::Routine check_user_focus();

public:
    // eye_contact.cpp: the gaze boxes' events and the eye-contact score
    void eye_contact_box();
    void eye_contact_box_NOT();
    void eye_contact_left_box();
    void eye_contact_box_left_NOT();
    void eye_contact_right_box();
    void eye_contact_box_right_NOT();
    void total_eye_contact_time();
    void total_eye_contact_time_left();
    void total_eye_contact_time_right();
    void eye_contact_precentage();

private:
    void eye_contact_precentage2();

public:
    // transcript.cpp: words, hesitations, keywords and pace once the transcript is in
    void wordcount();

private:
    engine::Routine wait_before_publish_for_text_to_catchup2();
    void count_transcript(const std::vector<std::string>& parts);
    void show_keywords();
    void show_pace();
    float interviewer_seconds();

public:
    // listenability.cpp: the punctuated transcript and its reading-ease score
    void calc_readability();
    int SyllableCount(const std::string& word);

private:
    engine::Routine get_punctuated_text();
    engine::Routine get_punctuated_text2();

    // storing.cpp: the storing gates, the stored results and their upload
    engine::Routine send_data_server();
    StoringGate first_failed_gate() const;
    void store_results();

    // The speech clock's (timing.cpp), the storing window's (storing.cpp) and the punctuation
    // requests' (listenability.cpp) state.
    bool speaking_ = false;           // between a start and its stop
    bool storing_window_closed_ = false;
    bool poll_in_flight_ = false;
    std::string punctuate_url_;
};

}  // namespace speech
