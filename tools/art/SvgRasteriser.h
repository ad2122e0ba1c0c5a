#pragma once

#include <filesystem>
#include <string>

// Turns an SVG file into a PNG with rsvg-convert, one SVG user unit to one pixel.
class SvgRasteriser {
public:
    explicit SvgRasteriser(std::string program) : program_(std::move(program)) {}

    // Writes `png` (through a temporary file beside it); false with `error` holding the SVG's name
    // and the converter's own message when it fails.
    bool Rasterise(const std::filesystem::path& svg, const std::filesystem::path& png,
                   std::string& error) const;

private:
    std::string program_;
};
