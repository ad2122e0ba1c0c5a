#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Where a test writes the screenshot `name`: a folder of this process's own below the system's
// temporary folder, so that two test processes never write or read each other's pictures.
std::string ShotFile(const std::string& name);

// A screenshot read back from its PNG file as RGBA pixels, for checks that a picture is neither
// blank nor the same as another.
class ShotPixels {
public:
    // Empty (width 0) when the file cannot be read.
    static ShotPixels Load(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel (x, y) from the top left, 0xAABBGGRR.
    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // Distinct colours in the rectangle (top left origin), every second pixel of every second row.
    size_t Colours(int left, int top, int right, int bottom) const;
    // Success when every quarter of the picture has more than a few colours.
    ::testing::AssertionResult Filled() const;
    // Pixels in the rectangle (top left origin) close to the colour (r, g, b, 0-255): each channel
    // within `tolerance`.
    size_t Near(int left, int top, int right, int bottom, int r, int g, int b, int tolerance = 48) const;
    // Pixels whose colour differs from the other shot's; the whole area when the sizes differ.
    size_t Differing(const ShotPixels& other) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};
