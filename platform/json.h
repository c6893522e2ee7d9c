// Reading JSON replies. Parsing never throws into the caller: a malformed text is logged and
// reads as empty. Reading never fails either: a missing key or element, or a value of another
// kind, reads as 0, "" or an empty value, so a reply without a field reads as if it held zero.
//
//   engine::Json reply = engine::Json::parse(request.text(), log());
//   int sessions = reply["total_app_sessions"].as_int();
//   float t = reply["room_data"][4]["time"].as_float();
#pragma once

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class Log;

class Json {
public:
    using Tree = nlohmann::ordered_json;   // keeps the keys in the order they came

    Json() = default;   // empty (null)
    explicit Json(Tree tree);

    // Replies nest no deeper than this; a deeper one is taken as malformed.
    static constexpr std::size_t max_depth = 512;

    // Logs a warning with the parser's message and returns an empty value when `text` is not JSON.
    static Json parse(std::string_view text, Log& log);

    Json operator[](std::string_view key) const;
    Json operator[](std::size_t index) const;

    bool is_null() const { return node().is_null(); }
    bool is_object() const { return node().is_object(); }
    bool is_array() const { return node().is_array(); }
    bool contains(std::string_view key) const;
    // Elements of an array or keys of an object; 0 for anything else.
    std::size_t size() const;

    // Numbers, booleans and strings that hold a number; fractions are truncated toward zero and
    // values beyond the int range are clamped. 0 for anything else.
    int as_int() const;
    double as_double() const;
    float as_float() const { return static_cast<float>(as_double()); }
    // A string as it is; a number or boolean as its JSON text; "" for anything else.
    std::string as_string() const;

    // Compact JSON text, keys in their original order.
    std::string dump() const;
    const Tree& tree() const { return node(); }

private:
    Json(std::shared_ptr<const Tree> root, const Tree* node) : root_(std::move(root)), node_(node) {}
    const Tree& node() const;

    std::shared_ptr<const Tree> root_;
    const Tree* node_ = nullptr;
};

}  // namespace engine
