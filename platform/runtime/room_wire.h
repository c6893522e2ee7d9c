// The room protocol's frames as they travel over the socket: a code byte, then for room data a
// message type and a msgpack payload (or opaque bytes for calls). Shared by the room client, the
// in-process room fake and the real link; every reader is bounded by the frame it is given.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <msgpack.hpp>

#include "platform/math.h"
#include "platform/multiplayer.h"

namespace rooms::wire {

using Bytes = std::vector<std::uint8_t>;

enum Code : std::uint8_t { join = 10, error = 11, leave = 12, data = 13, data_bytes = 17, ping = 18 };

inline constexpr std::size_t payload_limit = 64 * 1024;
inline constexpr int messages_per_second = 200;
inline constexpr int spawns_per_member = 4;
inline constexpr std::size_t name_limit = 64;   // characters
inline constexpr std::size_t properties_limit = 32;

struct Frame {
    std::uint8_t code = 0;
    std::string type;      // room data
    Bytes body;            // room data: the msgpack payload or the bytes
    int error_code = 0;    // error
    std::string error_text;
};

// Nullopt when the frame is empty, truncated or holds what its code cannot.
std::optional<Frame> parse_frame(std::span<const std::uint8_t> frame);

Bytes code_frame(Code code);
Bytes join_frame(std::string_view token);                 // server to client
Bytes error_frame(int code, std::string_view text);
Bytes data_frame(std::string_view type, const msgpack::sbuffer& payload);
Bytes bytes_frame(std::string_view type, std::span<const std::uint8_t> bytes);

// A payload, or nullopt when it is not one msgpack value filling the bytes exactly.
std::optional<msgpack::object_handle> unpack(std::span<const std::uint8_t> bytes, std::size_t& offset);
std::optional<msgpack::object_handle> unpack_whole(std::span<const std::uint8_t> bytes);

// Readers of a decoded payload: nullopt or null when the value is missing or of another kind.
const msgpack::object* field(const msgpack::object& map, std::string_view key);
std::optional<std::int64_t> as_int(const msgpack::object* o);
std::optional<double> as_number(const msgpack::object* o);
std::optional<std::string> as_string(const msgpack::object* o);
std::optional<bool> as_bool(const msgpack::object* o);
std::optional<engine::Vec3> as_vec3(const msgpack::object* o);
std::optional<engine::Quat> as_quat(const msgpack::object* o);
std::optional<Value> as_value(const msgpack::object* o);
std::optional<Properties> as_properties(const msgpack::object* o);

using Packer = msgpack::packer<msgpack::sbuffer>;
void pack(Packer& p, engine::Vec3 v);
void pack(Packer& p, engine::Quat q);
void pack(Packer& p, const Value& v);
void pack(Packer& p, const Properties& props);
template <class T>
void pack(Packer& p, const T& v) {
    p.pack(v);
}

// A map of the pairs given: key, value, key, value, ...
template <class... KV>
void pack_fields(Packer& p, const KV&... kv) {
    static_assert(sizeof...(KV) % 2 == 0);
    p.pack_map(static_cast<std::uint32_t>(sizeof...(KV) / 2));
    (pack(p, kv), ...);
}

// A call as its sender encodes it: view, method, the sender's scene and the arguments, whose
// kinds travel with them so that a float stays a float.
struct Call {
    std::string view;
    std::string method;
    std::int64_t scene = 0;
    std::vector<CallArg> args;
};
Bytes encode_call(const Call& call);
// The call and the actor the server put in front of it; nullopt when misshapen.
struct StampedCall {
    int sender = 0;
    Call call;
};
std::optional<StampedCall> decode_stamped_call(std::span<const std::uint8_t> bytes);

// A display name cut to the bound, in characters (UTF-8 code points).
std::string cut_name(std::string_view name);
bool valid_room_name(std::string_view name);

}  // namespace rooms::wire
