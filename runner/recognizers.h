// The speech recognisers a user can pick by name for `rostrava speak`.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

namespace runner {

// In the order the help lists them; the first is the default.
std::vector<std::string> recognizer_names();

// The recogniser of one of those names.
host::Recognizer recognizer_named(const std::string& name);

}  // namespace runner
