// The gaze boxes (central, left, right), timed relative to the speech start, and the eye-contact
// score out of 10.
#include <algorithm>

#include "platform/rounding.h"
#include "speech/room_stats/room_stats.h"

namespace speech {
namespace {

struct EyeContactText {
    int above;
    const char* text;
};

// Read from the top, and the first row whose limit lies below the score wins, so the limits must
// descend. 7 to 10 is good, 4 to 6 is some and 0 to 3 is lacking; the -1 lets a score of 0 match.
constexpr EyeContactText eye_contact_texts[] = {
    {6, "Good eye contact, audience is more likely to remain attentive."},
    {3, "Some eye contact, focus more on the audience to keep them engaged."},
    {-1, "Lacking eye contact, try to focus more on the audience."},
};

// One gaze box's fields: whether the gaze is in it, its last entry and exit, and its closed time.
struct Box {
    // Pointers to members let one enter and one leave serve the three boxes.
    int room_stats_cs::*inside;
    float room_stats_cs::*enter, room_stats_cs::*exit, room_stats_cs::*total;
};

constexpr Box central{&room_stats_cs::eye_contact_trigger_not_look_away, &room_stats_cs::eye_contact_time_enter,
                      &room_stats_cs::eye_contact_time_exit, &room_stats_cs::eye_contact_time};
constexpr Box left{&room_stats_cs::left_side_trig, &room_stats_cs::eye_contact_time_enter_left,
                   &room_stats_cs::eye_contact_time_exit_left, &room_stats_cs::eye_contact_time_left};
constexpr Box right{&room_stats_cs::right_side_trig, &room_stats_cs::eye_contact_time_enter_right,
                    &room_stats_cs::eye_contact_time_exit_right, &room_stats_cs::eye_contact_time_right};

float since_speech_start(const room_stats_cs& s) { return s.time().time - s.speech_start_time; }

// Adds the latest visit, so entering at 2 s and leaving at 5.5 s adds 3.5. Each call adds again,
// even if no new visit has taken place.
void add_interval(room_stats_cs& s, const Box& b) { s.*b.total += s.*b.exit - s.*b.enter; }

// Only the latest entry time is kept; the total does not change until the box is left.
void enter(room_stats_cs& s, const Box& b) {
    s.*b.inside = 1;
    s.*b.enter = since_speech_start(s);
}

void leave(room_stats_cs& s, const Box& b) {
    s.*b.inside = 0;
    // The exit time must be set before the interval is added, or the previous exit would be used.
    s.*b.exit = since_speech_start(s);
    add_interval(s, b);
}

}  // namespace

void room_stats_cs::eye_contact_box() { enter(*this, central); }
void room_stats_cs::eye_contact_box_NOT() { leave(*this, central); }
void room_stats_cs::eye_contact_left_box() { enter(*this, left); }
void room_stats_cs::eye_contact_box_left_NOT() { leave(*this, left); }
void room_stats_cs::eye_contact_right_box() { enter(*this, right); }
void room_stats_cs::eye_contact_box_right_NOT() { leave(*this, right); }
void room_stats_cs::total_eye_contact_time() { add_interval(*this, central); }
void room_stats_cs::total_eye_contact_time_left() { add_interval(*this, left); }
void room_stats_cs::total_eye_contact_time_right() { add_interval(*this, right); }

void room_stats_cs::eye_contact_precentage() {
    // A central visit still open at the end has not been added yet, so it is closed before
    // scoring.
    if (eye_contact_trigger_not_look_away == 1) eye_contact_box_NOT();
    eye_contact_precentage2();
}

// Gaze time can exceed the speech (side boxes still open, overlapping boxes): the score stays
// within 0 to 10.
void room_stats_cs::eye_contact_precentage2() {
    // Equals the central share of the speech in percent and needs a speech_total_time above zero.
    // With 45 s of 60 s it is (1 - 15/60) * 100 = 75, then 7.5, which rounds half to even to 8 and
    // shows "8/10".
    eye_contact_perc = (1 - (speech_total_time - eye_contact_time) / speech_total_time) * 100;
    eye_contact_score = engine::round_half_even(std::clamp(eye_contact_perc / 10, 0.0f, 10.0f));
    Text_eye_stats_score->set_text(std::to_string(eye_contact_score) + "/10");
    for (const EyeContactText& t : eye_contact_texts)
        if (eye_contact_score > t.above) {
            Text_eye_stats->set_text(t.text);
            break;
        }
}

}  // namespace speech
