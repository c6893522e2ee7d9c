// The stats room's controller on "stats_room": five tabs (progress graphs, awards, recordings,
// slide decks, speaker notes), the user's uploaded recordings with playback and delete, the
// notes deletion, and the awards drawn from stored counters every frame.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "speech/downloaded_speech.h"
#include "speech/stats_room/line_graph_manager.h"
#include "speech/stats_room/stats_replies.h"

namespace speech {

class app_data_stats : public engine::Component {
public:
    static constexpr int numb_voice_buttons = 10;
    static constexpr engine::Color selected_colour{0, 0.737f, 0.3686f, 0.7412f};
    static constexpr engine::Color unselected_colour{0.2f, 0.3373f, 0.5569f, 0.7412f};

    // Set in the scene.
    engine::Ref<engine::Button> progress_button, awards_button, voice_button, pres_button, notes_button;
    engine::Ref<engine::Object> progress_group, awards_group, voice_recording, pres_slides, notes_group;
    engine::Ref<engine::Object> time_in_vr, analysis_desc, no_sessions_text, load_speech, video_play_display;
    engine::Ref<engine::Button> eye_contact_btn, volume_btn, hesitation_btn, pace_btn;
    engine::Ref<engine::Object> eye_contact_progress, volume_progress, hesitation_progress, pace_progress;
    engine::Ref<engine::Object> eye_contact_desc, volume_desc, hesitation_desc, pace_desc;
    std::array<engine::Ref<engine::Text>, numb_voice_buttons> voice_name, voice_time;
    std::array<engine::Ref<engine::Button>, numb_voice_buttons> rec_button;
    // The pointer companion on each row, switched with the row: only rows that hold a recording take it.
    std::array<engine::Ref<engine::Component>, numb_voice_buttons> rec_button_interact;
    engine::Ref<engine::AudioSource> audiosource_voice;
    engine::Ref<engine::Object> audio_time_market;
    engine::Ref<engine::Text> audio_time_left;
    std::array<engine::Ref<engine::Button>, 5> pres;
    engine::Ref<engine::Object> notes_delete_message, notes_delete_message_success;
    engine::Ref<speech::LineGraphManager> LineGraphManager;
    // Awards: each award object, its symbol and the tick the symbol shows once earned.
    engine::Ref<engine::Object> marathoner_award, epic_award, linguist_award, stats_surfer_award, pro_trainer_award,
        analyse_award;
    engine::Ref<engine::Object> marathoner_award_symbol, epic_award_symbol, linguist_award_symbol,
        stats_surfer_award_symbol, pro_trainer_award_symbol, analyse_award_symbol;
    std::shared_ptr<const engine::Texture> tick_symbol;

    std::string user_email;
    std::string results_user_data;
    std::vector<Recording> json_results;
    int speech_id_to_delete = 0;
    float app_total_use_time = 0;

    void begin() override;
    void frame() override;

    // Tabs.
    void show_progress();
    void show_awards();
    void show_notes();
    void show_presentations();
    void show_recording();
    // Metric buttons.
    void eye_contact_progress_fn() { show_metric(0); }
    void volume_progress_fn() { show_metric(1); }
    void hesitation_progress_fn() { show_metric(2); }
    void pace_progress_fn() { show_metric(3); }
    // Recordings.
    void play_speech(int speech_num);
    void pause_audio();
    void play_audio();
    void return_audio();
    void delete_speech();
    void delete_notes();

private:
    void open_tab(engine::Ref<engine::Object> app_data_stats::*group, engine::Ref<engine::Button> app_data_stats::*button);
    void select_tab(engine::Ref<engine::Button> app_data_stats::*button);
    void show_metric(int metric);
    void check_awards();
    engine::Routine history_check();
    engine::Routine load_recordings();
    void fill_recording_rows();
    engine::Routine play(int speech_num);
    engine::Routine delete_recording(int id);
    engine::Routine follow_playback();
};

}  // namespace speech
