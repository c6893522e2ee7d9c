/*
 * Openers are found by a linear search on their operation name, and opening one loads the scene of
 * its row.
 */
#include "app/navigation/load_rooms.h"

#include <stdexcept>
#include <string>

namespace navigation {

const Opener& opener_named(std::string_view operation) {
    for (const Opener& row : openers)
        if (row.operation == operation) return row;
    throw std::invalid_argument("No scene opener is called \"" + std::string(operation) + "\"");
}

void load_rooms::open(const Opener& row) { scenes().load(row.scene); }

void bind_opener(engine::Button& button, load_rooms& rooms, std::string_view operation) {
    const Opener& row = opener_named(operation);
    engine::Ref<load_rooms> target(rooms);
    // The listener keeps a reference to the table row, not a copy, so the row must outlive the
    // button.
    button.add_listener([target, &row] { target->open(row); });
}

}  // namespace navigation
