/*
 * Blurs an image with a running sum, so the cost per pixel does not grow with the radius. Apply
 * sweeps rows into a scratch buffer and columns back into the caller's.
 */
#include "engine/render/BoxBlur.h"

#include <algorithm>

namespace engine {

namespace {

// Blurs `count` pixels spaced `step` pixels apart starting at `first`, from `in` to `out`.
void Sweep(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out, int first, int step,
           int count, int radius) {
    const int window = 2 * radius + 1;
    for (int ch = 0; ch < 4; ++ch) {
        auto at = [&](int i) {
            return static_cast<int>(in[(first + std::clamp(i, 0, count - 1) * step) * 4 + ch]);
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < count; ++i) {
            // Adding half the window rounds to nearest: a sum of 5 over 3 pixels gives 2, not 1.
            out[(first + i * step) * 4 + ch] = static_cast<std::uint8_t>((sum + window / 2) / window);
            // Slides the window one pixel on: the next enters, the oldest leaves.
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
}

}  // namespace

void BoxBlur::Apply(std::vector<std::uint8_t>& rgba, int width, int height, int radius) {
    if (width <= 0 || height <= 0 || radius <= 0) return;
    if (rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
    // Sweep still reads original pixels after passing them, so it cannot write in place.
    std::vector<std::uint8_t> across(rgba.size());
    for (int y = 0; y < height; ++y) Sweep(rgba, across, y * width, 1, width, radius);
    for (int x = 0; x < width; ++x) Sweep(across, rgba, x, width, height, radius);
}

}  // namespace engine
