// The scene openers: one operation per row of the opener table, each replacing the current
// scenes by its destination. Buttons are bound to them by operation name.
#pragma once

#include <string_view>

#include "app/navigation/scene_tables.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace navigation {

// The row of the opener called `operation`; throws std::invalid_argument for a name the table
// does not hold, so a mistyped binding fails where the scene is built.
const Opener& opener_named(std::string_view operation);

class load_rooms : public engine::Component {
public:
    // Runs the opener called `operation` (for example "open_conference").
    void call(std::string_view operation) { open(opener_named(operation)); }
    void open(const Opener& row);
};

// Binds `button` to the opener called `operation` of `rooms`.
void bind_opener(engine::Button& button, load_rooms& rooms, std::string_view operation);

}  // namespace navigation
