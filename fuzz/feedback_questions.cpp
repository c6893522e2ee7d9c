// What the peer feedback form reads from the learning platform before it asks its questions: the
// five texts under the keys "1" to "5". A question changes only to a text the reply really holds
// under its key; anything else keeps the current text.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "live/voip_feedback/feedback_questions.h"
#include "platform/runtime/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    const live::FeedbackQuestions current = {"a", "b", "c", "d", "e"};
    const auto out = live::apply_feedback_questions(current, reply, log);
    const auto doc = nlohmann::json::parse(reply, nullptr, false);
    bool all_given = doc.is_object();
    for (std::size_t k = 0; k < live::feedback_question_count; ++k) {
        const auto key = std::to_string(k + 1);
        const bool given = doc.is_object() && doc.contains(key) && doc[key].is_string();
        all_given = all_given && given;
        FUZZ_CHECK(out[k] == (given ? doc[key].get<std::string>() : current[k]));
    }
    FUZZ_CHECK(all_given == log.entries().empty());
    return 0;
}
