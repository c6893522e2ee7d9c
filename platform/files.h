// Files in the data folder and on external storage: listings with one defined order, files that
// take their name only once written in full, removal that logs what failed, and the files that
// one component writes and another reads or deletes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// ---- Listings (folder_listing.cpp, slide_decks.cpp) ----

// The regular files at the top level of `folder` (only those ending in `extension` when given);
// a missing folder lists nothing. Listings that serve as indexes (slide decks, custom questions)
// come through here for their one defined order: by file name, with runs of digits compared by
// value, so "custom_q10.mp3" follows "custom_q9.mp3" and files added under higher numbers keep
// the earlier files' positions.
std::vector<std::filesystem::path> list_files(const std::filesystem::path& folder, std::string_view extension = {});

// The slide decks of the data folder: every "*.pdf" at its top level, in the order of
// list_files(). `presentation_num` is an index into this listing, so every component that
// resolves it lists the decks through here.
std::vector<std::filesystem::path> list_slide_decks(const std::filesystem::path& data_folder);

// The index of the deck named like `deck` in that listing, if it is there.
std::optional<int> slide_deck_index(const std::filesystem::path& data_folder, const std::filesystem::path& deck);

// ---- Writing (pending_file.cpp) ----

// A file written in full before it takes its name: the bytes go to a temporary file beside the
// target, which replaces the target only on commit(). A write that fails or is abandoned leaves
// the earlier file as it was and nothing half-written behind.
class PendingFile {
public:
    explicit PendingFile(std::filesystem::path target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool write(std::span<const std::uint8_t> bytes);
    // Renames the finished file over the target; false (with error()) when that failed.
    bool commit();
    const std::string& error() const { return error_; }

private:
    void fail(std::string what);

    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::ofstream out_;
    std::string error_;
    bool committed_ = false;
};

// Replaces `target` by `bytes` through a PendingFile; false (with `error`) when that failed.
bool replace_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, std::string& error);

// ---- Removal (file_removal.cpp) ----

// Removes `path` with everything under it, where a missing one is no error. True when something
// was removed; a failure is logged as "Cannot delete PATH: REASON".
bool remove_logged(const std::filesystem::path& path, Log& log);

// ---- External storage (external_notes.cpp) ----

// The user's own notes, "notes.txt" in the application folder on external storage, which the
// setting `internal_storage_location` names relative to the device's working directory. None
// when that setting is missing, empty or absolute (no folder of ours): never a file at the root.
std::optional<std::filesystem::path> external_notes_file(const std::string& storage_location,
                                                         const std::filesystem::path& working_directory);

// ---- Shared files of the data folder ----

// The speaker notes fetched from the learning platform; the notes tab and the logout delete them.
inline constexpr const char* notes_file_name = "downloaded_notes.txt";

}  // namespace engine
