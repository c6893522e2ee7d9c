/*
 * Checks the bytes of a bundle and turns them into a Manifest, or into one error text if anything
 * is out of bounds. The work runs in three passes: a streaming count of depth and values, a plain
 * parse into a JSON tree, and a walk of that tree that copies checked fields into templates. A
 * failed check in the walk throws Rejected, which parse_manifest turns into the error, so no
 * half-built manifest gets out. Running totals for objects, samples and pixels span the whole
 * walk, as do the asset paths already seen.
 */
#include "platform/runtime/asset_bundles_manifest.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/asset_bundles.h"

namespace bundles {
namespace {

using nlohmann::json;

// Stays inside this file: thrown by reject and caught in parse_manifest, where its text becomes
// the error of the result.
struct Rejected : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void reject(const std::string& why) { throw Rejected(why); }

// Returns a reference into the document, so it holds only as long as obj does.
const json& member(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) reject(where + " has no \"" + key + "\"");
    return *it;
}

std::string checked_name(const json& v, const std::string& where) {
    if (!v.is_string()) reject(where + " must be a string");
    const auto& s = v.get_ref<const std::string&>();
    // The size counts bytes, so a letter that takes two bytes in UTF-8 uses up two of the 160.
    if (s.empty() || s.size() > limits::name_chars) reject(where + " must have 1 to " + std::to_string(limits::name_chars) + " characters");
    // Read as unsigned, bytes of 0x80 and up pass; as signed chars they would be negative and
    // count as control characters.
    for (const unsigned char c : s)
        if (c < 0x20 || c == 0x7f) reject(where + " holds a control character");
    return s;
}

// A whole number in [lo, hi], read without wrapping round: 4294967297 is not 1.
long long checked_whole(const json& v, const std::string& where, long long lo, long long hi) {
    // Here where is the whole message, not a prefix. Unsigned values are compared before the cast,
    // so hi must not be negative, and a huge value fails the first test instead of turning
    // negative.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi) &&
        static_cast<long long>(v.get<std::uint64_t>()) >= lo)
        return static_cast<long long>(v.get<std::uint64_t>());
    // is_number_integer is true for unsigned values too; without the second test a value already
    // refused above would be read again as a signed one.
    if (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi)
        return v.get<std::int64_t>();
    // A number written with a fraction or exponent passes if it is whole, so 8e3 counts as 8000.
    // The bounds are tested before the cast, which would be undefined for a value like 1e300.
    if (v.is_number_float() && std::trunc(v.get<double>()) == v.get<double>() && v.get<double>() >= static_cast<double>(lo) &&
        v.get<double>() <= static_cast<double>(hi))
        return static_cast<long long>(v.get<double>());
    reject(where);
}

float checked_number(const json& v, const std::string& where, float lo, float hi) {
    if (!v.is_number()) reject(where + " must be a number");
    const double d = v.get<double>();
    // The comparison is made in double, before narrowing. With a lower bound of 0.01f, a manifest
    // value of 0.01 passes because the float lies slightly below it.
    if (!std::isfinite(d) || d < lo || d > hi) reject(where + " is out of range");
    return static_cast<float>(d);
}

engine::Vec3 checked_vec3(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 3) reject(where + " must be three numbers");
    constexpr float big = 1e6f;
    return {checked_number(v[0], where, -big, big), checked_number(v[1], where, -big, big), checked_number(v[2], where, -big, big)};
}

void only_keys(const json& obj, std::initializer_list<const char*> allowed, const std::string& where) {
    // Refuses unknown keys so that a misspelt optional key is an error and not a silent default.
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
            reject(where + " has an unknown key \"" + it.key() + "\"");
}

class Parser {
public:
    std::shared_ptr<const Manifest> run(const json& doc) {
        if (!doc.is_object()) reject("the manifest is not a JSON object");
        only_keys(doc, {"format", "name", "assets", "scenes"}, "the manifest");
        // Only the check matters here; the returned value is dropped.
        checked_whole(member(doc, "format", "the manifest"), "the manifest format is not 1", 1, 1);
        auto m = std::make_shared<Manifest>();
        m->name = checked_name(member(doc, "name", "the manifest"), "the bundle name");
        const json& assets = member(doc, "assets", "the manifest");
        if (!assets.is_array()) reject("\"assets\" must be a list");
        for (const json& a : assets) add_assets(*m, a);
        if (auto it = doc.find("scenes"); it != doc.end()) {
            if (!it->is_array() || it->size() > limits::scenes) reject("\"scenes\" must be a list of at most " + std::to_string(limits::scenes));
            for (const json& s : *it) m->scenes.push_back(scene(s));
        }
        return m;
    }

private:
    void add_assets(Manifest& m, const json& a) {
        if (!a.is_object()) reject("an asset entry is not an object");
        const std::string pattern = checked_name(member(a, "path", "an asset"), "an asset path");
        const std::string where = "the asset \"" + pattern + "\"";
        const json& type_v = member(a, "type", where);
        if (!type_v.is_string()) reject(where + " has no type name");
        const std::string type = type_v.get<std::string>();
        // content runs once for each expanded path, so a range of ten clips adds ten times to the
        // sample total. Paths must be unique after expansion, across all entries.
        for (const std::string& path : expand(pattern, where)) {
            if (m.assets.size() >= limits::assets) reject("the bundle holds more than " + std::to_string(limits::assets) + " assets");
            if (!paths_.insert(path).second) reject("the asset path \"" + path + "\" appears twice");
            m.assets.push_back({path, short_name_of(path), content(type, a, where)});
        }
    }

    AssetEntry::Content content(const std::string& type, const json& a, const std::string& where) {
        if (type == "object") {
            only_keys(a, {"path", "type", "object"}, where);
            return std::make_shared<const ObjectTemplate>(object(member(a, "object", where)));
        }
        if (type == "audio_clip") {
            only_keys(a, {"path", "type", "length", "rate", "frequency"}, where);
            ClipTemplate c;
            c.length = checked_number(member(a, "length", where), where + " length", 0.01f, limits::clip_seconds);
            if (a.contains("rate")) c.rate = static_cast<int>(checked_whole(a["rate"], where + " rate is not a whole number of 4000 to 48000", 4000, 48000));
            if (a.contains("frequency")) c.frequency = checked_number(a["frequency"], where + " frequency", 0, 20000);
            // The total runs over all clips: 600 seconds at 48000 is 28,800,000 samples, so two
            // such clips fit in the limit of 67,108,864 and a third is refused.
            samples_ += static_cast<double>(c.length) * c.rate;
            if (samples_ > static_cast<double>(limits::clip_samples))
                reject("the bundle's clips come to more than " + std::to_string(limits::clip_samples) + " samples");
            return c;
        }
        if (type == "texture") {
            only_keys(a, {"path", "type", "width", "height"}, where);
            TextureTemplate t;
            const long long side = limits::texture_side;
            const std::string sides = " is not a whole number of 1 to " + std::to_string(limits::texture_side);
            if (a.contains("width")) t.width = static_cast<int>(checked_whole(a["width"], where + " width" + sides, 1, side));
            if (a.contains("height")) t.height = static_cast<int>(checked_whole(a["height"], where + " height" + sides, 1, side));
            // A full 1024 by 1024 image is 1,048,576 pixels, so 32 of them reach the limit exactly
            // and a 33rd is refused.
            pixels_ += static_cast<double>(t.width) * t.height;
            if (pixels_ > static_cast<double>(limits::texture_pixels))
                reject("the bundle's images come to more than " + std::to_string(limits::texture_pixels) + " pixels");
            return t;
        }
        if (type == "text") {
            only_keys(a, {"path", "type", "text"}, where);
            const json& t = member(a, "text", where);
            if (!t.is_string() || t.get_ref<const std::string&>().size() > limits::text_chars) reject(where + " text is not a string of bounded length");
            return TextTemplate{t.get<std::string>()};
        }
        reject(where + " has the unknown type \"" + type + "\"");
    }

    // Calls itself for children. The depth limit of the first pass bounds this: an asset's root
    // object sits at JSON level 4 and each generation adds a list and an object, so 64 levels
    // allow 31 generations.
    ObjectTemplate object(const json& o) {
        if (!o.is_object()) reject("an object template is not an object");
        if (++objects_ > limits::objects) reject("the bundle holds more than " + std::to_string(limits::objects) + " objects");
        ObjectTemplate t;
        // The name is read before the key check because the messages that follow quote it.
        t.name = checked_name(member(o, "name", "an object"), "an object name");
        const std::string where = "the object \"" + t.name + "\"";
        only_keys(o, {"name", "active", "pos", "euler", "scale", "components", "children"}, where);
        if (auto it = o.find("active"); it != o.end()) {
            if (!it->is_boolean()) reject(where + " \"active\" must be true or false");
            t.active = it->get<bool>();
        }
        if (o.contains("pos")) t.position = checked_vec3(o["pos"], where + " position");
        if (o.contains("euler")) t.euler = checked_vec3(o["euler"], where + " rotation");
        if (o.contains("scale")) t.scale = checked_vec3(o["scale"], where + " scale");
        if (auto it = o.find("components"); it != o.end()) {
            if (!it->is_array() || it->size() > limits::parts_per_object) reject(where + " components must be a short list");
            for (const json& p : *it) t.parts.push_back(part(p, where));
        }
        if (auto it = o.find("children"); it != o.end()) {
            if (!it->is_array()) reject(where + " children must be a list");
            for (const json& c : *it) t.children.push_back(object(c));
        }
        return t;
    }

    PartTemplate part(const json& p, const std::string& where) {
        if (!p.is_object()) reject(where + " has a component that is not an object");
        const json& type = member(p, "type", where + " component");
        if (!type.is_string()) reject(where + " has a component without a type name");
        // The type must be registered by now, and the part's own check vets the other keys. The
        // builders, and build in asset_bundles.cpp, rely on both having passed.
        const PartFactory* f = find_part(type.get<std::string>());
        if (!f) reject(where + " has the unknown component \"" + type.get<std::string>() + "\"");
        if (std::string why = f->check(p); !why.empty()) reject(where + " " + f->type + ": " + why);
        // Keeps the whole JSON object, since the builder reads its settings from it when an object
        // is made.
        return {f->type, p};
    }

    SceneTemplate scene(const json& s) {
        if (!s.is_object()) reject("a scene entry is not an object");
        only_keys(s, {"path", "roots"}, "a scene entry");
        SceneTemplate t;
        t.path = checked_name(member(s, "path", "a scene"), "a scene path");
        const json& roots = member(s, "roots", "the scene \"" + t.path + "\"");
        if (!roots.is_array()) reject("the scene \"" + t.path + "\" roots must be a list");
        // Scene objects count towards the same total as asset objects.
        for (const json& r : roots) t.roots.push_back(std::make_shared<const ObjectTemplate>(object(r)));
        return t;
    }

    // "x{1..11}.mp3" gives x1.mp3 to x11.mp3; a path without braces stands for itself.
    static std::vector<std::string> expand(const std::string& pattern, const std::string& where) {
        const auto open = pattern.find('{');
        if (open == std::string::npos) {
            if (pattern.find('}') != std::string::npos) reject(where + " has an unmatched brace");
            return {pattern};
        }
        // In "x{1..11}.mp3" open is 1, dots is 3 and close is 7, so the bounds are "1" and "11",
        // the head "x" and the tail ".mp3".
        const auto dots = pattern.find("..", open);
        const auto close = pattern.find('}', open);
        if (dots == std::string::npos || close == std::string::npos || dots > close) reject(where + " has a malformed range");
        if (pattern.find_first_of("{}", close + 1) != std::string::npos) reject(where + " has more than one range");
        const int from = number(pattern.substr(open + 1, dots - open - 1), where);
        const int to = number(pattern.substr(dots + 2, close - dots - 2), where);
        // Both bounds are non-negative and to is at least from when they are subtracted, so the
        // difference cannot overflow. {1..1000} has a difference of 999 and passes; {0..1000} is
        // refused.
        if (to < from || static_cast<std::size_t>(to - from) >= limits::range_count) reject(where + " has an empty or too long range");
        std::vector<std::string> out;
        const std::string head = pattern.substr(0, open), tail = pattern.substr(close + 1);
        for (int i = from; i <= to; ++i) {
            // Numbers are written without padding, so {01..03} gives 1, 2 and 3.
            std::string path = head + std::to_string(i) + tail;
            if (path.size() > limits::name_chars) reject(where + " expands to a name that is too long");
            out.push_back(std::move(path));
        }
        return out;
    }

    static int number(const std::string& s, const std::string& where) {
        int v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // from_chars stops at the first character it cannot use, so the end test refuses "1a", and
        // a second brace inside a range fails here too.
        if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < 0) reject(where + " has a range bound that is not a whole number");
        return v;
    }

    std::set<std::string> paths_;
    std::size_t objects_ = 0;
    double samples_ = 0, pixels_ = 0;
};

// The first pass over the bytes: counts depth and values without building anything, so a flood
// of small values or a deep nest is refused in time linear in the input, before any tree is made.
class Bounds : public nlohmann::json_sax<json> {
public:
    std::string refused;   // why the text is refused; empty while it is within bounds

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    // Called for broken input, not when another callback returns false: then the parse just stops,
    // and the reason that callback left in refused stands.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        refused = "the manifest is not valid JSON (truncated or damaged)";
        return false;
    }

private:
    bool value() {
        // Objects and lists count as values themselves: [1, 2] makes 3.
        if (++values_ <= limits::json_values) return true;
        refused = "the manifest holds more than " + std::to_string(limits::json_values) + " JSON values";
        return false;
    }
    bool open() {
        if (!value()) return false;
        if (++depth_ <= limits::depth) return true;
        refused = "the manifest nests deeper than " + std::to_string(limits::depth) + " levels";
        return false;
    }
    bool close() {
        --depth_;
        return true;
    }

    std::size_t values_ = 0, depth_ = 0;
};

}  // namespace

std::string short_name_of(std::string_view path) {
    const auto slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = file.find_last_of('.');
    // Only the last dot cuts, so "a.tar.gz" gives "a.tar", and a leading dot is kept: ".x" stays
    // ".x".
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

ParseResult parse_manifest(std::string_view bytes) {
    if (bytes.size() > limits::bundle_bytes) return {nullptr, "the bundle is larger than " + std::to_string(limits::bundle_bytes) + " bytes"};
    Bounds bounds;
    if (!json::sax_parse(bytes.begin(), bytes.end(), &bounds)) return {nullptr, bounds.refused};
    // Within bounds and valid: the tree is built in one pass, without a callback (whose
    // bookkeeping walks the earlier siblings after every value).
    const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded()) return {nullptr, "the manifest is not valid JSON (truncated or damaged)"};
    try {
        // A new Parser for each call starts the totals and the set of paths from zero.
        return {Parser().run(doc), {}};
    } catch (const Rejected& e) {
        return {nullptr, e.what()};
    }
}

}  // namespace bundles
