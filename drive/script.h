// The runner's command language: one command a line, driving a `Driver` as a user would.
//
// A line is split into words at blanks (spaces and tabs). A word that begins with `"` is a
// quoted string: it runs to the next unescaped `"`, which must end the word, and inside it `\"`,
// `\\` and `\n` stand for a quote, a backslash and a line feed. Any other word is taken
// literally, quotes and backslashes included. Blank lines and lines whose first non-blank
// character is `#` are skipped.
//
// Actions do not let time pass: a scene load asked for by a press happens once `frames` or
// `wait` runs the frame's end.
#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace drive {

// A bad line, an action that reached nothing, or an expectation that did not hold.
class ScriptFailure : public std::runtime_error {
public:
    ScriptFailure(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

struct ScriptCommand {
    int line = 0;
    std::string source;              // the line as written, trimmed
    std::string name;                // "press", "expect text", ...
    std::vector<std::string> args;   // checked against the command's argument kinds
};

// The words of a line; throws std::invalid_argument on a quoting fault.
std::vector<std::string> split_words(std::string_view line);

// A command, or nullopt for a blank or comment line; throws ScriptFailure.
std::optional<ScriptCommand> parse_line(std::string_view line, int number);

// Every command of a script, checked before any of them runs; throws ScriptFailure.
std::vector<ScriptCommand> parse_script(std::string_view text);

// One line per command: "press NAME", "wait SECONDS", ...
std::string script_usage();

class ScriptRunner {
public:
    // `dump` writes to `out`.
    ScriptRunner(Driver& driver, std::ostream& out) : driver_(driver), out_(out) {}

    // Throws ScriptFailure naming the line and what was seen.
    void run(const ScriptCommand& command);
    void run(const std::vector<ScriptCommand>& commands);

private:
    Driver& driver_;
    std::ostream& out_;
};

}  // namespace drive
