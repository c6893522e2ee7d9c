/*
 * Converts voice frames to bytes and back. A frame is a 4-byte sequence number followed by signed
 * 16-bit samples, all with the low byte first. Decoding restores the sequence exactly and the
 * samples to within 16-bit rounding.
 */
#include <algorithm>
#include <cmath>

#include "platform/voice_chat.h"

namespace voice {
namespace {

constexpr std::size_t sequence_bytes = 4;

}  // namespace

std::vector<std::uint8_t> encode_frame(std::uint32_t sequence, std::span<const float> samples) {
    std::vector<std::uint8_t> out;
    out.reserve(sequence_bytes + 2 * samples.size());
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(sequence >> shift));
    for (float s : samples) {
        // NaN passes through clamp and has no defined rounding, so non-finite samples become
        // silence. A sample of 0.5 gives 16383.5, rounds to 16384 and is written as 00 40.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        const auto u = static_cast<std::uint16_t>(v);
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return out;
}

std::optional<EncodedFrame> decode_frame(std::span<const std::uint8_t> bytes) {
    // At least one whole sample is required, so the shortest accepted frame has 6 bytes.
    if (bytes.size() <= sequence_bytes || bytes.size() > frame_byte_limit || (bytes.size() - sequence_bytes) % 2 != 0)
        return std::nullopt;
    EncodedFrame f;
    for (std::size_t i = 0; i < sequence_bytes; ++i) f.sequence |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    f.samples.reserve((bytes.size() - sequence_bytes) / 2);
    for (std::size_t i = sequence_bytes; i < bytes.size(); i += 2) {
        const auto u = static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8));
        // The value -32768 would come out slightly below -1, so it is raised to -1.
        f.samples.push_back(std::max(-1.0f, static_cast<float>(static_cast<std::int16_t>(u)) / 32767.0f));
    }
    return f;
}

}  // namespace voice
