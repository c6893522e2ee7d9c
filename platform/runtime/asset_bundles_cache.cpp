/*
 * Stores fetched bundles as files and hands them back only while their length and hash still
 * match. A write goes to a temporary file, is synced and then renamed over the old entry; a read
 * matches the header, then the length, then the hash, and stops at the first that differs. Both
 * build the header with the same function, so they agree on its layout.
 */
#include "platform/runtime/asset_bundles_cache.h"

#include <fcntl.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>

namespace bundles {
namespace {

// Entries of the first format carry no hash: they read as absent and are fetched again.
constexpr const char* magic = "rostrava-bundle-cache 2";

std::string header(const std::string& address, int version) {
    return std::string(magic) + "\n" + std::to_string(version) + "\n" + address + "\n";
}

std::string sha256_hex(const std::string& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    std::ostringstream out;
    out << std::hex << std::setfill('0');
    // setw holds for one insertion only, so it is set again for each byte; without it 0x0a would
    // come out as "a" and the hash would lose a digit.
    for (const unsigned char b : digest) out << std::setw(2) << static_cast<int>(b);
    return out.str();
}

// The length and hash of the bytes, one line each.
std::string fingerprint(const std::string& bytes) { return std::to_string(bytes.size()) + "\n" + sha256_hex(bytes) + "\n"; }

// The line at `at`, moving `at` past its line feed; nullopt when no line feed follows.
std::optional<std::string> line_at(const std::string& text, std::size_t& at) {
    const auto end = text.find('\n', at);
    if (end == std::string::npos) return std::nullopt;
    std::string line = text.substr(at, end - at);
    at = end + 1;
    return line;
}

std::string hex_hash(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    // The result only names a file. Two addresses with the same hash share one file, and the
    // header check in read then makes the one not stored last read as absent.
    for (const unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    std::ostringstream out;
    out << std::hex << h;
    return out.str();
}

}  // namespace

bool BundleCache::ready() {
    std::error_code ec;
    if (std::filesystem::is_directory(folder_, ec)) return true;
    std::filesystem::create_directories(folder_, ec);
    return std::filesystem::is_directory(folder_, ec);
}

std::filesystem::path BundleCache::file_for(const std::string& address) const {
    return folder_ / (hex_hash(address) + ".bundle");
}

// There are three outcomes: the bytes when all matches, an empty result when the entry is missing
// or belongs to another address or version, and a text in changed when the right entry has
// different contents.
CachedBundle BundleCache::read(const std::string& address, int version) const {
    std::ifstream in(file_for(address), std::ios::binary);
    if (!in) return {};
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string head = header(address, version);
    // The header ends in a line feed, so a stored address that merely starts with this one does
    // not match.
    if (all.compare(0, head.size(), head) != 0) return {};
    std::size_t at = head.size();
    const auto length = line_at(all, at);
    const auto hash = line_at(all, at);
    if (!length || !hash) return {std::nullopt, "its header is cut short"};
    std::string bytes = all.substr(at);
    if (*length != std::to_string(bytes.size()))
        return {std::nullopt, "its length changed from " + *length + " to " + std::to_string(bytes.size()) + " bytes"};
    if (*hash != sha256_hex(bytes)) return {std::nullopt, "its SHA-256 changed"};
    return {std::move(bytes), {}};
}

std::string BundleCache::write(const std::string& address, int version, const std::string& bytes) {
    if (address.find('\n') != std::string::npos) return "the bundle address holds a line break";
    if (!ready()) return "the bundle cache folder " + folder_.string() + " cannot be made";
    const auto file = file_for(address);
    auto tmp = file;
    tmp += ".tmp";
    const std::string content = header(address, version) + fingerprint(bytes) + bytes;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return "cannot create " + tmp.string();
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        // write may take fewer bytes than asked, so the loop goes on from done; zero or an error
        // ends it, and the short count marks the failure below.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename gives it the final name, or a crash could
    // leave an entry in place with missing contents.
    const bool ok = done == content.size() && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return "cannot write the cached bundle " + file.string();
    }
    return {};
}

void BundleCache::forget(const std::string& address) {
    std::error_code ec;
    std::filesystem::remove(file_for(address), ec);
}

void BundleCache::clear() {
    std::error_code ec;
    // A missing folder sets ec and gives an empty loop; files with other extensions stay.
    for (const auto& e : std::filesystem::directory_iterator(folder_, ec))
        if (e.path().extension() == ".bundle" || e.path().extension() == ".tmp") std::filesystem::remove(e.path(), ec);
}

}  // namespace bundles
