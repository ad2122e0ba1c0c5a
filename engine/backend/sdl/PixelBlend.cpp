#include "engine/backend/sdl/PixelBlend.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Red and blue trade places: a pixel of the other order.
std::uint32_t Swapped(std::uint32_t p) {
    return (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
}

// SDL's blend of one pixel by its own alpha onto a pixel of the same order: each byte s * a / 256 plus
// d * (255 - a) / 256, each rounded down, with 255 for the source's alpha.
std::uint32_t BlendSameOne(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    s |= 0xff000000u;
    std::uint32_t out = 0;
    for (int i = 0; i < 32; i += 8) out |= ((((s >> i) & 0xffu) * a >> 8) + (((d >> i) & 0xffu) * (255 - a) >> 8)) << i;
    return out;
}

// SDL's blend of one pixel (already turned to the target's order) by its own alpha onto a pixel of the
// other order: red and blue worked together, then green, in 1/256ths.
std::uint32_t BlendSwappedOne(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t rb = d & 0xff00ffu;
    rb = (rb + (((s & 0xff00ffu) - rb) * a >> 8)) & 0xff00ffu;
    std::uint32_t g = d & 0xff00u;
    g = (g + (((s & 0xff00u) - g) * a >> 8)) & 0xff00u;
    const std::uint32_t da = a + ((d >> 24) * (a ^ 0xffu) >> 8);
    return rb | g | (da << 24);
}

// SDL's generic blend of one tinted pixel: modulated, premultiplied, then over the target in 1/255ths.
// `m` holds the tint in the pixels' byte order, alpha last.
std::uint32_t BlendTintedOne(std::uint32_t s, std::uint32_t d, const std::uint32_t m[4], bool dstAlpha) {
    std::uint32_t c[4];
    for (int i = 0; i < 4; ++i) c[i] = ((s >> (8 * i)) & 0xffu) * m[i] / 255;
    const std::uint32_t a = c[3];
    if (a < 255) {
        for (int i = 0; i < 3; ++i) c[i] = c[i] * a / 255;
    }
    std::uint32_t out = 0;
    for (int i = 0; i < 3; ++i) out |= (c[i] + (255 - a) * ((d >> (8 * i)) & 0xffu) / 255) << (8 * i);
    if (dstAlpha) out |= (a + (255 - a) * (d >> 24) / 255) << 24;
    return out;
}

#if defined(__SSE2__)

// Two pixels' channels as 16-bit lanes.
__m128i Low(__m128i v) {
    return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}
__m128i High(__m128i v) {
    return _mm_unpackhi_epi8(v, _mm_setzero_si128());
}

// Each pixel's alpha in all four of its lanes.
__m128i AlphaLanes(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// x / 255 rounded down, exact for x up to 65 025 (255 * 255).
__m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

__m128i SwappedLanes(__m128i p) {
    const __m128i mask = _mm_set1_epi32(0xff);
    return _mm_or_si128(_mm_and_si128(p, _mm_set1_epi32(static_cast<int>(0xff00ff00u))),
                        _mm_or_si128(_mm_and_si128(_mm_srli_epi32(p, 16), mask),
                                     _mm_slli_epi32(_mm_and_si128(p, mask), 16)));
}

// Two pixels of the same order blended by their alpha as SDL does for alpha 1..254.
__m128i BlendSameLanes(__m128i s, __m128i d) {
    const __m128i a = AlphaLanes(s);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    s = _mm_or_si128(s, _mm_and_si128(alphaLane, _mm_set1_epi16(255)));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a)), 8));
}

// Two pixels turned to the target's order blended by their alpha as SDL does for alpha 1..254:
// (d * (256 - a) + s * a) / 256 for the colours, a + d * (255 - a) / 256 for the alpha.
__m128i BlendSwappedLanes(__m128i s, __m128i d) {
    const __m128i a = AlphaLanes(s);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i full = _mm_set_epi16(255, 256, 256, 256, 255, 256, 256, 256);
    const __m128i wd = _mm_sub_epi16(full, a);
    const __m128i ws = _mm_andnot_si128(alphaLane, a);
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(d, wd), _mm_mullo_epi16(s, ws));
    return _mm_add_epi16(_mm_srli_epi16(sum, 8), _mm_and_si128(a, alphaLane));
}

// Two tinted pixels as SDL's generic blend works them out.
__m128i BlendTintedLanes(__m128i s, __m128i d, __m128i m, bool dstAlpha) {
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    s = Div255(_mm_mullo_epi16(s, m));
    const __m128i a = AlphaLanes(s);
    // Premultiplied: an alpha of 255 leaves the colours as they are, and the alpha lane keeps its own.
    s = Div255(_mm_mullo_epi16(s, _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, _mm_set1_epi16(255)))));
    __m128i out = _mm_add_epi16(s, Div255(_mm_mullo_epi16(_mm_sub_epi16(_mm_set1_epi16(255), a), d)));
    if (!dstAlpha) out = _mm_andnot_si128(alphaLane, out);
    return out;
}

#endif

}  // namespace

void PixelBlend::Blend(const Rows& src, const Rows& dst, int w, int h) {
    const bool swap = src.order != dst.order;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = src.pixels + static_cast<std::ptrdiff_t>(y) * src.pitch;
        std::uint8_t* to = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.pitch;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= w; x += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x * 4));
            const __m128i alpha = _mm_srli_epi32(s, 24);
            const __m128i clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
            if (_mm_movemask_epi8(clear) == 0xffff) continue;
            if (swap) s = SwappedLanes(s);
            const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
            __m128i* at = reinterpret_cast<__m128i*>(to + x * 4);
            if (_mm_movemask_epi8(opaque) == 0xffff) {
                _mm_storeu_si128(at, s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(at);
            const __m128i blended =
                swap ? _mm_packus_epi16(BlendSwappedLanes(Low(s), Low(d)), BlendSwappedLanes(High(s), High(d)))
                     : _mm_packus_epi16(BlendSameLanes(Low(s), Low(d)), BlendSameLanes(High(s), High(d)));
            const __m128i picked = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, picked)));
        }
#endif
        for (; x < w; ++x) {
            std::uint32_t s = 0, d = 0;
            std::memcpy(&s, from + x * 4, 4);
            std::memcpy(&d, to + x * 4, 4);
            d = swap ? BlendSwappedOne(Swapped(s), d) : BlendSameOne(s, d);
            std::memcpy(to + x * 4, &d, 4);
        }
    }
}

void PixelBlend::BlendTinted(const Rows& src, const Rows& dst, int w, int h, Tint tint, bool dstAlpha) {
    const bool swap = src.order != dst.order;
    // The tint in the target's byte order.
    const std::uint32_t m[4] = {dst.order == Order::RedHigh ? tint.b : tint.r, tint.g,
                                dst.order == Order::RedHigh ? tint.r : tint.b, tint.a};
#if defined(__SSE2__)
    const __m128i mod = _mm_set_epi16(static_cast<short>(m[3]), static_cast<short>(m[2]), static_cast<short>(m[1]),
                                      static_cast<short>(m[0]), static_cast<short>(m[3]), static_cast<short>(m[2]),
                                      static_cast<short>(m[1]), static_cast<short>(m[0]));
#endif
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = src.pixels + static_cast<std::ptrdiff_t>(y) * src.pitch;
        std::uint8_t* to = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.pitch;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= w; x += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x * 4));
            __m128i* at = reinterpret_cast<__m128i*>(to + x * 4);
            const __m128i d = _mm_loadu_si128(at);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128())) == 0xffff) {
                // Fully clear pixels leave the colours; a target without alpha has its top byte cleared.
                if (!dstAlpha) _mm_storeu_si128(at, _mm_and_si128(d, _mm_set1_epi32(0x00ffffff)));
                continue;
            }
            if (swap) s = SwappedLanes(s);
            _mm_storeu_si128(at, _mm_packus_epi16(BlendTintedLanes(Low(s), Low(d), mod, dstAlpha),
                                                  BlendTintedLanes(High(s), High(d), mod, dstAlpha)));
        }
#endif
        for (; x < w; ++x) {
            std::uint32_t s = 0, d = 0;
            std::memcpy(&s, from + x * 4, 4);
            std::memcpy(&d, to + x * 4, 4);
            d = BlendTintedOne(swap ? Swapped(s) : s, d, m, dstAlpha);
            std::memcpy(to + x * 4, &d, 4);
        }
    }
}

}  // namespace engine
