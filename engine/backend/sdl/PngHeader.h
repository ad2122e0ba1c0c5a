#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What a PNG file's first chunk says of its picture, read without decoding it.
struct PngHeader {
    int width = 0;
    int height = 0;
    // Its colour type carries an alpha channel (grey or colour with alpha).
    bool alpha = false;
    // Colours are looked up in a palette.
    bool palette = false;

    // Nothing when the file cannot be read or is not a PNG.
    static std::optional<PngHeader> Read(const std::string& path);
    // The same from the file's first bytes.
    static std::optional<PngHeader> From(const std::uint8_t* bytes, std::size_t size);
};

}  // namespace engine
