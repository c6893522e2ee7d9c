// The culture tours: a region's sights one location ("cult_scene" and a number) at a time,
// advanced by the Next button, with the exit button once the last location is on show.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/scene.h"

namespace business {

class course_eng_culture : public engine::Component {
public:
    static constexpr std::size_t most_locations = 11;

    // Set in the scene.
    engine::Ref<engine::Object> main_buttons, button_exit_end;
    // location1 .. location11, found at load.
    std::array<engine::Ref<engine::Object>, most_locations> location;
    int counter = 0;   // Next presses so far

    void next_env_culture();

    void begin() override { start(load_assets()); }
    void frame() override;

    struct Tour {
        std::string_view scene;
        int locations;   // cult_scene1 .. this one; all but the first are hidden at load
        int exit_at;     // the counter at which the tour ends
    };
    static std::span<const Tour> tours();

private:
    engine::Routine load_assets();
    const Tour* active_tour() const;
};

}  // namespace business
