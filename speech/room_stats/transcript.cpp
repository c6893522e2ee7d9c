// The transcript metrics after a speech: words, hesitations, the three chosen keywords, the
// hesitation sentence and the words per minute with its advice.
#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/rounding.h"
#include "platform/settings.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "speech/room_stats/room_stats.h"

namespace speech {
namespace {

// Compared with a part exactly as it was transcribed, case included.
constexpr const char* fillers[] = {"uhm", "uh", "%HESITATION", "like", "um"};
// One hint for each display slot, in order.
constexpr const char* keyword_hints[] = {"No keywords selected", "Select after pressing Analyse",
                                         "Pick 3 keywords from the list"};
constexpr const char* interview_rooms[] = {"interview_room", "int_general"};

struct PaceAdvice {
    int above;   // words per minute above which it applies
    const char* text;
};

// Highest limit first, because show_pace() takes the first row that is exceeded: 100 passes over
// 140 and stops at 59. The -1 row catches the rest, 0 included.
constexpr PaceAdvice pace_advice[] = {
    {140, "Try and slow down your speaking speed."},
    {59, "Good speaking pace."},
    {-1, "Try to speak a little faster."},
};

std::string lower_case(std::string s) {
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace

// Splits at every single space and keeps empty parts: "a  b" with two spaces gives "a", "" and
// "b", and an empty transcript gives one empty part. The word counts include these.
std::vector<std::string> transcript_parts(const std::string& transcript) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t space; (space = transcript.find(' ', from)) != std::string::npos; from = space + 1)
        parts.push_back(transcript.substr(from, space - from));
    // The rest after the last space, or the whole text when there is none.
    parts.push_back(transcript.substr(from));
    return parts;
}

engine::Routine room_stats_cs::wait_before_publish_for_text_to_catchup2() {
    // Leaves three seconds for late text to reach text_speech_obj before it is read.
    co_await engine::seconds(3);
    wordcount();
}

void room_stats_cs::wordcount() {
    user_text_string = text_speech_obj->text();
    // Emptied once read, so that this text is not counted again with a later speech.
    text_speech_obj->set_text("");
    const std::vector<std::string> parts = transcript_parts(user_text_string);
    // Appended to what is already there, whereas total_num_words below covers this transcript
    // alone.
    user_text_spoken.insert(user_text_spoken.end(), parts.begin(), parts.end());
    // With 10 parts or fewer no punctuation is requested, and first_failed_gate() then reports a
    // short transcript.
    if (user_text_spoken.size() > 10) start(get_punctuated_text());
    total_num_words = static_cast<int>(parts.size());
    count_transcript(parts);
    // The microphone widget keeps its own hesitation count, which is added to the fillers found in
    // the text.
    if (engine::Object* mic = runtime().find(mic_widget_name))
        hesitation_count += mic->get<MicrophoneWidget>()->hesitation_counter_store;
    log().info("Total hesitation count:" + std::to_string(hesitation_count));
    show_keywords();

    // The full length, with any interviewer time still in it: 125 s reads "2min 5sec".
    const int whole_seconds = engine::round_half_even(speech_total_time);
    stats_filler_words->set_text(std::to_string(hesitation_count));
    stats_filler_words_text->set_text("You had " + std::to_string(hesitation_count) + " hesitation word(s) out of " +
                                      std::to_string(total_num_words) + " in your speech lasting " +
                                      std::to_string(whole_seconds / 60) + "min " + std::to_string(whole_seconds % 60) +
                                      "sec.");
    show_pace();
    // Comes last because storing reads the counts, the pace and the reduced speech time set above.
    start(send_data_server());
}

// An empty keyword slot (the picker was left without saving) would match every empty part.
void room_stats_cs::count_transcript(const std::vector<std::string>& parts) {
    const auto keywords = settings().get_string_array("keywords_pos", keyword_count.size());
    for (const std::string& part : parts) {
        if (std::ranges::find(fillers, part) != std::ranges::end(fillers)) ++hesitation_count;
        // Only the spoken part is lowered; the keyword is compared as stored.
        const std::string lower = lower_case(part);
        for (std::size_t j = 0; j < keyword_count.size(); ++j)
            if (!keywords[j].empty() && lower == keywords[j]) ++keyword_count[j];
    }
}

void room_stats_cs::show_keywords() {
    // A room without the keyword displays leaves the first slot unset, which stands for all three.
    if (!keyword_display[0]) return;
    const bool chosen = settings().has("keywords_pos");
    const auto keywords = settings().get_string_array("keywords_pos", keyword_count.size());
    for (std::size_t j = 0; j < keyword_display.size(); ++j) {
        // With no choice stored the hints appear; a slot left empty in a stored choice is blanked,
        // and a filled one shows the word and its count.
        if (!chosen)
            keyword_display[j]->set_text(keyword_hints[j]);
        else if (keywords[j].empty())
            keyword_display[j]->set_text("");
        else
            keyword_display[j]->set_text(capitalised(keywords[j]) + ": " + std::to_string(keyword_count[j]));
    }
}

void room_stats_cs::show_pace() {
    // The interviewer's time comes off this copy; speech_total_time stays whole for the 15 s gate.
    speech_total_time_int = speech_total_time;
    const float interviewer = interviewer_seconds();
    // Taken off only if some time remains: 120 s with 30 s of interviewer leaves 90 s, so 180
    // words make 120 a minute. Otherwise the full time is used.
    if (speech_total_time_int - interviewer > 0) speech_total_time_int -= interviewer;
    // No speaking time gives no pace rather than an endless one.
    words_per_min = speech_total_time_int > 0
                        ? engine::round_half_even(static_cast<float>(total_num_words) / (speech_total_time_int / 60))
                        : 0;
    stats_pace->set_text(std::to_string(words_per_min));
    for (const PaceAdvice& advice : pace_advice)
        if (words_per_min > advice.above) {
            stats_pace_text->set_text(advice.text);
            break;
        }
}

// The interviewer's spoken seconds in the two interview rooms; 0 elsewhere.
float room_stats_cs::interviewer_seconds() {
    if (std::ranges::find(interview_rooms, scenes().active_name()) == std::ranges::end(interview_rooms)) return 0;
    // Not the first shown "EventHub": a variant's own comes first and holds no script, the base
    // room's under it does.
    const auto* script = runtime().find_component<InterviewerSpeech>();
    // A script found on an object of another name counts as none.
    if (!script || script->object().name() != interviewer_speech_object) return 0;
    std::ostringstream line;
    line << "Interviewer spoken length: " << script->audio_spoken_length;
    log().info(line.str());
    return script->audio_spoken_length;
}

}  // namespace speech
