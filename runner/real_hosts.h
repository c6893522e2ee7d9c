// Whether a run talks to real hosts: a configuration that names a host or service address of its
// own does; one that only gives client domains, video lists or the bundle extension talks to the
// hosts the defaults name, which are none, so it stays on the simulated server.
#pragma once

#include "platform/config.h"

namespace runner {

bool names_hosts(const engine::Config& c);

}  // namespace runner
