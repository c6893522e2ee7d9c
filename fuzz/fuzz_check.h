// What a fuzz target asserts of its parser. A broken invariant names itself and aborts: libFuzzer
// keeps the input as a crash, and the corpus replay fails its test.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : ::fuzz::broken(#condition, __FILE__, __LINE__))
