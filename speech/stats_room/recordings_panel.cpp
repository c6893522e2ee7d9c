// The recordings tab: the list of the user's uploaded recordings, playback of one, and delete.
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/audio_files.h"
#include "platform/config.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "speech/stats_room/app_data_stats.h"

namespace speech {
namespace {

using S = app_data_stats;

// "20240131..." reads "2024-01-31".
std::string list_date(const std::string& date) {
    // Needs a date of at least eight characters. parse_recordings() lets no shorter one through,
    // and substr throws when its start lies past the end of the string.
    return date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2);
}

// Remaining playback time as whole minutes and two-digit whole seconds.
std::string time_left(float seconds) {
    // Rounds down and stops at zero, so a position slightly past the clip's length never shows a
    // minus sign. For example 125.9 seconds becomes 125 and reads "2:05".
    const int s = std::max(0, static_cast<int>(std::floor(seconds)));
    char out[16];
    std::snprintf(out, sizeof out, "%d:%02d", s / 60, s % 60);
    return out;
}

// The comparison is case-sensitive. An empty link, which parse_recordings() accepts, fails here.
bool is_web_address(const std::string& link) { return link.starts_with("https://") || link.starts_with("http://"); }

}  // namespace

// Clears the other tabs' contents at once, then leaves load_recordings() to swap the loading sign
// for the list when the reply is in. delete_recording() also comes through here to refresh the
// list.
void app_data_stats::show_recording() {
    for (auto o : {&S::no_sessions_text, &S::progress_group, &S::time_in_vr, &S::awards_group, &S::notes_group,
                   &S::video_play_display, &S::pres_slides, &S::analysis_desc})
        (this->*o)->set_active(false);
    load_speech->set_active(true);
    start(load_recordings());
}

engine::Routine app_data_stats::load_recordings() {
    web::Request r = service<web::Client>().post(config().learning_platform_host + "/resources/download_voice_recording",
                                                 {{"user_email", user_email}});
    co_await r;
    // A failed request shows an empty list rather than recordings that may be gone.
    json_results.clear();
    // A faulty reply also parses to an empty list, so on screen it looks the same as a failed
    // request; the log tells them apart.
    if (r.succeeded()) json_results = parse_recordings(r.text(), log());
    else log().warning(r.error());
    fill_recording_rows();
    load_speech->set_active(false);
    voice_recording->set_active(true);
    select_tab(&S::voice_button);
}

void app_data_stats::fill_recording_rows() {
    // Without a stored email the row texts stay as they are, but the pressable state below is
    // still worked out from them.
    const bool identity = settings().has("user_email");
    // The number of rows is fixed. With three recordings, rows 0 to 2 are filled and the others
    // read "No speech"; recordings beyond the last row are not listed.
    for (std::size_t i = 0; i < numb_voice_buttons; ++i) {
        if (identity) {
            voice_time[i]->set_text("");
            voice_name[i]->set_text("");
            if (i < json_results.size()) {
                voice_time[i]->set_text(list_date(json_results[i].date));
                voice_name[i]->set_text(json_results[i].label);
            } else {
                voice_name[i]->set_text("No speech");
            }
        }
        // Rows that hold a recording are pressable again after a reload.
        const bool filled = !voice_time[i]->text().empty();
        // The time text decides, not the name, because an empty row still has "No speech" as its
        // name.
        rec_button[i]->interactable = filled;
        if (rec_button_interact[i]) rec_button_interact[i]->set_enabled(filled);
    }
}

void app_data_stats::play_speech(int speech_num) {
    // A row can exist without a recording behind it, so an index outside the list is ignored. The
    // sign is tested first because play() casts the index to an unsigned type.
    if (speech_num < 0 || speech_num >= static_cast<int>(json_results.size())) return;
    start(play(speech_num));
}

engine::Routine app_data_stats::play(int speech_num) {
    load_speech->set_active(true);
    voice_recording->set_active(false);
    // Taken by value: this routine waits for the download below, and load_recordings() may replace
    // json_results in the meantime.
    const Recording chosen = json_results[static_cast<std::size_t>(speech_num)];
    // Remembered for delete_speech(), which takes no argument and acts on the recording chosen
    // last.
    speech_id_to_delete = chosen.id;
    const auto copy = runtime().data_folder() / downloaded_speech_file;
    // An older copy must never play as the chosen recording when this download fails.
    std::error_code ec;
    std::filesystem::remove(copy, ec);
    // A bad link, a failed request and a failed write are each logged and then fall through to
    // load_clip(). With the older copy removed, its failure branch is the one place that brings
    // the list back.
    if (!is_web_address(chosen.link)) {
        log().warning("The recording's link is not a web address: " + chosen.link);
    } else {
        web::Request r = service<web::Client>().get(chosen.link, web::reply_limits::recording);
        co_await r;
        std::string error;
        if (r.failed()) log().warning(r.error());
        else if (!engine::replace_file(copy, r.bytes(), error)) log().error("Cannot write " + copy.string() + ": " + error);
    }
    const engine::ClipResult clip = engine::load_clip("file:///" + copy.string());
    load_speech->set_active(false);
    if (!clip) {
        log().warning(clip.error);
        voice_recording->set_active(true);
        co_return;
    }
    audiosource_voice->set_clip(clip.clip);
    audiosource_voice->play();
    video_play_display->set_active(true);
    co_await follow_playback();
}

engine::Routine app_data_stats::follow_playback() {
    // A paused clip counts as still going; otherwise the routine would end at the first pause and
    // the marker would not move again after play_audio().
    while (audiosource_voice->is_playing() || audiosource_voice->is_paused()) {
        const float length = audiosource_voice->clip()->length();
        const float t = audiosource_voice->playback_position();
        // Maps the position onto a track from -6 to 6: the start gives -6, halfway gives 0 and the
        // end gives 6.
        audio_time_market->transform().set_local_position({t / length * 12 - 6, 0, 0});
        audio_time_left->set_text(time_left(length - t));
        co_await engine::next_frame();
    }
}

void app_data_stats::pause_audio() { audiosource_voice->pause(); }

void app_data_stats::play_audio() { audiosource_voice->resume(); }

void app_data_stats::return_audio() {
    video_play_display->set_active(false);
    voice_recording->set_active(true);
    // Stopping also ends follow_playback(), whose loop runs only while the source is playing or
    // paused.
    audiosource_voice->stop();
}

void app_data_stats::delete_speech() {
    video_play_display->set_active(false);
    start(delete_recording(speech_id_to_delete));
}

engine::Routine app_data_stats::delete_recording(int id) {
    web::Request r = service<web::Client>().post(
        config().learning_platform_host + "/resources/delete_voice_recording",
        {{"action", "delete"},
         {"recording_id", std::to_string(id)},
         {"user_email", user_email},
         {"user_code", settings().get_string_array("business_code_string", 7)[0]}});
    log().info("ID to get deleted: " + std::to_string(id));
    co_await r;
    if (r.failed()) log().warning(r.error());
    else log().info("Speech deleted successfully");
    // Runs after a failed request too. The list is fetched again instead of being edited here, so
    // it shows what the platform still holds.
    return_audio();
    show_recording();
}

}  // namespace speech
