/*
 * Turns parsed JSON for lip-sync entries and animator controllers into the runtime's structs and
 * throws a ResourceError at the first thing it can't accept. Small readers check one value each,
 * and the larger ones are built from them: a controller reads its layers, a layer its states and
 * sub-state machines, and both of those their transitions. A text saying where the value sits is
 * passed down and gains the quoted name as soon as that is read, so later errors can point to it.
 * Checks that need the whole controller run last.
 */
#include "platform/runtime/resources_format.h"

#include <algorithm>
#include <cmath>

#include "platform/resources.h"

namespace engine::resource_format {
namespace {

using nlohmann::json;

// Compared with std::string::size(), so it counts bytes: 80 letters of two UTF-8 bytes each
// already fill it.
constexpr std::size_t name_chars = 160;

// The noreturn mark lets readers such as parameter_kind end in a refusal without a return value.
[[noreturn]] void reject(const std::string& why) { throw ResourceError(why); }

// The result refers into obj, so the JSON has to outlive its use.
const json& member(const json& obj, const char* key, const std::string& where) {
    if (!obj.is_object()) reject(where + " is not an object");
    auto it = obj.find(key);
    if (it == obj.end()) reject(where + " has no \"" + key + "\"");
    return *it;
}

// Refusing unknown keys turns a misspelt optional key, such as "lop" for "loop", into an error
// instead of a silent default.
void only_keys(const json& obj, std::initializer_list<const char*> allowed, const std::string& where) {
    // Must come before the loop, because key() on the iterator of an array throws the JSON
    // library's own exception and not a ResourceError.
    if (!obj.is_object()) reject(where + " is not an object");
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
            reject(where + " has an unknown key \"" + it.key() + "\"");
}

std::string name(const json& v, const std::string& where) {
    if (!v.is_string()) reject(where + " must be a string");
    const auto& s = v.get_ref<const std::string&>();
    if (s.empty() || s.size() > name_chars) reject(where + " must have 1 to " + std::to_string(name_chars) + " characters");
    // Read as unsigned, since with a signed char the bytes of UTF-8 letters would be negative and
    // count as below 0x20.
    for (const unsigned char c : s)
        if (c < 0x20 || c == 0x7f) reject(where + " holds a control character");
    return s;
}

// A missing key gives an empty string. A key that is present but empty is refused by name(), so
// empty can only mean absent.
std::string optional_name(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    return it == obj.end() ? std::string() : name(*it, where + " " + key);
}

float number(const json& v, const std::string& where, float lo, float hi) {
    if (!v.is_number()) reject(where + " must be a number");
    const double d = v.get<double>();
    // NaN compares false with both bounds, so the finite test is needed beside them. The range is
    // checked as a double, before narrowing to float.
    if (!std::isfinite(d) || d < lo || d > hi) reject(where + " is out of range");
    return static_cast<float>(d);
}

// Only the upper bound is checked; an empty list passes.
const json& list(const json& v, std::size_t max, const std::string& where) {
    if (!v.is_array() || v.size() > max) reject(where + " must be a list of at most " + std::to_string(max));
    return v;
}

// A missing key reads as false, while 0 and 1 are refused because they aren't JSON booleans.
bool flag(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_boolean()) reject(where + " \"" + key + "\" must be true or false");
    return it->get<bool>();
}

ParameterKind parameter_kind(const json& v, const std::string& where) {
    const std::string k = name(v, where);
    if (k == "bool") return ParameterKind::boolean;
    if (k == "int") return ParameterKind::integer;
    if (k == "float") return ParameterKind::number;
    if (k == "trigger") return ParameterKind::trigger;
    reject(where + " is not bool, int, float or trigger");
}

ConditionTest condition_test(const json& v, const std::string& where) {
    static const std::pair<const char*, ConditionTest> tests[] = {
        {"true", ConditionTest::is_true},     {"false", ConditionTest::is_false},
        {"equals", ConditionTest::equals},    {"not_equal", ConditionTest::not_equal},
        {"greater", ConditionTest::greater},  {"less", ConditionTest::less},
    };
    const std::string t = name(v, where);
    for (const auto& [word, test] : tests)
        if (t == word) return test;
    reject(where + " is not one of true, false, equals, not_equal, greater, less");
}

// Bound for times, thresholds and initial values that have no tighter limit of their own.
constexpr float big = 1e6f;

AnimatorTransition transition(const json& j, const std::string& where) {
    only_keys(j, {"to", "exit_time", "duration", "conditions"}, where);
    AnimatorTransition t;
    t.to = name(member(j, "to", where), where + " target");
    // The contains() test has to come first: on a const object, operator[] must not be given a
    // missing key.
    if (j.contains("exit_time")) t.exit_time = number(j["exit_time"], where + " exit time", 0, big);
    if (j.contains("duration")) t.duration = number(j["duration"], where + " duration", 0, big);
    if (j.contains("conditions"))
        for (const json& c : list(j["conditions"], limits::conditions, where + " conditions")) {
            only_keys(c, {"parameter", "test", "value"}, where + " condition");
            TransitionCondition cond;
            cond.parameter = name(member(c, "parameter", where), where + " parameter");
            cond.test = condition_test(member(c, "test", where), where + " test");
            // Without a value the condition keeps the threshold that TransitionCondition starts
            // with.
            if (c.contains("value")) cond.threshold = number(c["value"], where + " value", -big, big);
            t.conditions.push_back(std::move(cond));
        }
    return t;
}

std::vector<AnimatorTransition> transitions(const json& obj, const char* key, const std::string& where) {
    std::vector<AnimatorTransition> out;
    if (!obj.contains(key)) return out;
    for (const json& t : list(obj[key], limits::transitions, where + " " + key)) out.push_back(transition(t, where));
    return out;
}

// The name is read first, so that errors in the other keys can quote it.
AnimatorState state(const json& j, const std::string& in) {
    const std::string where = in + " state";
    only_keys(j, {"name", "length", "loop", "hook", "transitions"}, where);
    AnimatorState s;
    s.name = name(member(j, "name", where), where + " name");
    const std::string at = in + " state \"" + s.name + "\"";
    // The lower bound keeps a length of zero out, and the upper one is an hour.
    s.length = number(member(j, "length", at), at + " length", 0.001f, limits::seconds);
    s.loop = flag(j, "loop", at);
    s.hook = optional_name(j, "hook", at);
    s.transitions = transitions(j, "transitions", at);
    return s;
}

AnimatorSubMachine machine(const json& j, const std::string& in) {
    const std::string where = in + " sub-state machine";
    only_keys(j, {"name", "hook", "default", "entries"}, where);
    AnimatorSubMachine m;
    m.name = name(member(j, "name", where), where + " name");
    const std::string at = in + " sub-state machine \"" + m.name + "\"";
    m.hook = optional_name(j, "hook", at);
    // Checked as a name only; nothing here looks up whether such an entry exists.
    m.default_entry = name(member(j, "default", at), at + " default");
    m.entries = transitions(j, "entries", at);
    return m;
}

AnimatorLayer layer(const json& j, const std::string& in) {
    only_keys(j, {"name", "default", "states", "machines"}, in + " layer");
    AnimatorLayer l;
    l.name = name(member(j, "name", in + " layer"), in + " layer name");
    const std::string at = in + " layer \"" + l.name + "\"";
    l.default_state = name(member(j, "default", at), at + " default");
    for (const json& s : list(member(j, "states", at), limits::states, at + " states")) l.states.push_back(state(s, at));
    if (j.contains("machines"))
        for (const json& m : list(j["machines"], limits::states, at + " machines")) l.machines.push_back(machine(m, at));
    // Each list may hold 512 by itself, but together they share that limit: 300 states and 300
    // machines pass above and are refused here.
    if (l.states.size() + l.machines.size() > limits::states) reject(at + " holds too many states");
    // Compares each state with those before it, at most 130,816 pairs for 512 states.
    for (std::size_t i = 0; i < l.states.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (l.states[i].name == l.states[k].name) reject(at + " holds the state \"" + l.states[i].name + "\" twice");
    return l;
}

}  // namespace

LipSyncEntry lipsync_entry(const json& j) {
    only_keys(j, {"path", "clip", "mouth"}, "a lip-sync entry");
    LipSyncEntry e;
    e.path = name(member(j, "path", "a lip-sync entry"), "a lip-sync path");
    const std::string where = "the lip-sync entry \"" + e.path + "\"";
    e.clip = name(member(j, "clip", where), where + " clip");
    // Times start at 0 or later, so the first key always passes. Equal times are allowed: 0.5,
    // 0.5, 0.4 fails at the third key.
    float last = 0;
    for (const json& k : list(member(j, "mouth", where), limits::mouth_keys, where + " mouth track")) {
        // The size is checked before k[0] and k[1], as indexing a const array past its end is
        // undefined.
        if (!k.is_array() || k.size() != 2) reject(where + " mouth keys must be [seconds, shape]");
        MouthKey key{number(k[0], where + " mouth time", 0, limits::seconds), name(k[1], where + " mouth shape")};
        if (key.time < last) reject(where + " mouth keys must be in time order");
        last = key.time;
        e.mouth.push_back(std::move(key));
    }
    return e;
}

// path is written before the rest is read, so it may hold the new path even when this throws.
AnimatorController controller(const json& j, std::string& path) {
    only_keys(j, {"path", "parameters", "layers"}, "a controller");
    path = name(member(j, "path", "a controller"), "a controller path");
    const std::string where = "the controller \"" + path + "\"";
    AnimatorController c;
    c.name = path;
    if (j.contains("parameters"))
        for (const json& p : list(j["parameters"], limits::parameters, where + " parameters")) {
            only_keys(p, {"name", "type", "value"}, where + " parameter");
            AnimatorParameter param;
            param.name = name(member(p, "name", where + " parameter"), where + " parameter name");
            param.kind = parameter_kind(member(p, "type", where + " parameter"), where + " parameter type");
            // The initial value is a number whatever the kind, so a JSON true is refused even for
            // a bool parameter.
            if (p.contains("value")) param.initial = number(p["value"], where + " parameter value", -big, big);
            c.parameters.push_back(std::move(param));
        }
    for (const json& l : list(member(j, "layers", where), limits::layers, where + " layers")) c.layers.push_back(layer(l, where));
    // Run last because it needs the finished controller. It returns the reason for a refusal, or
    // an empty string.
    if (std::string why = check_controller(c); !why.empty()) reject(why);
    return c;
}

}  // namespace engine::resource_format
