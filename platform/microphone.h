// The microphone: capture into a clip whose write position follows the clock.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace engine {

class Microphone {
public:
    virtual ~Microphone() = default;
    virtual std::vector<std::string> devices() const = 0;
    // Starts capturing from `device` (empty: the default microphone) into a new clip of
    // `length_seconds` at `rate`, written round and round when `looping`. nullptr when no clip
    // could be made (no such device, no microphone, bad length or rate).
    virtual ClipPtr start(std::string_view device, bool looping, int length_seconds, int rate) = 0;
    // The frame the capture writes next: rate x elapsed time, modulo the clip's length.
    virtual int position(std::string_view device) const = 0;
    virtual bool is_recording(std::string_view device) const = 0;
    virtual void end(std::string_view device) = 0;
};

}  // namespace engine
