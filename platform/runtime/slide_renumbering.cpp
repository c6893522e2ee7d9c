/*
 * Renames the listed decks so that their numbers follow their list order, counting from 1. It
 * works in two passes, to parking names and then to targets, because a target may still be another
 * deck's name. A rename that fails is logged and the others go on.
 */
#include "platform/slide_renumbering.h"

#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/runtime/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// `next` belongs to the caller and moves past every number tried, so later calls do not test them
// again.
fs::path free_parking_name(const fs::path& folder, int& next) {
    std::error_code ec;
    for (;;) {
        fs::path p = folder / ("renumbering_slides" + std::to_string(next++) + ".pdf");
        if (!fs::exists(p, ec)) return p;
    }
}

bool move(const fs::path& from, const fs::path& to, Log& log) {
    std::error_code ec;
    // A plain rename would silently replace an existing file on POSIX systems, so a taken name is
    // refused first.
    if (fs::exists(to, ec)) {
        log.warning("Slide deck " + from.filename().string() + " kept its name: " + to.filename().string() +
                    " is taken");
        return false;
    }
    fs::rename(from, to, ec);
    if (ec) log.warning("Slide deck " + from.filename().string() + " could not be renamed: " + ec.message());
    return !ec;
}

}  // namespace

std::string downloaded_slides_name(int number) { return "downloaded_slides" + std::to_string(number) + ".pdf"; }

std::string next_free_deck_name(const fs::path& data_folder, int number) {
    std::error_code ec;
    while (fs::exists(data_folder / downloaded_slides_name(number), ec)) ++number;
    return downloaded_slides_name(number);
}

void renumber_slide_decks(const fs::path& data_folder, Log& log) {
    const auto decks = list_slide_decks(data_folder);
    // If the list is a.pdf, downloaded_slides1.pdf, both are parked with targets 1 and 2. Renaming
    // a.pdf directly would have found its target taken. Only decks that really reached their
    // parking name are entered.
    std::vector<std::pair<fs::path, fs::path>> parked;   // parking name, target
    int next_parking = 1;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        const fs::path target = data_folder / downloaded_slides_name(static_cast<int>(i) + 1);
        if (decks[i].filename() == target.filename()) continue;
        const fs::path parking = free_parking_name(data_folder, next_parking);
        if (move(decks[i], parking, log)) parked.emplace_back(parking, target);
    }
    for (const auto& [parking, target] : parked) move(parking, target, log);
}

}  // namespace engine
