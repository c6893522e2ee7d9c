// Where the runner reads commands and writes its output, so tests can give it string streams.
#pragma once

#include <iosfwd>

namespace runner {

struct Console {
    std::istream& in;
    bool in_is_terminal;   // commands are then read one at a time, with a prompt
    std::ostream& out;     // dumps, listings, the prompt
    std::ostream& err;     // log lines and failures
    bool err_is_terminal = false;   // a progress line may then be shown and rewritten there
};

}  // namespace runner
