#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Blends one colour over `w` x `h` pixels of 32-bit RGB (blue in the lowest byte, the top byte kept)
// as SDL blends a fill of it: each channel d becomes d * (255 - a) / 255 + c * a / 255.
// `colour` is red, green, blue, alpha.
void ShadeRows(std::uint8_t* pixels, int pitch, int w, int h, const std::array<std::uint8_t, 4>& colour);

}  // namespace engine
