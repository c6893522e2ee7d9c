// A disk that fills up, for a death-test child: file writes past a size fail as they would on a
// full disk (EFBIG; the signal that would end the process is ignored). The child then reports
// its log's errors on standard error, where the parent's pattern looks for them, and exits.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace faults {

inline void fill_disk_after(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

[[noreturn]] inline void report_errors_and_exit(drive::Driver& d) {
    for (const std::string& e : d.errors()) std::fprintf(stderr, "logged: %s\n", e.c_str());
    std::fflush(stderr);
    std::_Exit(0);
}

// Names in `folder` of files a write left behind half-done: temporary and partial files.
inline std::vector<std::string> half_written_in(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".tmp") || name.ends_with(".part") || name == "user_voice_temp.wav") out.push_back(name);
    }
    return out;
}

}  // namespace faults
