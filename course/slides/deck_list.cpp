/*
 * Turns the slide-deck listing into strings and hands out single entries with forward slashes. The
 * list keeps paths as listed; they are normalised only when deck_at() fetches one.
 */
#include "course/slides/deck_list.h"

#include "platform/files.h"

namespace course {
namespace {

void replace_all(std::string& s, const std::string& from, const std::string& to) {
    // Searching resumes after the inserted text, so a replacement is never matched again.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

std::vector<std::string> deck_list(const std::filesystem::path& data_folder) {
    std::vector<std::string> out;
    for (const auto& deck : engine::list_slide_decks(data_folder)) out.push_back(deck.string());
    return out;
}

std::string normalise_separators(std::string path) {
    replace_all(path, "//", "/");
    // Pairs go before singles; otherwise a double backslash would become two slashes.
    replace_all(path, "\\\\", "/");
    replace_all(path, "\\", "/");
    return path;
}

std::optional<std::string> deck_at(const std::vector<std::string>& list, int index) {
    // Covers an empty list and a stored index of -1 too.
    if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
    return normalise_separators(list[static_cast<std::size_t>(index)]);
}

}  // namespace course
