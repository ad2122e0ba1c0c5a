#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

// Nearest sampling as SDL's stretch does it, in 16.16 steps from half a step in: the window at
// (wx, wy), ww x wh, of sw x sh source pixels stretched to w x h, written as 32-bit pixels to `to`.
// `row(sy, posx, incx, count, out)` writes `count` pixels of source row `sy`, the first at `posx`
// (16.16), each next `incx` further on. A row sampled from the same source row as the row above is
// a copy of it.
template <class Row>
void SampleNearestRows(Row row, int sw, int sh, int w, int h, int wx, int wy, int ww, int wh, std::uint8_t* to,
                       int toPitch) {
    const std::uint32_t incx = (static_cast<std::uint32_t>(sw) << 16) / static_cast<std::uint32_t>(w);
    const std::uint32_t incy = (static_cast<std::uint32_t>(sh) << 16) / static_cast<std::uint32_t>(h);
    const std::uint32_t posx = incx / 2 + incx * static_cast<std::uint32_t>(wx);
    std::uint32_t last = ~0u;
    for (int y = 0; y < wh; ++y) {
        const std::uint32_t posy = incy / 2 + incy * static_cast<std::uint32_t>(wy + y);
        std::uint32_t* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::size_t>(y) * toPitch);
        if (y > 0 && (posy >> 16) == last) {
            std::memcpy(out, to + static_cast<std::size_t>(y - 1) * toPitch, static_cast<std::size_t>(ww) * 4);
            continue;
        }
        last = posy >> 16;
        row(static_cast<int>(last), posx, incx, ww, out);
    }
}

// `count` pixels of `row` sampled from `posx` (16.16) on, `incx` apart, four at a time.
template <class Pixel, class Look>
void SampleNearestRun(const Pixel* row, std::uint32_t posx, std::uint32_t incx, int count, std::uint32_t* out,
                      Look look) {
    int x = 0;
    for (; x + 4 <= count; x += 4, posx += 4 * incx) {
        out[x] = look(row[posx >> 16]);
        out[x + 1] = look(row[(posx + incx) >> 16]);
        out[x + 2] = look(row[(posx + 2 * incx) >> 16]);
        out[x + 3] = look(row[(posx + 3 * incx) >> 16]);
    }
    for (; x < count; ++x, posx += incx) out[x] = look(row[posx >> 16]);
}

// The window of sw x sh 32-bit pixels at `from` (`fromPitch` bytes a row) stretched to w x h, sampled
// as SDL's nearest stretch does.
inline void SampleNearestPixels(const std::uint8_t* from, int fromPitch, int sw, int sh, int w, int h, int wx, int wy,
                                int ww, int wh, std::uint8_t* to, int toPitch) {
    SampleNearestRows(
        [=](int y, std::uint32_t posx, std::uint32_t incx, int count, std::uint32_t* out) {
            const std::uint32_t* row =
                reinterpret_cast<const std::uint32_t*>(from + static_cast<std::size_t>(y) * static_cast<std::size_t>(fromPitch));
            SampleNearestRun(row, posx, incx, count, out, [](std::uint32_t p) { return p; });
        },
        sw, sh, w, h, wx, wy, ww, wh, to, toPitch);
}

}  // namespace engine
