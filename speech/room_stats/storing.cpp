// The storing step: within 10 s of the transcript analysis the listenability score must be in,
// and a speech of over 15 s, with eye contact of at least 2 and at least 11 words, stores its
// eight results and asks the usage tracker to upload them.
#include <charconv>
#include <optional>
#include <sstream>

#include "platform/rounding.h"
#include "platform/settings.h"
#include "platform/usage_tracker.h"
#include "speech/room_stats/room_stats.h"

namespace speech {
namespace {

// Both in seconds. The second is the pause between two looks at the score.
constexpr float storing_window = 10, storing_check = 0.1f;

// The medium share as the widget writes it: a whole number followed by "%".
std::optional<int> percentage(const std::string& text) {
    // Keeps size() - 1 below from wrapping round on an empty text.
    if (text.empty()) return std::nullopt;
    int v = 0;
    // The last character stays out of the parse, so "45%" is read as "45".
    const char* end = text.data() + text.size() - 1;
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    // The number must reach right up to that last character: "45.5%" stops at the point and gives
    // nothing, as do a lone "%" and a value too large for int.
    if (ec != std::errc{} || at != end) return std::nullopt;
    return v;
}

// A stream prints 62.5 as "62.5", where std::to_string would give "62.500000".
std::string figure(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

engine::Routine room_stats_cs::send_data_server() {
    const float started = time().time;
    for (;;) {
        // Tested before the deadline, so a score that came in during the last pause is still
        // stored.
        if (readability_ready == 1) {
            storing_gate = first_failed_gate();
            if (storing_gate == StoringGate::none) store_results();
            if (storing_gate == StoringGate::unreadable_volume)
                log().error("The medium volume share \"" + voice_vol_good->text() + "\" is not a percentage; nothing stored.");
            break;
        }
        // The score is still out at this point, so the gate names the reason for that and not one
        // of the speech limits.
        if (time().time - started >= storing_window) {
            storing_gate = first_failed_gate();
            break;
        }
        co_await engine::seconds(storing_check);
    }
    // Set on both ways out of the loop: the flags say that the attempt is over, while storing_gate
    // tells whether anything was stored.
    storing_window_closed_ = true;
    storing_finished = true;
}

StoringGate room_stats_cs::first_failed_gate() const {
    // The limit of 10 parts matches wordcount(), which asks for punctuation only above it; a
    // shorter transcript therefore never gets a score from that request.
    if (readability_ready != 1) {
        if (user_text_spoken.size() <= 10) return StoringGate::short_transcript;
        return punctuation_error.empty() ? StoringGate::no_score_in_time : StoringGate::punctuation_failed;
    }
    // Exactly 15 s fails, and the negated test also turns away a NaN.
    if (!(speech_total_time > 15)) return StoringGate::short_speech;
    if (eye_contact_score < 2) return StoringGate::low_eye_contact;
    if (total_num_words < 11) return StoringGate::few_words;
    if (!percentage(voice_vol_good->text())) return StoringGate::unreadable_volume;
    return StoringGate::none;
}

// Call only when first_failed_gate() gave none: the volume is dereferenced below without another
// test.
void room_stats_cs::store_results() {
    engine::Settings& store = settings();
    const int sessions = store.get_int("num_analyse_sessions", 0);
    const int volume = *percentage(voice_vol_good->text());
    log().info("eye contact left: " + figure(left_per));
    log().info("eye contact right: " + figure(right_per));
    store.set_int("num_analyse_sessions", sessions + 1);
    log().info("Eye contact: " + std::to_string(eye_contact_score));
    log().info("Total words: " + std::to_string(total_num_words));
    log().info("Readability score: " + std::to_string(readability_score));
    store.set_int("user_hesitation", hesitation_count);
    store.set_int("user_volume", volume);
    store.set_int("user_eye_contact", eye_contact_score);
    store.set_int("user_total_number_words", total_num_words);
    store.set_int("user_listenability", readability_score);
    store.set_int("user_speaking_pace", words_per_min);
    // This is the time show_pace() left after taking off the interviewer's part, whereas the 15 s
    // gate looks at the full speech_total_time.
    store.set_int("user_speech_time", engine::round_half_even(speech_total_time_int));
    store.set_int("user_eye_contact_left", engine::round_half_even(left_per));
    // Comes after the last setting is written. With no tracker in the room the results just stay
    // in the settings.
    if (engine::UsageTracker* tracker = engine::find_usage_tracker(runtime())) {
        tracker->trigger_user_analysis();
        log().info("app_analysis script has been triggered");
    }
}

}  // namespace speech
