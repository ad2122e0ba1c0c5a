#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Pixels as RGBA bytes, rows top to bottom, read from and written to PNG files.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Throws naming the file when it cannot be read as a picture.
    static PngImage Read(const std::filesystem::path& file);
    // Throws naming the file when it cannot be written.
    void Write(const std::filesystem::path& file) const;

    std::uint8_t* At(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    }
};
