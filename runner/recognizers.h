// The speech recognisers `rostrava speak` can listen with, chosen by name.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace runner {

// Why the chosen recogniser cannot listen, in one line for the user.
class RecognizerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// In the order the help lists them; the first is the default.
std::vector<std::string> recognizer_names();

// Makes the named recogniser the speech service of the driver's runtime.
void install_recognizer(const std::string& name, drive::Driver& d);

}  // namespace runner
