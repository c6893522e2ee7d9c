/*
 * Reads a script of one command a line and plays it against a driver. The table in commands() ties
 * a command's name to its usage, the kinds of its arguments and its handler. parse_line uses the
 * table to find the command and check its arguments, so parse_script rejects a bad line before the
 * runner has started on the script. ScriptRunner then finds the handler again by name and turns
 * any message it returns into a ScriptFailure with the line number and source. Handlers rely on
 * the earlier check: they index their arguments and dereference parsed numbers without testing
 * them.
 */
#include "drive/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/animation.h"
#include "platform/pdf_viewer.h"
#include "platform/ui.h"
#include "drive/png_file.h"

namespace drive {
namespace {

using Args = std::vector<std::string>;

// The kinds of argument that check_arg tells apart. A kind added here needs its own case there, or
// its words are accepted unchecked.
enum class Arg { word, seconds, count, level, number };

// Built on the stack for a single command, so a handler must not keep a reference to it.
struct Context {
    Driver& d;
    std::ostream& out;
};

// What was seen when a command did not do what it says; nullopt when it did.
using Handler = std::function<std::optional<std::string>(Context&, const Args&)>;

// `args` fixes both the number and the kinds of the arguments; there are no optional ones.
struct CommandSpec {
    std::string_view name;    // one or two words
    std::string_view usage;
    std::vector<Arg> args;
    Handler run;
};

// A carriage return counts as blank so that scripts with Windows line endings parse. A newline
// need not, as parse_script has already split the text at those.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A text in the script's own quoting, so a message can be pasted back into a script.
std::string as_written(std::string_view s) {
    // The escapes mirror those quoted_word reads: a quote, a backslash and a newline each become a
    // backslash and one character.
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

template <class T>
std::optional<T> number(std::string_view word) {
    // The whole word must be the number: "12" gives 12, while "12x", an empty word, a leading plus
    // sign or a value too large for T gives nullopt. The result does not depend on the locale.
    T v{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return v;
}

// This does not look at visibility. A match means "hidden" because absent, its caller, is reached
// after the search for a shown object has failed.
bool exists_hidden(const engine::Object& o, std::string_view name) {
    if (o.name() == name) return true;
    return std::any_of(o.children().begin(), o.children().end(),
                       [&](const engine::Object* c) { return exists_hidden(*c, name); });
}

std::string absent(Driver& d, const std::string& name) {
    const auto roots = d.rt().roots();
    const bool hidden = std::any_of(roots.begin(), roots.end(), [&](const engine::Object* r) { return exists_hidden(*r, name); });
    return "no shown object is named " + as_written(name) + (hidden ? " (one exists, hidden)" : "");
}

std::optional<std::string> press(Context& c, const Args& a) {
    // The action is tried first, and its failure is explained afterwards: no such object, then the
    // wrong kind of object, then a refusal by the control itself.
    if (c.d.press(a[0])) return std::nullopt;
    const engine::Object* o = c.d.rt().find(a[0]);
    if (!o) return absent(c.d, a[0]);
    if (!o->get<engine::Button>() && !o->get<engine::Toggle>()) return as_written(a[0]) + " is not a button or a toggle";
    return "the button refused the click (disabled, not interactable, or its image or canvas takes no pointer)";
}

std::optional<std::string> type(Context& c, const Args& a) {
    if (c.d.type(a[0], a[1])) return std::nullopt;
    const engine::Object* o = c.d.rt().find(a[0]);
    if (!o) return absent(c.d, a[0]);
    if (!o->get<engine::InputField>()) return as_written(a[0]) + " is not an input field";
    return "the input field is disabled or not interactable";
}

std::optional<std::string> keyboard(Context& c, const Args& a) {
    if (c.d.keyboard(a[0])) return std::nullopt;
    return "no shown virtual keyboard has a field to type into";
}

std::optional<std::string> gaze(Context& c, const Args& a) {
    if (c.d.gaze(a[0])) return std::nullopt;
    return absent(c.d, a[0]);
}

// What the simulated microphone hears from now on.
std::optional<std::string> mic(Context& c, const Args& a) {
    const engine::FileStatus fed = c.d.mic().feed_file(a[0]);
    if (fed) return std::nullopt;
    return fed.error;
}

// A steady tone whose samples peak at the level given; its period is a whole number of samples
// at the capture rate, so every block reaches the peak.
std::optional<std::string> mic_tone(Context& c, const Args& a) {
    const float peak = *number<float>(a[0]);
    // 22050 / 40 is 551.25 Hz, a period of 40 samples at 22050 a second. Counted from time 0,
    // sample 10 falls on a quarter period, where the sine is exactly at its peak.
    constexpr double hz = 22050.0 / 40;
    // `peak` is captured by value because the microphone may call the function after this handler
    // has returned.
    c.d.mic().feed_signal([peak](double t) { return static_cast<float>(peak * std::sin(2 * std::numbers::pi * hz * t)); });
    return std::nullopt;
}

std::optional<std::string> page(Context& c, const Args& a) {
    const engine::Object* o = c.d.rt().find(a[0]);
    if (!o) return absent(c.d, a[0]);
    const auto* viewer = o->get<engine::PdfViewer>();
    if (!viewer) return as_written(a[0]) + " is not a PDF viewer";
    const auto picture = viewer->page_image();
    if (!picture) return as_written(a[0]) + " shows no page";
    // A relative file name is resolved against the process's current directory.
    const std::string error = write_png(*picture, a[1]);
    if (error.empty()) return std::nullopt;
    return error;
}

// The page a shown PDF viewer shows, counted from 1.
std::optional<std::string> expect_page(Context& c, const Args& a) {
    const engine::Object* o = c.d.rt().find(a[0]);
    if (!o) return absent(c.d, a[0]);
    const auto* viewer = o->get<engine::PdfViewer>();
    if (!viewer) return as_written(a[0]) + " is not a PDF viewer";
    if (!viewer->loaded()) return as_written(a[0]) + " shows no document";
    const int shown = viewer->current_page() + 1;
    if (shown == *number<int>(a[1])) return std::nullopt;
    return "it shows page " + std::to_string(shown) + " of " + std::to_string(viewer->page_count());
}

std::optional<std::string> expect_shown(Context& c, const Args& a) {
    if (c.d.shown(a[0])) return std::nullopt;
    return absent(c.d, a[0]);
}

std::optional<std::string> expect_hidden(Context& c, const Args& a) {
    // This also passes when no object has the name at all, so a misspelt name is not noticed here.
    if (!c.d.shown(a[0])) return std::nullopt;
    return as_written(a[0]) + " is shown";
}

std::optional<std::string> expect_text(Context& c, const Args& a) {
    // Asked first because Driver::text returns nullopt both for a missing object and for one
    // without text, and the two deserve different messages.
    if (!c.d.shown(a[0])) return absent(c.d, a[0]);
    const auto text = c.d.text(a[0]);
    if (!text) return as_written(a[0]) + " shows no text";
    if (*text == a[1]) return std::nullopt;
    return "the text is " + as_written(*text);
}

// The word is read in the type the setting holds. For a whole number 3, "3" matches and "3.0" does
// not; for a float 3, both do. A word that is no number gives nullopt, which equals no value.
bool setting_matches(int v, std::string_view w) { return number<int>(w) == v; }
bool setting_matches(float v, std::string_view w) { return number<float>(w) == v; }
bool setting_matches(const std::string& v, std::string_view w) { return v == w; }
// Lists are compared as compact JSON, with no blank after a comma. A script can write ["a","b"]
// bare, since a word that does not begin with a quote keeps the quotes inside it.
bool setting_matches(const std::vector<std::string>& v, std::string_view w) { return nlohmann::json(v).dump() == w; }

std::string describe(int v) { return "the whole number " + std::to_string(v); }
std::string number_text(float v) {
    char buf[32];
    // Gives the shortest text that reads back as the same float, so 0.1f prints as 0.1 and the
    // value in a message can be pasted into a script.
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}
std::string describe(float v) { return "the number " + number_text(v); }
std::string describe(const std::string& v) { return "the text " + as_written(v); }
std::string describe(const std::vector<std::string>& v) { return "the list " + nlohmann::json(v).dump(); }

std::optional<std::string> expect_setting(Context& c, const Args& a) {
    const auto& values = c.d.settings().values();
    const auto it = values.find(a[0]);
    // A key that was never stored fails, whatever default the program would use when reading it.
    if (it == values.end()) return as_written(a[0]) + " is not set";
    // The lambda is compiled once for each type a setting can hold, and overload resolution picks
    // the matching setting_matches and describe. A new setting type needs an overload of both.
    return std::visit(
        [&](const auto& v) -> std::optional<std::string> {
            if (setting_matches(v, a[1])) return std::nullopt;
            return "it holds " + describe(v);
        },
        it->second);
}

std::optional<std::string> expect_animation(Context& c, const Args& a) {
    const engine::Object* o = c.d.rt().find(a[0]);
    if (!o) return absent(c.d, a[0]);
    // The animator may sit below the named object, so NAME can be the parent of the animated one.
    const auto* animator = o->get_in_children<engine::Animator>();
    if (!animator) return as_written(a[0]) + " has no animator";
    if (animator->current_state() == a[1]) return std::nullopt;
    return "its animator plays " + as_written(animator->current_state());
}

std::optional<std::string> expect_scene(Context& c, const Args& a) {
    const std::string active = c.d.active_scene();
    if (active == a[0]) return std::nullopt;
    return "the active scene is " + as_written(active);
}

// Every line the log holds since the start, whatever its level.
std::optional<std::string> expect_log(Context& c, const Args& a) {
    // A line logged before this command counts too, so a wait for a text that was logged earlier
    // succeeds at once.
    if (c.d.log().contains(a[0])) return std::nullopt;
    return "no log line holds " + as_written(a[0]);
}

// The world position of a shown object, to the millimetre.
std::optional<std::string> expect_position(Context& c, const Args& a) {
    const engine::Object* o = c.d.rt().find(a[0]);
    if (!o) return absent(c.d, a[0]);
    const engine::Vec3 want{*number<float>(a[1]), *number<float>(a[2]), *number<float>(a[3])};
    const engine::Vec3 at = o->transform().position();
    // The limit is on the straight-line distance, not on each axis: 0.0008 off on both x and y is
    // about 0.00113 and fails.
    if ((at - want).length() <= 0.001f) return std::nullopt;
    return "it is at (" + number_text(at.x) + ", " + number_text(at.y) + ", " + number_text(at.z) + ")";
}

int count_shown(const engine::Object& o, std::string_view name) {
    // A hidden object rules out everything below it. Objects marked for destruction may still be
    // in the tree, and counting them would add the old rows of a list that has just been rebuilt.
    if (!o.shown() || o.marked_for_destroy()) return 0;
    int n = o.name() == name ? 1 : 0;
    for (const engine::Object* c : o.children()) n += count_shown(*c, name);
    return n;
}

// How many shown objects carry a name (the rows of a list, the members of a room).
std::optional<std::string> expect_count(Context& c, const Args& a) {
    int n = 0;
    for (const engine::Object* r : c.d.rt().roots()) n += count_shown(*r, a[0]);
    if (n == *number<int>(a[1])) return std::nullopt;
    return std::to_string(n) + " shown objects are named " + as_written(a[0]);
}

// Lets frames pass until the expectation holds, for at most the seconds given last.
Handler waiting_for(Handler expectation) {
    // The expectation is captured by value, as the returned handler lives on in the command table.
    return [expectation](Context& c, const Args& a) -> std::optional<std::string> {
        // Without the last argument, the expectation sees what its own "expect" command would get:
        // "wait-for count Row 3 10" checks Row and 3 for up to 10 s.
        const Args expected(a.begin(), a.end() - 1);
        const float seconds = *number<float>(a.back());
        // An expectation returns nullopt when it holds, hence the negation. It is tested before
        // the first frame, so a wait of 0 seconds still checks once.
        if (c.d.run_until([&] { return !expectation(c, expected); }, seconds)) return std::nullopt;
        // Asked again to describe the state at the end of the wait; no frame has run since the
        // last test.
        return "not within " + a.back() + " s: " + expectation(c, expected).value_or("");
    };
}

const std::vector<CommandSpec>& commands() {
    // Order matters, because find_command takes the first match. "mic tone" must stand before
    // "mic", or "mic tone 0.5" would be read as mic with two arguments and refused. The table is
    // built once and never changed, so pointers to its entries stay valid.
    static const std::vector<CommandSpec> table = {
        {"press", "press NAME", {Arg::word}, press},
        {"type", "type FIELD TEXT", {Arg::word, Arg::word}, type},
        {"keyboard", "keyboard TEXT", {Arg::word}, keyboard},
        {"gaze", "gaze NAME", {Arg::word}, gaze},
        {"gaze-off", "gaze-off", {}, [](Context& c, const Args&) { c.d.gaze_off(); return std::nullopt; }},
        {"wait", "wait SECONDS", {Arg::seconds},
         [](Context& c, const Args& a) { c.d.run_for(*number<float>(a[0])); return std::nullopt; }},
        {"frames", "frames N", {Arg::count},
         [](Context& c, const Args& a) { c.d.run_frames(*number<int>(a[0])); return std::nullopt; }},
        {"mic tone", "mic tone PEAK", {Arg::level}, mic_tone},
        {"mic", "mic FILE.wav", {Arg::word}, mic},
        {"page", "page NAME FILE.png", {Arg::word, Arg::word}, page},
        {"expect shown", "expect shown NAME", {Arg::word}, expect_shown},
        {"expect hidden", "expect hidden NAME", {Arg::word}, expect_hidden},
        {"expect text", "expect text NAME \"TEXT\"", {Arg::word, Arg::word}, expect_text},
        {"expect setting", "expect setting KEY VALUE", {Arg::word, Arg::word}, expect_setting},
        {"expect scene", "expect scene NAME", {Arg::word}, expect_scene},
        {"expect page", "expect page NAME K", {Arg::word, Arg::count}, expect_page},
        {"expect log", "expect log \"TEXT\"", {Arg::word}, expect_log},
        {"expect animation", "expect animation NAME STATE", {Arg::word, Arg::word}, expect_animation},
        {"expect position", "expect position NAME X Y Z", {Arg::word, Arg::number, Arg::number, Arg::number},
         expect_position},
        {"expect count", "expect count NAME N", {Arg::word, Arg::count}, expect_count},
        {"wait-for shown", "wait-for shown NAME SECONDS", {Arg::word, Arg::seconds}, waiting_for(expect_shown)},
        {"wait-for hidden", "wait-for hidden NAME SECONDS", {Arg::word, Arg::seconds}, waiting_for(expect_hidden)},
        {"wait-for scene", "wait-for scene NAME SECONDS", {Arg::word, Arg::seconds}, waiting_for(expect_scene)},
        {"wait-for page", "wait-for page NAME K SECONDS", {Arg::word, Arg::count, Arg::seconds}, waiting_for(expect_page)},
        {"wait-for log", "wait-for log \"TEXT\" SECONDS", {Arg::word, Arg::seconds}, waiting_for(expect_log)},
        {"wait-for text", "wait-for text NAME \"TEXT\" SECONDS", {Arg::word, Arg::word, Arg::seconds},
         waiting_for(expect_text)},
        {"wait-for count", "wait-for count NAME N SECONDS", {Arg::word, Arg::count, Arg::seconds},
         waiting_for(expect_count)},
        {"dump", "dump", {},
         [](Context& c, const Args&) { c.out << c.d.dump() << "\n" << std::flush; return std::nullopt; }},
    };
    return table;
}

std::size_t word_count(std::string_view name) { return static_cast<std::size_t>(std::count(name.begin(), name.end(), ' ')) + 1; }

std::string joined(const std::vector<std::string>& words, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n && i < words.size(); ++i) out += (i ? " " : "") + words[i];
    return out;
}

// A quoted word holding a blank ("expect setting") is one word, not a two-word command name.
const CommandSpec* find_command(const std::vector<std::string>& words) {
    // The size test keeps joined from comparing fewer words than the name has. The words are
    // rejoined with single blanks, so extra blanks between "expect" and "shown" do no harm.
    for (const auto& spec : commands())
        if (words.size() >= word_count(spec.name) && joined(words, word_count(spec.name)) == spec.name) return &spec;
    return nullptr;
}

std::string unknown_command(const std::vector<std::string>& words) {
    // Decides how much of the line to quote. "expect foo" is quoted whole because "expect" begins
    // two-word names, while "pres Start" is quoted as "pres". words[0] exists because parse_line
    // drops empty lines first.
    const bool two_words = std::any_of(commands().begin(), commands().end(), [&](const CommandSpec& s) {
        return word_count(s.name) == 2 && s.name.substr(0, s.name.find(' ')) == words[0];
    });
    std::string known;
    for (const auto& s : commands()) known += (known.empty() ? "" : ", ") + std::string(s.name);
    return "unknown command " + as_written(joined(words, two_words ? 2 : 1)) + "; the commands are " + known;
}

// A wait longer than this would run a script for hours of computing, or for good.
constexpr float longest_wait_seconds = 24 * 60 * 60;
// Converts the limit of a day into frames: 86400 * 64 = 5529600, which fits an int.
constexpr int frames_per_second = 64;

std::string beyond_a_day(const std::string& word) {
    return as_written(word) + ": a wait lasts at most a day of game time (" +
           std::to_string(static_cast<int>(longest_wait_seconds)) + " s, " +
           std::to_string(static_cast<int>(longest_wait_seconds) * frames_per_second) + " frames)";
}

// Why a word does not fit its kind, or nullopt when it does.
std::optional<std::string> check_arg(Arg kind, const std::string& word) {
    switch (kind) {
    case Arg::word:
        return std::nullopt;
    case Arg::seconds: {
        const auto s = number<float>(word);
        // The finiteness test is needed because from_chars accepts "inf" and "nan" as numbers.
        if (!s || !std::isfinite(*s) || *s < 0) return as_written(word) + " is not a number of seconds (0 or more)";
        if (*s > longest_wait_seconds) return beyond_a_day(word);
        return std::nullopt;
    }
    case Arg::level: {
        const auto v = number<float>(word);
        // "nan" fails both comparisons and "inf" the second, so no separate finiteness test is
        // needed.
        if (v && *v >= 0 && *v <= 1) return std::nullopt;
        return as_written(word) + " is not a level from 0 to 1";
    }
    case Arg::count: {
        // A number too large for int fails to parse, so it gets this message rather than the one
        // about a day.
        const auto n = number<int>(word);
        if (!n || *n < 0) return as_written(word) + " is not a whole number (0 or more)";
        // The limit holds for each count argument, page numbers and object counts included.
        if (*n > static_cast<int>(longest_wait_seconds) * frames_per_second) return beyond_a_day(word);
        return std::nullopt;
    }
    case Arg::number: {
        const auto x = number<float>(word);
        // Negative values are allowed here, as coordinates need them.
        if (x && std::isfinite(*x)) return std::nullopt;
        return as_written(word) + " is not a number";
    }
    }
    return std::nullopt;
}

// The result is a view into the caller's text and is valid no longer than that text.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// Reads the quoted word starting at s[i] (a quote); leaves i after the closing quote.
std::string quoted_word(std::string_view s, std::size_t& i) {
    std::string word;
    // Starts one past the opening quote. An immediate closing quote returns an empty word, which
    // is a valid argument, for example to expect an empty text.
    for (++i; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            ++i;
            // Refuses "a"b, which would otherwise split silently into two words.
            if (i < s.size() && !is_blank(s[i])) throw std::invalid_argument("a closing quote must end its word");
            return word;
        }
        if (c != '\\') {
            word += c;
            continue;
        }
        // A backslash at the very end has nothing to escape; leaving the loop reports the text as
        // not closed.
        if (++i == s.size()) break;
        switch (s[i]) {
        case '"': word += '"'; break;
        case '\\': word += '\\'; break;
        case 'n': word += '\n'; break;
        default: throw std::invalid_argument(std::string("unknown escape \\") + s[i] + " in a quoted text");
        }
    }
    throw std::invalid_argument("a quoted text is not closed");
}

}  // namespace

std::vector<std::string> split_words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && is_blank(line[i])) ++i;
        if (i == line.size()) return words;
        // A quote opens a quoted word at the start of a word; further in, it is an ordinary
        // character.
        if (line[i] == '"') {
            words.push_back(quoted_word(line, i));
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && !is_blank(line[i])) ++i;
        words.emplace_back(line.substr(start, i - start));
    }
}

std::optional<ScriptCommand> parse_line(std::string_view line, int number) {
    const std::string_view source = trimmed(line);
    // A # begins a comment at the start of a line; later in the line it is part of a word.
    if (source.empty() || source.front() == '#') return std::nullopt;
    const auto fail = [&](const std::string& why) { return ScriptFailure(number, std::string(source) + ": " + why); };
    std::vector<std::string> words;
    try {
        words = split_words(source);
    } catch (const std::invalid_argument& e) {
        throw fail(e.what());
    }
    const CommandSpec* spec = find_command(words);
    if (!spec) throw fail(unknown_command(words));
    const std::size_t name_words = word_count(spec->name);
    // The words after the name are the arguments: "expect count Row 3" has a two-word name and
    // leaves Row and 3.
    std::vector<std::string> args(words.begin() + static_cast<std::ptrdiff_t>(name_words), words.end());
    if (args.size() != spec->args.size())
        throw fail("expected " + std::string(spec->usage) + " (quote a text that holds blanks)");
    // The sizes are equal by now, so both lists can be indexed together.
    for (std::size_t i = 0; i < args.size(); ++i)
        if (auto why = check_arg(spec->args[i], args[i])) throw fail(*why);
    return ScriptCommand{number, std::string(source), std::string(spec->name), std::move(args)};
}

std::vector<ScriptCommand> parse_script(std::string_view text) {
    std::vector<ScriptCommand> out;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Blank and comment lines are counted too, so the numbers in messages match the script
        // file.
        ++number;
        if (auto c = parse_line(text.substr(0, end), number)) out.push_back(std::move(*c));
        // A last line without a newline gives npos: substr has then taken the rest, and the whole
        // text is removed, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return out;
}

std::string script_usage() {
    std::string out;
    for (const auto& s : commands()) out += std::string(s.usage) + "\n";
    return out;
}

void ScriptRunner::run(const ScriptCommand& command) {
    // The arguments are not checked again here, so a command not made by parse_line must meet the
    // same rules on number and kind.
    const auto it = std::find_if(commands().begin(), commands().end(),
                                 [&](const CommandSpec& s) { return s.name == command.name; });
    if (it == commands().end()) throw ScriptFailure(command.line, command.source + ": unknown command");
    Context context{driver_, out_};
    if (auto seen = it->run(context, command.args)) throw ScriptFailure(command.line, command.source + ": " + *seen);
}

void ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    // The first failure throws out of the loop, so the commands after it do not run. The parameter
    // hides the commands() table inside this function.
    for (const auto& c : commands) run(c);
}

}  // namespace drive
