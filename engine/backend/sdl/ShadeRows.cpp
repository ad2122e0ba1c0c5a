#include "engine/backend/sdl/ShadeRows.h"

#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// Two pixels' bytes, and the same widened to 16 bits each: products of two bytes fit.
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Lanes8 = std::uint16_t __attribute__((vector_size(16)));

// x / 255 for x up to 255 * 255, exactly.
template <class T>
T Div255(T x) {
    return (x + 1 + (x >> 8)) >> 8;
}

}  // namespace

void ShadeRows(std::uint8_t* pixels, int pitch, int w, int h, const std::array<std::uint8_t, 4>& colour) {
    const unsigned a = colour[3];
    // Per byte of a pixel (blue, green, red, top): what it is multiplied by, then what is added. The top
    // byte times 255 / 255 stays as it was.
    const std::uint16_t keep[4] = {static_cast<std::uint16_t>(255 - a), static_cast<std::uint16_t>(255 - a),
                                   static_cast<std::uint16_t>(255 - a), 255};
    const std::uint16_t add[4] = {static_cast<std::uint16_t>(colour[2] * a / 255), static_cast<std::uint16_t>(colour[1] * a / 255),
                                  static_cast<std::uint16_t>(colour[0] * a / 255), 0};
    Lanes8 keepLanes{}, addLanes{};
    for (int i = 0; i < 8; ++i) {
        keepLanes[i] = keep[i % 4];
        addLanes[i] = add[i % 4];
    }
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        int x = 0;
        for (; x + 2 <= w; x += 2) {
            Bytes8 two;
            std::memcpy(&two, row + x * 4, sizeof two);
            const Lanes8 d = __builtin_convertvector(two, Lanes8);
            const Bytes8 out = __builtin_convertvector(Div255(d * keepLanes) + addLanes, Bytes8);
            std::memcpy(row + x * 4, &out, sizeof out);
        }
        for (; x < w; ++x) {
            for (int k = 0; k < 4; ++k) {
                std::uint8_t& b = row[x * 4 + k];
                b = static_cast<std::uint8_t>(Div255(static_cast<unsigned>(b) * keep[k]) + add[k]);
            }
        }
    }
}

}  // namespace engine
