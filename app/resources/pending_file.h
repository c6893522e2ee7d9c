// A file written in full before it takes its name: the bytes go to a temporary file beside the
// target, which replaces the target only on commit(). A write that fails or is abandoned leaves
// the earlier file as it was and nothing half-written behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace resources {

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

}  // namespace resources
