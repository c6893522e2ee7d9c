// A run of impromptu topics: one shuffled slide after another, each talked about while a
// countdown runs, until the run's number of topics has been shown; then the finish panel. What
// differs between the rooms (deck, seconds, topics, intro picture, what a run's end reports) is
// asked of the room's lesson.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace presentation {

using Slide = std::shared_ptr<const engine::Texture>;

// "12" with 12 s left; below 9.5 s a leading "0" keeps two digits. Halves go to the even
// neighbour.
std::string impromptu_timer_text(float seconds_left);

class ImpromptuRun : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> slide_holder, slides_left, canvas_intro, canvas_finish;
    engine::Ref<engine::Text> timer, slide_count;

    float reset_time = 0;
    float scene_time_secs = 0;
    std::string secs_to_string;
    int slide_num = 0;
    int begin_impromptu_trigger = 0;

    // A run begins with its first slide, the countdown and the topics left shown.
    void begin_impromptu();
    // The current topic's countdown starts again from the full time.
    void reset_time_start() { reset_time = time().time; }
    // The next slide of the deck; the deck repeats in the same shuffled order.
    void change_slide();

    void frame() override;

protected:
    // The room's deck; empty where the room has none.
    virtual std::span<Slide> deck() = 0;
    virtual bool can_begin() const = 0;
    virtual void on_begin() {}
    virtual float seconds_left(float elapsed) const = 0;
    virtual float expiry_seconds() const = 0;
    virtual float& topics_left() = 0;
    virtual float topics_per_run() const = 0;
    virtual Slide intro_picture() const = 0;
    virtual void run_ended() {}

    void show_on_holder(const Slide& slide);
    // Fills the deck from the shared slides, element by element, then shuffles it uniformly.
    void copy_and_shuffle(std::span<const Slide> shared);
    // Waits, frame by frame, while the first shared slide is missing, at most the anchor wait.
    engine::Routine wait_for_first_slide(std::span<const Slide> shared);

private:
    void expire();
    void end_run();
};

}  // namespace presentation
