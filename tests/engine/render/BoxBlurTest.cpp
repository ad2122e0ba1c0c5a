#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/BoxBlur.h"

namespace engine {
namespace {

std::vector<std::uint8_t> Grey(int w, int h, std::uint8_t v) {
    return std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, v);
}

std::uint8_t Red(const std::vector<std::uint8_t>& px, int w, int x, int y) {
    return px[(static_cast<size_t>(y) * w + x) * 4];
}

// One pass is the mean of the 3 × 3 (radius 1) block around each pixel, edges repeating.
TEST(BoxBlurTest, EachPixelBecomesTheMeanOfItsBlockWithEdgesRepeated) {
    std::vector<std::uint8_t> even = Grey(5, 4, 77);
    BoxBlur::Apply(even, 5, 4, 1);
    EXPECT_EQ(even, Grey(5, 4, 77));

    std::vector<std::uint8_t> dot = Grey(5, 5, 0);
    dot[(2 * 5 + 2) * 4] = 90;  // red of the middle pixel
    BoxBlur::Apply(dot, 5, 5, 1);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool near = x >= 1 && x <= 3 && y >= 1 && y <= 3;
            EXPECT_EQ(Red(dot, 5, x, y), near ? 10 : 0) << x << "," << y;
        }
    EXPECT_EQ(dot[(2 * 5 + 2) * 4 + 1], 0);  // other channels untouched by it

    // Past the edge the corner repeats: four of the nine pixels around (0, 0) read it.
    std::vector<std::uint8_t> corner = Grey(4, 4, 0);
    corner[0] = 90;
    BoxBlur::Apply(corner, 4, 4, 1);
    EXPECT_EQ(Red(corner, 4, 0, 0), 40);
    EXPECT_EQ(Red(corner, 4, 1, 1), 10);
    EXPECT_EQ(Red(corner, 4, 2, 2), 0);

    std::vector<std::uint8_t> shortBuffer(10, 5);
    BoxBlur::Apply(shortBuffer, 4, 4, 1);  // too small for 4 × 4: left alone
    EXPECT_EQ(shortBuffer, std::vector<std::uint8_t>(10, 5));
}

}  // namespace
}  // namespace engine
