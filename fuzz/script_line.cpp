// Scripts given to `rostrava run`: every line a known command with its arguments checked, or one
// failure naming its line. A command's words, quoted again, read back as the same command.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "drive/script.h"
#include "fuzz/fuzz_check.h"

namespace {

int line_count(std::string_view text) {
    int lines = 1;
    for (const char c : text) lines += c == '\n';
    return lines;
}

// The word in the script's quoting: a quote, its escapes, a quote.
std::string quoted(const std::string& word) {
    std::string out = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

// A command of the usage text: the words of one of its lines before the arguments.
bool known(const std::string& name) {
    const std::string usage = "\n" + drive::script_usage();
    return usage.find("\n" + name + " ") != std::string::npos || usage.find("\n" + name + "\n") != std::string::npos;
}

void reads_back(const drive::ScriptCommand& command) {
    std::string line = command.name;
    for (const auto& arg : command.args) line += " " + quoted(arg);
    const auto again = drive::parse_line(line, command.line);
    FUZZ_CHECK(again && again->name == command.name && again->args == command.args);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<drive::ScriptCommand> commands;
    try {
        commands = drive::parse_script(text);
    } catch (const drive::ScriptFailure& failure) {
        FUZZ_CHECK(failure.line() >= 1 && failure.line() <= line_count(text));
        return 0;
    }
    int previous_line = 0;
    for (const auto& command : commands) {
        FUZZ_CHECK(command.line > previous_line && command.line <= line_count(text));
        previous_line = command.line;
        FUZZ_CHECK(!command.source.empty() && command.source.front() != '#');
        FUZZ_CHECK(known(command.name));
        if (command.name == "wait") {
            float seconds = -1;
            std::from_chars(command.args[0].data(), command.args[0].data() + command.args[0].size(), seconds);
            FUZZ_CHECK(std::isfinite(seconds) && seconds >= 0);
        }
        reads_back(command);
    }
    return 0;
}
