/*
 * Replaces a file only once its new content is completely written. Bytes go to a temporary file
 * beside the target, commit renames it into place, and the destructor removes it if no commit
 * succeeded. The first error sticks and makes later writes and the commit fail.
 */
#include "platform/files.h"

namespace engine {

// For "save.json" the temporary file is ".save.json.part". Using the same folder keeps the rename
// within one file system.
PendingFile::PendingFile(std::filesystem::path target)
    : target_(std::move(target)), temp_(target_.parent_path() / ("." + target_.filename().string() + ".part")) {
    out_.open(temp_, std::ios::binary | std::ios::trunc);
    if (!out_) fail("cannot create " + temp_.string());
}

PendingFile::~PendingFile() {
    if (committed_) return;
    // Closed first because some systems refuse to delete an open file.
    out_.close();
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
}

void PendingFile::fail(std::string what) {
    if (!error_.empty()) return;
    error_ = std::move(what);
}

bool PendingFile::write(std::span<const std::uint8_t> bytes) {
    if (!error_.empty()) return false;
    out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out_) fail("cannot write " + temp_.string());
    return error_.empty();
}

bool PendingFile::commit() {
    if (!error_.empty()) return false;
    // Closing flushes buffered bytes, so a full disk may show only here, and must be noticed
    // before the target is replaced.
    out_.close();
    if (!out_) {
        fail("cannot write " + temp_.string());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    if (ec) {
        error_ = "cannot store " + target_.string() + ": " + ec.message();
        return false;
    }
    committed_ = true;
    return true;
}

bool replace_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, std::string& error) {
    PendingFile file(target);
    if (file.write(bytes) && file.commit()) return true;
    error = file.error();
    return false;
}

}  // namespace engine
