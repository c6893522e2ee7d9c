// Impromptu speaking in the public-speaking room and the rooms built on it, and in the anxiety
// course's room: the family of the active scene gives the deck, the seconds per topic, the topics
// per run and the intro picture. Every run's end is reported as a completed scenario.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "scenarios/presentation/impromptu_run.h"

namespace presentation {

enum class ImpromptuDeck { pub, eng, pbs, sal, anx };
inline constexpr std::size_t impromptu_deck_count = 5;

struct ImpromptuDeckRow {
    std::size_t slides;
    float topics_per_run;
};

struct ImpromptuFamily {
    std::string_view scene;
    ImpromptuDeck deck;
    std::optional<float> seconds_per_topic;   // none: the room offers no run
};

class course_impromptu : public ImpromptuRun {
public:
    // Set in the scene: the intro pictures and the shared slide arrays that the bundle loader
    // fills, by deck (the anxiety room has none).
    std::array<Slide, impromptu_deck_count> intro_pictures;
    std::array<std::span<const Slide>, impromptu_deck_count> shared_slides;

    float slide_timer_total = 0;

    course_impromptu();

    void begin() override;

    static std::span<const ImpromptuDeckRow> decks();
    static std::span<const ImpromptuFamily> families();
    // The family of `scene`, or none.
    static const ImpromptuFamily* family_of(std::string_view scene);

protected:
    std::span<Slide> deck() override;
    bool can_begin() const override;
    float seconds_left(float elapsed) const override { return slide_timer_total - elapsed; }
    float expiry_seconds() const override { return slide_timer_total + 0.4f; }
    float& topics_left() override;
    float topics_per_run() const override;
    Slide intro_picture() const override;
    void run_ended() override;

private:
    static std::size_t index(ImpromptuDeck d) { return static_cast<std::size_t>(d); }
    const ImpromptuFamily* family() const;
    engine::Routine finish_load_room();

    std::array<std::vector<Slide>, impromptu_deck_count> own_;
    std::array<float, impromptu_deck_count> counters_{};
    float spare_counter_ = 0;
};

}  // namespace presentation
