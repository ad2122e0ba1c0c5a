/*
 * Takes a PNG's size and colour type from its first 26 bytes, without touching the pixels. The
 * path version reads just those bytes and passes them to the byte version, which does all the
 * checking.
 */
#include "engine/backend/sdl/PngHeader.h"

#include <cstring>
#include <fstream>

namespace engine {

namespace {

// The signature, then the header chunk: its length and name, width, height, bit depth, colour type.
constexpr std::size_t kHeaderBytes = 8 + 8 + 4 + 4 + 1 + 1;
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::optional<PngHeader> PngHeader::From(const std::uint8_t* bytes, std::size_t size) {
    if (bytes == nullptr || size < kHeaderBytes) return std::nullopt;
    if (std::memcmp(bytes, kSignature, sizeof(kSignature)) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::uint32_t w = BigEndian(bytes + 16);
    const std::uint32_t h = BigEndian(bytes + 20);
    // The format allows up to 2^31 - 1 either way.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    const std::uint8_t colourType = bytes[25];
    PngHeader header;
    header.width = static_cast<int>(w);
    header.height = static_cast<int>(h);
    // The colour type is a set of bits: 6 gives alpha without a palette, 3 a palette without
    // alpha. Transparency that a palette picture keeps in a later chunk does not show here.
    header.alpha = (colourType & 4) != 0;
    header.palette = (colourType & 1) != 0;
    return header;
}

std::optional<PngHeader> PngHeader::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::uint8_t bytes[kHeaderBytes] = {};
    // A file that did not open and one shorter than 26 bytes both fail this read.
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof(bytes))) return std::nullopt;
    return From(bytes, sizeof(bytes));
}

}  // namespace engine
