// The room service's contract: one table of cases, run on the in-process fake and on the
// loopback room server.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/rooms/room_fixture.h"

namespace rooms_test {

struct ContractCase {
    const char* name;
    int members;
    // Runs the case; `room` is a meeting ID of its own.
    std::function<void(Meeting&, const std::string& room)> run;
};

const std::vector<ContractCase>& contract_cases();

void run_contract(Meeting::On on, const std::string& server_url = {});

}  // namespace rooms_test
