/*
 * Holds the default texts of the feedback questions and merges a reply into the texts in use,
 * question by question, so that a partial reply changes only what it names.
 */
#include "live/voip_feedback/feedback_questions.h"

#include <nlohmann/json.hpp>

#include "platform/scene.h"

namespace live {

const FeedbackQuestions default_feedback_questions = {
    "How well overall did this person perform?", "Did you feel engaged?", "Was the message clear?",
    "Did the user connect with the audience?", "Do you want to learn more about this topic?"};

FeedbackQuestions apply_feedback_questions(const FeedbackQuestions& current, std::string_view reply, engine::Log& log) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so takes the same branch as a wrong type.
    const auto doc = nlohmann::json::parse(reply, nullptr, false);
    if (!doc.is_object()) {
        log.warning("The feedback questions reply is not a JSON object; the current questions stay");
        return current;
    }
    FeedbackQuestions out = current;
    for (std::size_t k = 0; k < feedback_question_count; ++k) {
        // The keys count from 1, so element 0 is read from key "1".
        const auto it = doc.find(std::to_string(k + 1));
        if (it != doc.end() && it->is_string()) {
            out[k] = it->get<std::string>();
        } else {
            log.warning("The feedback questions reply holds no text for question " + std::to_string(k + 1) +
                        "; its current text stays");
        }
    }
    return out;
}

}  // namespace live
