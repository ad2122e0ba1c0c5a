/*
 * Checks the start of a PNG and takes the size from its header without decoding any pixels.
 */
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> Texture2D::FromPng(std::string name, std::string path,
                                              const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The height ends at byte 23, so 24 bytes cover every read below.
    if (bytes.size() < 24) return nullptr;
    for (int i = 0; i < 8; ++i) {
        if (bytes[i] != kSignature[i]) return nullptr;
    }
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return nullptr;
    // PNG numbers are big-endian: bytes 0, 0, 1, 64 give 320.
    auto be32 = [&](size_t at) {
        return static_cast<int>((static_cast<std::uint32_t>(bytes[at]) << 24) |
                                (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
                                (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3]);
    };
    int w = be32(16);
    int h = be32(20);
    // Sizes from 2^31 up turn negative in the cast and are rejected here with zero.
    if (w <= 0 || h <= 0) return nullptr;
    return std::make_shared<Texture2D>(std::move(name), std::move(path), w, h);
}

}  // namespace engine
