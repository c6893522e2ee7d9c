// Small components and a registry for exercising the engine on its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace engine_test {

// Records its lifecycle calls into a shared journal.
class Recorder : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    int frames = 0;

    void wake() override { note("wake"); }
    void on_enabled() override { note("enabled"); }
    void begin() override { note("begin"); }
    void frame() override { ++frames; }
    void on_disabled() override { note("disabled"); }
    void destroyed() override { note("destroyed"); }

private:
    void note(const char* what) {
        if (journal) journal->push_back(tag + ":" + what);
    }
};

// Notes what its callbacks were asked to say, in the order they ran.
struct Journal : engine::Component {
    std::vector<std::string> lines;
    std::function<void()> note(std::string what) {
        return [this, what] { lines.push_back(what); };
    }
};

}  // namespace engine_test
