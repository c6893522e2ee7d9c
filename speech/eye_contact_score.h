// What the listener and interview eye-contact components share: the share of a timed period
// spent in the gaze box, and the advice for a score out of 10.
#pragma once

#include <array>
#include <string>

#include "platform/ui.h"

namespace speech {

// The advice below 4, from 4 to below 7, and from 7.
using EyeContactAdvice = std::array<const char*, 3>;

// Percent of `period` seconds spent in the box; NaN when the period is 0.
inline float eye_contact_share(float period, float in_box) { return (1.0f - (period - in_box) / period) * 100.0f; }

// Writes the score ("7/10") and its advice.
void show_eye_contact_score(int score, const EyeContactAdvice& advice, engine::Text& score_text, engine::Text& advice_text);

}  // namespace speech
