/*
 * Turns the room protocol's frames into bytes and back, and gives typed readers and packers for
 * the msgpack values inside them. Incoming bytes go through parse_frame, which splits off the code
 * and message type and leaves a room message's body undecoded; unpack_whole or decode_stamped_call
 * then decodes it, and the as_ readers take out typed values. Outgoing frames are built by the
 * _frame functions around a payload packed beforehand. Malformed input comes back as nullopt or
 * null, since unpack turns msgpack's exceptions into that. The functions share no mutable state.
 */
#include "platform/runtime/room_wire.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace rooms::wire {
namespace {

// No honest frame nests deeper or holds more than this; the limits keep a hostile one from
// making the reader allocate for what the frame cannot hold.
const msgpack::unpack_limit bounds(4096, 256, payload_limit, payload_limit, 0, 8);

void append_string(Bytes& out, std::string_view s) {
    msgpack::sbuffer b;
    msgpack::packer<msgpack::sbuffer>(b).pack(std::string(s));
    out.insert(out.end(), b.data(), b.data() + b.size());
}

// Advances `offset` past the string, so the caller can go on with whatever follows it. A value of
// another kind gives nullopt, just as unreadable bytes do.
std::optional<std::string> read_string(std::span<const std::uint8_t> bytes, std::size_t& offset) {
    auto h = unpack(bytes, offset);
    if (!h) return std::nullopt;
    return as_string(&h->get());
}

// Indexed by the variant's index() in encode_call, so reordering CallArg's alternatives without
// this string would send arguments under the wrong tag. read_arg switches on the same letters.
constexpr char arg_tags[] = "ifsbIF";   // in CallArg's order

bool fits_int(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Decodes one argument strictly by its tag: a value of another kind, or an unknown tag, gives
// nullopt, which makes decode_stamped_call drop the whole call.
std::optional<CallArg> read_arg(char tag, const msgpack::object& o) {
    switch (tag) {
    case 'i':
        if (auto v = as_int(&o); v && fits_int(*v)) return CallArg(static_cast<int>(*v));
        return std::nullopt;
    case 'f':
        // Integers are refused here, so a float has to arrive in a msgpack float format;
        // pack_float32 sees to that on the sending side. msgpack-cxx keeps both float widths in
        // via.f64.
        if (o.type == msgpack::type::FLOAT32 || o.type == msgpack::type::FLOAT64) return CallArg(static_cast<float>(o.via.f64));
        return std::nullopt;
    case 's':
        if (auto v = as_string(&o)) return CallArg(*v);
        return std::nullopt;
    case 'b':
        if (auto v = as_bool(&o)) return CallArg(*v);
        return std::nullopt;
    case 'I': {
        if (o.type != msgpack::type::ARRAY) return std::nullopt;
        std::vector<int> out;
        for (std::uint32_t i = 0; i < o.via.array.size; ++i) {
            auto v = as_int(&o.via.array.ptr[i]);
            // One element that is no integer or does not fit an int fails the whole array, rather
            // than shortening or clamping it.
            if (!v || !fits_int(*v)) return std::nullopt;
            out.push_back(static_cast<int>(*v));
        }
        return CallArg(std::move(out));
    }
    case 'F': {
        if (o.type != msgpack::type::ARRAY) return std::nullopt;
        std::vector<float> out;
        for (std::uint32_t i = 0; i < o.via.array.size; ++i) {
            const auto& e = o.via.array.ptr[i];
            if (e.type != msgpack::type::FLOAT32 && e.type != msgpack::type::FLOAT64) return std::nullopt;
            out.push_back(static_cast<float>(e.via.f64));
        }
        return CallArg(std::move(out));
    }
    default:
        return std::nullopt;
    }
}

// msgpack-cxx writes a whole-valued float as an integer; a call's float must stay a float32.
void pack_float32(msgpack::sbuffer& b, float f) {
    // The tag byte 0xca is followed by the bits from high to low, as msgpack wants them, whatever
    // the host's byte order. For example 1.0f has the bits 0x3F800000 and is written as CA 3F 80
    // 00 00.
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    const char out[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                         static_cast<char>(bits >> 8), static_cast<char>(bits)};
    b.write(out, sizeof out);
}

// `p` must be a packer over `b`: array headers go through the packer while floats are written to
// the buffer directly, and they land in the right order only because both append to the same
// place.
void pack_arg(msgpack::sbuffer& b, Packer& p, const CallArg& a) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::vector<int>>) {
                p.pack_array(static_cast<std::uint32_t>(v.size()));
                for (int x : v) p.pack(x);
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                p.pack_array(static_cast<std::uint32_t>(v.size()));
                for (float x : v) pack_float32(b, x);
            } else if constexpr (std::is_same_v<T, float>) {
                pack_float32(b, v);
            } else {
                p.pack(v);
            }
        },
        a);
}

}  // namespace

// Decodes one value starting at `offset` and moves `offset` to the byte after it, so calls can be
// chained over a frame. Objects read from the handle live in its zone, so pointers into them last
// only as long as the handle does.
std::optional<msgpack::object_handle> unpack(std::span<const std::uint8_t> bytes, std::size_t& offset) {
    if (offset >= bytes.size()) return std::nullopt;
    try {
        return msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset, nullptr, nullptr,
                               bounds);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<msgpack::object_handle> unpack_whole(std::span<const std::uint8_t> bytes) {
    std::size_t offset = 0;
    auto h = unpack(bytes, offset);
    // Bytes left over after the value make the payload invalid, so two values back to back are
    // refused even when each is well formed.
    if (!h || offset != bytes.size()) return std::nullopt;
    return h;
}

std::optional<Frame> parse_frame(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    Frame f;
    // Only the low five bits count as the code: a first byte of 0x8D gives 13, which is data.
    f.code = bytes[0] & 0x1F;
    std::size_t offset = 1;
    switch (f.code) {
    case join:
    case leave:
    case ping:
        f.body.assign(bytes.begin() + 1, bytes.end());
        return f;
    case error: {
        auto code = unpack(bytes, offset);
        if (!code) return std::nullopt;
        auto c = as_int(&code->get());
        if (!c) return std::nullopt;
        f.error_code = static_cast<int>(*c);
        // The text is optional: when it is missing or unreadable it becomes empty and the frame
        // still counts, while an unreadable error code rejects the frame.
        if (offset < bytes.size()) f.error_text = read_string(bytes, offset).value_or("");
        return f;
    }
    case data:
    case data_bytes: {
        auto type = read_string(bytes, offset);
        if (!type) return std::nullopt;
        f.type = std::move(*type);
        // The rest is taken as it stands, possibly empty, because the frame carries no length for
        // it. Whether it is valid msgpack shows only when the caller decodes it.
        f.body.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end());
        return f;
    }
    default:
        return std::nullopt;
    }
}

Bytes code_frame(Code code) { return {code}; }

Bytes join_frame(std::string_view token) {
    // The length prefix is a single byte, so a longer token is cut to 255 bytes. A 9-byte token
    // gives 10, 9, the token, 4, "none" and 0, 17 bytes in all.
    Bytes out{join, static_cast<std::uint8_t>(std::min<std::size_t>(token.size(), 255))};
    out.insert(out.end(), token.begin(), token.begin() + out[1]);
    out.push_back(4);
    for (char c : std::string_view("none")) out.push_back(static_cast<std::uint8_t>(c));
    out.push_back(0);
    return out;
}

Bytes error_frame(int code, std::string_view text) {
    Bytes out{error};
    msgpack::sbuffer b;
    msgpack::packer<msgpack::sbuffer>(b).pack(code);
    out.insert(out.end(), b.data(), b.data() + b.size());
    append_string(out, text);
    return out;
}

Bytes data_frame(std::string_view type, const msgpack::sbuffer& payload) {
    Bytes out{data};
    append_string(out, type);
    out.insert(out.end(), payload.data(), payload.data() + payload.size());
    return out;
}

// Same layout as data_frame but with another code, which tells the receiver that what follows the
// type is opaque bytes and need not be msgpack.
Bytes bytes_frame(std::string_view type, std::span<const std::uint8_t> bytes) {
    Bytes out{data_bytes};
    append_string(out, type);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

// A linear search in which the first match wins if a key is repeated. The result points into
// `map`, and null can go straight into the as_ readers, which take it as a missing value.
const msgpack::object* field(const msgpack::object& map, std::string_view key) {
    if (map.type != msgpack::type::MAP) return nullptr;
    for (std::uint32_t i = 0; i < map.via.map.size; ++i) {
        const auto& kv = map.via.map.ptr[i];
        if (kv.key.type == msgpack::type::STR && std::string_view(kv.key.via.str.ptr, kv.key.via.str.size) == key)
            return &kv.val;
    }
    return nullptr;
}

std::optional<std::int64_t> as_int(const msgpack::object* o) {
    if (!o) return std::nullopt;
    if (o->type == msgpack::type::POSITIVE_INTEGER) {
        // msgpack keeps non-negative integers unsigned, so values above 2^63 - 1 have to be
        // refused before the cast or they would turn negative.
        if (o->via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(o->via.u64);
    }
    if (o->type == msgpack::type::NEGATIVE_INTEGER) return o->via.i64;
    return std::nullopt;
}

std::optional<double> as_number(const msgpack::object* o) {
    if (!o) return std::nullopt;
    if (o->type == msgpack::type::FLOAT32 || o->type == msgpack::type::FLOAT64) {
        // NaN and infinity are legal in msgpack but are refused here, which also keeps them out of
        // vectors, quaternions and property values.
        if (!std::isfinite(o->via.f64)) return std::nullopt;
        return o->via.f64;
    }
    // Integers count as numbers because a whole-valued float may have been packed as one; without
    // this a position such as (1, 2, 3) could fail to decode.
    if (auto i = as_int(o)) return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<std::string> as_string(const msgpack::object* o) {
    if (!o || o->type != msgpack::type::STR) return std::nullopt;
    return std::string(o->via.str.ptr, o->via.str.size);
}

std::optional<bool> as_bool(const msgpack::object* o) {
    if (!o || o->type != msgpack::type::BOOLEAN) return std::nullopt;
    return o->via.boolean;
}

// Requires exactly N elements, each a finite number; a shorter or longer array is refused rather
// than padded or cut.
template <std::size_t N>
static std::optional<std::array<float, N>> as_floats(const msgpack::object* o) {
    if (!o || o->type != msgpack::type::ARRAY || o->via.array.size != N) return std::nullopt;
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        auto v = as_number(&o->via.array.ptr[i]);
        if (!v) return std::nullopt;
        out[i] = static_cast<float>(*v);
    }
    return out;
}

std::optional<engine::Vec3> as_vec3(const msgpack::object* o) {
    auto a = as_floats<3>(o);
    if (!a) return std::nullopt;
    return engine::Vec3{(*a)[0], (*a)[1], (*a)[2]};
}

std::optional<engine::Quat> as_quat(const msgpack::object* o) {
    auto a = as_floats<4>(o);
    if (!a) return std::nullopt;
    return engine::Quat{(*a)[0], (*a)[1], (*a)[2], (*a)[3]};
}

// Keeps the kind the value arrived with, so an integer stays an integer even if its sender held it
// as a whole-valued float.
std::optional<Value> as_value(const msgpack::object* o) {
    if (auto b = as_bool(o)) return Value(*b);
    if (auto i = as_int(o)) return Value(*i);
    if (o && (o->type == msgpack::type::FLOAT32 || o->type == msgpack::type::FLOAT64)) {
        if (auto d = as_number(o)) return Value(*d);
        return std::nullopt;
    }
    if (auto s = as_string(o)) return Value(*s);
    return std::nullopt;
}

std::optional<Properties> as_properties(const msgpack::object* o) {
    if (!o || o->type != msgpack::type::MAP) return std::nullopt;
    Properties out;
    for (std::uint32_t i = 0; i < o->via.map.size; ++i) {
        const auto& kv = o->via.map.ptr[i];
        auto key = as_string(&kv.key);
        auto value = as_value(&kv.val);
        // One bad entry rejects the whole map, so a caller never gets half of the properties. If a
        // key is repeated, the later value replaces the earlier one.
        if (!key || !value) return std::nullopt;
        out[*key] = std::move(*value);
    }
    return out;
}

void pack(Packer& p, engine::Vec3 v) {
    p.pack_array(3);
    p.pack_double(v.x);
    p.pack_double(v.y);
    p.pack_double(v.z);
}

void pack(Packer& p, engine::Quat q) {
    p.pack_array(4);
    p.pack_double(q.x);
    p.pack_double(q.y);
    p.pack_double(q.z);
    p.pack_double(q.w);
}

void pack(Packer& p, const Value& v) {
    std::visit([&](const auto& x) { p.pack(x); }, v);
}

void pack(Packer& p, const Properties& props) {
    p.pack_map(static_cast<std::uint32_t>(props.size()));
    for (const auto& [k, v] : props) {
        p.pack(k);
        pack(p, v);
    }
}

// The layout is a five-element array that decode_stamped_call reads by position, so both must
// change together. The arguments 3 and 2.5f travel as the tags "if" and the array [3, 2.5].
Bytes encode_call(const Call& call) {
    msgpack::sbuffer b;
    Packer p(b);
    p.pack_array(5);
    p.pack(call.view);
    p.pack(call.method);
    p.pack(call.scene);
    std::string tags;
    for (const auto& a : call.args) tags += arg_tags[a.index()];
    p.pack(tags);
    p.pack_array(static_cast<std::uint32_t>(call.args.size()));
    for (const auto& a : call.args) pack_arg(b, p, a);
    return Bytes(b.data(), b.data() + b.size());
}

// Expects two msgpack values in a row, the sender's number and then the call array, with nothing
// after them. Calls from encode_call lack the first value, so they do not decode here until it is
// put in front.
std::optional<StampedCall> decode_stamped_call(std::span<const std::uint8_t> bytes) {
    std::size_t offset = 0;
    auto stamp = unpack(bytes, offset);
    if (!stamp) return std::nullopt;
    auto sender = as_int(&stamp->get());
    if (!sender || !fits_int(*sender)) return std::nullopt;
    auto body = unpack_whole(bytes.subspan(offset));
    if (!body) return std::nullopt;
    const auto& o = body->get();
    if (o.type != msgpack::type::ARRAY || o.via.array.size != 5) return std::nullopt;
    const auto* items = o.via.array.ptr;
    StampedCall out;
    out.sender = static_cast<int>(*sender);
    auto view = as_string(&items[0]);
    auto method = as_string(&items[1]);
    auto scene = as_int(&items[2]);
    auto tags = as_string(&items[3]);
    // Tags and arguments must match in number before the loop below indexes both with one counter;
    // tags "is" with a single argument are refused.
    if (!view || !method || !scene || !tags || items[4].type != msgpack::type::ARRAY ||
        items[4].via.array.size != tags->size())
        return std::nullopt;
    out.call.view = std::move(*view);
    out.call.method = std::move(*method);
    out.call.scene = *scene;
    for (std::size_t i = 0; i < tags->size(); ++i) {
        auto a = read_arg((*tags)[i], items[4].via.array.ptr[i]);
        if (!a) return std::nullopt;
        out.call.args.push_back(std::move(*a));
    }
    return out;
}

// Steps over whole characters by reading each one's length from its lead byte, so the cut never
// splits a well-formed one. With a limit of 64, seventy two-byte letters (140 bytes) become 128
// bytes. A byte that is no valid lead counts as one character.
std::string cut_name(std::string_view name) {
    std::size_t chars = 0, i = 0;
    while (i < name.size() && chars < name_limit) {
        const auto c = static_cast<unsigned char>(name[i]);
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A last character whose bytes are incomplete would step past the end, so the position is
        // held at the size.
        i = std::min(name.size(), i + len);
        ++chars;
    }
    return std::string(name.substr(0, i));
}

// Accepts 1 to 32 ASCII letters, digits, underscores or hyphens. The explicit ranges keep the
// answer independent of the locale.
bool valid_room_name(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace rooms::wire
