#include "speech/eye_contact_score.h"

namespace speech {

void show_eye_contact_score(int score, const EyeContactAdvice& advice, engine::Text& score_text, engine::Text& advice_text) {
    score_text.set_text(std::to_string(score) + "/10");
    advice_text.set_text(score < 4 ? advice[0] : score < 7 ? advice[1] : advice[2]);
}

}  // namespace speech
