/*
 * Wraps a parsed JSON tree for lenient reading. Malformed text, missing keys and wrong types give
 * empty or zero values instead of exceptions, so lookups can be chained without checks. Each value
 * points at a node and shares ownership of the whole tree, so a nested value stays usable after
 * the one it came from is gone.
 */
#include "platform/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/runtime/log.h"

namespace engine {
namespace {

// Stands in for a missing node, so node() can return a reference in every case.
const Json::Tree& null_tree() {
    static const Json::Tree null;
    return null;
}

// A number written as a string ("7", "100.9"), as some replies quote them; nullopt otherwise.
std::optional<double> number_in(const std::string& s) {
    double v = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    // The whole string must be a number: "7" passes, while "7px", " 7" and "" do not.
    if (ec != std::errc() || ptr != end || s.empty()) return std::nullopt;
    return v;
}

// The deepest nesting of arrays and objects in `text`, read past strings; it stops counting
// once beyond `bound`. Writing a tree out recurses once a level, so a reply nested a few
// hundred thousand levels deep would exhaust the stack when it is passed on.
std::size_t nesting_depth(std::string_view text, std::size_t bound) {
    std::size_t depth = 0, deepest = 0;
    bool in_string = false;
    // Ends as soon as the bound is passed, so the result is exact up to the bound and otherwise
    // bound + 1.
    for (std::size_t i = 0; i < text.size() && deepest <= bound; ++i) {
        const char c = text[i];
        if (in_string) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // For {"a":[1,"]"]} this reaches 2; the bracket inside the string is not counted.
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Json::Json(Tree tree) {
    auto root = std::make_shared<const Tree>(std::move(tree));
    // The node pointer is taken before root is moved away. It stays valid because the tree itself
    // does not move, only its ownership.
    node_ = root.get();
    root_ = std::move(root);
}

Json Json::parse(std::string_view text, Log& log) {
    // Checked before the parser runs, so text that is too deep never becomes a tree.
    if (nesting_depth(text, max_depth) > max_depth) {
        log.warning("Malformed JSON reply: nested deeper than " + std::to_string(max_depth) + " levels");
        return Json();
    }
    try {
        return Json(Tree::parse(text));
    } catch (const Tree::exception& e) {
        log.warning(std::string("Malformed JSON reply: ") + e.what());
        return Json();
    }
}

const Json::Tree& Json::node() const { return node_ ? *node_ : null_tree(); }

Json Json::operator[](std::string_view key) const {
    const Tree& n = node();
    if (!n.is_object()) return Json();
    const auto it = n.find(key);
    // The child shares root_ and points into the same tree, so nothing is copied.
    return it == n.end() ? Json() : Json(root_, &*it);
}

Json Json::operator[](std::size_t index) const {
    const Tree& n = node();
    if (!n.is_array() || index >= n.size()) return Json();
    return Json(root_, &n[index]);
}

bool Json::contains(std::string_view key) const { return node().is_object() && node().contains(key); }

std::size_t Json::size() const {
    const Tree& n = node();
    // The library gives a plain number or string a size of 1; here both count as 0.
    return n.is_array() || n.is_object() ? n.size() : 0;
}

// Booleans read as 1 or 0, and quoted numbers as their value. Anything else, including text that
// is not a number, reads as 0.
double Json::as_double() const {
    const Tree& n = node();
    if (n.is_number()) return n.get<double>();
    if (n.is_boolean()) return n.get<bool>() ? 1 : 0;
    if (n.is_string()) return number_in(n.get_ref<const std::string&>()).value_or(0);
    return 0;
}

int Json::as_int() const {
    const Tree& n = node();
    // Must come before the signed test, which is also true for unsigned values: a value beyond the
    // signed 64-bit range would turn negative there. 3000000000 gives 2147483647.
    if (n.is_number_unsigned()) {
        const auto v = n.get<std::uint64_t>();
        return v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                               : static_cast<int>(v);
    }
    if (n.is_number_integer()) {
        const auto v = n.get<std::int64_t>();
        constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
    }
    // Handles fractions, booleans and quoted numbers, dropping the fraction: "100.9" gives 100 and
    // -7.9 gives -7.
    const double v = std::trunc(as_double());
    // The text "nan" parses as a number. NaN passes neither range test below, and converting it to
    // int is undefined.
    if (std::isnan(v)) return 0;
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

std::string Json::as_string() const {
    const Tree& n = node();
    if (n.is_string()) return n.get<std::string>();
    // Scalars are written as JSON text, so 7 gives "7" and true gives "true". Null, arrays and
    // objects give an empty string.
    if (n.is_number() || n.is_boolean()) return n.dump();
    return {};
}

// Writes compact text. Invalid UTF-8 is replaced, where the library's default would throw. An
// empty value gives "null".
std::string Json::dump() const { return node().dump(-1, ' ', false, Tree::error_handler_t::replace); }

}  // namespace engine
