#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One blur pass over RGBA pixels (rows top to bottom, 4 bytes a pixel): each channel becomes the
// mean of the (2·radius + 1)² pixels around it, in two sweeps (across, then down); pixels past the
// edges read as the nearest edge pixel.
class BoxBlur {
public:
    static void Apply(std::vector<std::uint8_t>& rgba, int width, int height, int radius);
};

}  // namespace engine
