// The on-disk bundle cache, keyed by address and version. One file per address: a short header
// naming the address and version and the length and SHA-256 of the bytes as they were fetched,
// then those bytes. File names are derived from a hash of the address, never from bundle data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bundles {

// What the cache holds for an address and version.
struct CachedBundle {
    std::optional<std::string> bytes;   // the bytes as fetched, when they are there unchanged
    std::string changed;                // how an entry of this address and version differs from what was fetched
};

class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The cache folder exists or could be made.
    bool ready();
    // The bytes stored for this address, when they were stored with this version and still have
    // the length and hash they were fetched with.
    CachedBundle read(const std::string& address, int version) const;
    // Replaces what is stored for the address; returns an error text, empty on success.
    std::string write(const std::string& address, int version, const std::string& bytes);
    void forget(const std::string& address);
    void clear();

private:
    std::filesystem::path file_for(const std::string& address) const;
    std::filesystem::path folder_;
};

}  // namespace bundles
