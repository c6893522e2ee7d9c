// The reply of the learning platform's feedback questions: a JSON object whose keys "1" to "5"
// hold the five question texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Log;
}

namespace live {

inline constexpr std::size_t feedback_question_count = 5;
using FeedbackQuestions = std::array<std::string, feedback_question_count>;

extern const FeedbackQuestions default_feedback_questions;

// The questions after a reply: each key "k" that holds a text replaces question k; a key that is
// missing or holds anything else keeps the current text. A reply that is no JSON object changes
// nothing. What was kept is logged.
FeedbackQuestions apply_feedback_questions(const FeedbackQuestions& current, std::string_view reply, engine::Log& log);

}  // namespace live
