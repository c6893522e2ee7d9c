// Frames from the room server or a peer: a frame parses to one of the protocol's codes with its
// parts inside the frame, and a call inside it survives its own encoding unchanged.
#include <cstdint>
#include <span>

#include <msgpack.hpp>

#include "fuzz/fuzz_check.h"
#include "platform/runtime/room_wire.h"

namespace {

namespace wire = rooms::wire;

bool known(std::uint8_t code) {
    return code == wire::join || code == wire::error || code == wire::leave || code == wire::data ||
           code == wire::data_bytes || code == wire::ping;
}

// The sender's actor in front of the call, as the server puts it.
wire::Bytes stamped(int sender, const wire::Bytes& call) {
    msgpack::sbuffer stamp;
    wire::Packer(stamp).pack(sender);
    wire::Bytes out(stamp.data(), stamp.data() + stamp.size());
    out.insert(out.end(), call.begin(), call.end());
    return out;
}

void check_call(const wire::Bytes& body) {
    const auto call = wire::decode_stamped_call(body);
    if (!call) return;
    const wire::Bytes once = wire::encode_call(call->call);
    const auto back = wire::decode_stamped_call(stamped(call->sender, once));
    FUZZ_CHECK(back && back->sender == call->sender);
    FUZZ_CHECK(wire::encode_call(back->call) == once);
}

void read_payload(const wire::Bytes& body) {
    const auto payload = wire::unpack_whole(body);
    if (!payload) return;
    if (const auto props = wire::as_properties(&payload->get())) FUZZ_CHECK(props->size() <= body.size());
    (void)wire::as_value(&payload->get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto frame = wire::parse_frame(std::span<const std::uint8_t>(data, size));
    if (!frame) return 0;
    FUZZ_CHECK(known(frame->code));
    FUZZ_CHECK(frame->type.size() + frame->body.size() < size);
    if (frame->code == wire::data_bytes) check_call(frame->body);
    if (frame->code == wire::data) read_payload(frame->body);
    return 0;
}
