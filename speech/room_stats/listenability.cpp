// Listenability: the learning platform punctuates the transcript, and a reading-ease score with
// whole-number quotients is computed from its sentences and the syllables of the spoken parts.
#include <algorithm>
#include <cctype>
#include <regex>

#include "platform/rounding.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/web.h"
#include "speech/room_stats/room_stats.h"

namespace speech {
namespace {

constexpr float poll_period = 1;

struct Band {
    int above;   // scores above this fall in the band
    int index;
};

constexpr Band bands[] = {{90, 0}, {80, 1}, {70, 2}, {60, 3}, {50, 4}, {30, 5}};
constexpr int last_band = 6;

int band_of(int score) {
    for (const Band& b : bands)
        if (score > b.above) return b.index;
    return last_band;
}

int sentence_marks(const std::string& text) {
    static const std::regex marks(R"(\.|\?|\!|\:|\;)");
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), marks), std::sregex_iterator()));
}

bool is_vowel(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

std::string trimmed_lower(const std::string& word) {
    std::string w;
    for (unsigned char c : word) w += static_cast<char>(std::tolower(c));
    const auto first = w.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) return "";
    return w.substr(first, w.find_last_not_of(" \t\n\r\f\v") - first + 1);
}

}  // namespace

engine::Routine room_stats_cs::get_punctuated_text() {
    const web::Request asked = service<web::Client>().post(
        punctuate_url_, {{"text", user_text_string}, {"user_email", settings().get_string("user_email")}});
    co_await asked;
    if (asked.failed()) {
        punctuation_error = asked.error();
        log().warning(asked.error());
        co_return;
    }
    // Polling ends with the storing window: a score that came later would never be stored.
    while (results_from_punctuate != 1 && !storing_window_closed_) {
        if (!poll_in_flight_) start(get_punctuated_text2());
        co_await engine::seconds(poll_period);
        log().info("in punctuate while loop");
    }
    if (results_from_punctuate == 1) calc_readability();
}

engine::Routine room_stats_cs::get_punctuated_text2() {
    poll_in_flight_ = true;
    const web::Request poll =
        service<web::Client>().post(punctuate_url_, {{"user_email", settings().get_string("user_email")}, {"results", "True"}});
    co_await poll;
    poll_in_flight_ = false;
    if (poll.failed()) {
        punctuation_poll_error = poll.error();
        log().warning(poll.error());
        co_return;
    }
    const std::string reply = poll.text();
    if (reply == "None" || reply.empty()) co_return;
    // Bytes that are not text would be scored and stored as if the platform had punctuated.
    if (!engine::is_plain_text(reply)) {
        punctuation_poll_error = engine::is_valid_utf8(reply) ? "the punctuated text holds control characters"
                                                              : "the punctuated text is not valid UTF-8";
        log().warning("The learning platform's punctuation reply was refused: " + punctuation_poll_error);
        co_return;
    }
    punctuated_text = reply;
    log().info("Punctuated Text: " + punctuated_text);
    results_from_punctuate = 1;
}

void room_stats_cs::calc_readability() {
    const int marks0 = sentence_marks(user_text_string);
    const int marks1 = sentence_marks(punctuated_text);
    log().info("Punc. count: " + std::to_string(marks1));
    log().info("Punc. initial count: " + std::to_string(marks0));
    for (const std::string& part : user_text_spoken) syllable_count += SyllableCount(part);
    // Fewer marks than the raw transcript held must not count as a negative number of sentences.
    const int sentences = std::max(1, marks1 - marks0);
    const int words = static_cast<int>(user_text_spoken.size());
    const float score = (static_cast<float>(words / sentences) * -1.015f + 206.835f) +
                        static_cast<float>(syllable_count / words) * -84.6f;
    readability_score = engine::round_half_even(score);
    flesch_score = flesch_score_array[band_of(readability_score)];
    log().info("Flesch Score: " + flesch_score);
    if (flesch_panel) {
        flesch_panel->set_active(true);
        flesch_number->set_text(std::to_string(readability_score));
        flesch_meaning->set_text(flesch_score);
    }
    readability_ready = 1;
}

// The vowel memory carries over from the previous word, as the score has always counted it.
int room_stats_cs::SyllableCount(const std::string& word) {
    const std::string w = trimmed_lower(word);
    int count = 0;
    for (char c : w) {
        const bool vowel = is_vowel(c);
        if (vowel && !lastWasVowel) ++count;
        lastWasVowel = vowel;
    }
    if ((w.ends_with("e") || w.ends_with("es") || w.ends_with("ed")) && !w.ends_with("le")) --count;
    return count;
}

}  // namespace speech
