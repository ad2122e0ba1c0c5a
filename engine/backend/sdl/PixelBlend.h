#pragma once

#include <cstdint>

namespace engine {

// SDL's software blends of 32-bit pixels that keep their alpha in the top byte, onto 32-bit pixels,
// worked out here with SDL's own formulas and rounding, so that the bytes are the same: four pixels at
// a time with SSE2, one at a time elsewhere.
class PixelBlend {
public:
    // Where red sits in a 32-bit pixel: the third byte (ARGB, XRGB) or the first (ABGR, XBGR).
    enum class Order { RedHigh, RedLow };

    struct Rows {
        std::uint8_t* pixels = nullptr;
        int pitch = 0;
        Order order = Order::RedHigh;
    };

    // The tint SDL modulates the source by (255 each: none).
    struct Tint {
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        bool none() const { return (r & g & b & a) == 255; }
    };

    // w x h pixels of `src` over `dst` by their own alpha, without a tint: what SDL's blit of a surface
    // with SDL_BLENDMODE_BLEND and no modulation writes. Fully clear pixels leave the target as it is,
    // fully opaque ones are copied, the rest blend in 1/256ths, by one formula onto pixels of the same
    // order and by another onto pixels of the other, as SDL's two loops do.
    static void Blend(const Rows& src, const Rows& dst, int w, int h);
    // The same with a tint: the colour and alpha modulated, then blended in 1/255ths as SDL's generic
    // blit does. `dstAlpha` whether the target keeps an alpha byte (else it is written as 0).
    static void BlendTinted(const Rows& src, const Rows& dst, int w, int h, Tint tint, bool dstAlpha);
};

}  // namespace engine
