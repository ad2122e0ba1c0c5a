// The software renderer's pixel loops against SDL's own blits of the same pixels: a 256x256 sprite
// with soft edges blended onto a window-format surface untinted and tinted, and a picture sampled
// at 0.8 of its size (pixels per second).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/IndexedPicture.h"
#include "engine/backend/sdl/NearestSampler.h"
#include "engine/backend/sdl/PixelBlend.h"

namespace {

// Side of both the sprite and the surface it is blended onto, in pixels. It must not pass 256,
// since Sprite stores x and y in one byte each.
constexpr int kSize = 256;

// Round sprite: opaque inside, a soft rim, clear corners.
SDL_Surface* Sprite(std::uint32_t format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, format);
    for (int y = 0; y < kSize; ++y) {
        // pitch counts bytes and may be larger than kSize * 4, so the row is found on a byte
        // pointer before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSize; ++x) {
            const int dx = x - kSize / 2, dy = y - kSize / 2;
            // Squared distance from the centre, compared with squared radii below, which spares a
            // square root.
            const int d = dx * dx + dy * dy;
            const std::uint32_t a = d < 90 * 90 ? 255 : d < 128 * 128 ? static_cast<std::uint32_t>(255 - (d - 8100) / 32) : 0;
            // Both formats used here keep alpha in the top byte, so the same numbers serve for
            // either; only red and blue trade places. In ARGB8888 x is the red value, in ABGR8888
            // it is the blue.
            row[x] = (a << 24) | (static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) << 8) | 0x40;
        }
    }
    return s;
}

// The blend target, filled with one plain colour. XRGB8888 carries no alpha, and its red sits in
// the high colour byte, hence Order::RedHigh for it in Run.
SDL_Surface* Window() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_FillRect(s, nullptr, 0x203040);
    return s;
}

// Times one blend of the whole sprite per pass, through SDL or through PixelBlend. The surfaces
// are made and freed outside the timed loop.
void Run(benchmark::State& state, bool ours, std::uint32_t format, SDL_Color tint) {
    SDL_Surface* src = Sprite(format);
    SDL_Surface* dst = Window();
    // The blend mode and the two mods are surface state that SDL_BlitSurface obeys. PixelBlend is
    // handed the raw pixels instead and gets the same tint through t, so both sides have to be set
    // from one SDL_Color.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(src, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(src, tint.a);
    const engine::PixelBlend::Rows from{static_cast<std::uint8_t*>(src->pixels), src->pitch,
                                        format == SDL_PIXELFORMAT_ABGR8888 ? engine::PixelBlend::Order::RedLow
                                                                           : engine::PixelBlend::Order::RedHigh};
    const engine::PixelBlend::Rows onto{static_cast<std::uint8_t*>(dst->pixels), dst->pitch,
                                        engine::PixelBlend::Order::RedHigh};
    const engine::PixelBlend::Tint t{tint.r, tint.g, tint.b, tint.a};
    // The target is not refilled between passes, so each blend lands on the result of the one
    // before.
    for (auto _ : state) {
        if (!ours)
            SDL_BlitSurface(src, nullptr, dst, nullptr);
        else if (t.none())
            engine::PixelBlend::Blend(from, onto, kSize, kSize);
        else
            engine::PixelBlend::BlendTinted(from, onto, kSize, kSize, t, false);
        benchmark::DoNotOptimize(dst->pixels);
    }
    // 256 * 256 is 65536 pixels per pass, which makes the reported items per second pixels per
    // second.
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// ABGR8888 onto the XRGB8888 window: red and blue have to be swapped on the way.
void BM_SdlBlend(benchmark::State& state) {
    Run(state, false, SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255});
}
void BM_OurBlend(benchmark::State& state) {
    Run(state, true, SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255});
}
// ARGB8888 has its colours in the window's order, so comparing this pair with the one above shows
// what the swap costs.
void BM_SdlBlendSameOrder(benchmark::State& state) {
    Run(state, false, SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 255});
}
void BM_OurBlendSameOrder(benchmark::State& state) {
    Run(state, true, SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 255});
}
// Full red, green at 200/255, blue at 120/255 and alpha at 180/255, so three of the four channels
// really are scaled.
void BM_SdlBlendTinted(benchmark::State& state) {
    Run(state, false, SDL_PIXELFORMAT_ABGR8888, {255, 200, 120, 180});
}
void BM_OurBlendTinted(benchmark::State& state) {
    Run(state, true, SDL_PIXELFORMAT_ABGR8888, {255, 200, 120, 180});
}
BENCHMARK(BM_SdlBlend);
BENCHMARK(BM_OurBlend);
BENCHMARK(BM_SdlBlendSameOrder);
BENCHMARK(BM_OurBlendSameOrder);
BENCHMARK(BM_SdlBlendTinted);
BENCHMARK(BM_OurBlendTinted);

// A 1600x1200 picture of few colours, sampled at 1280x960 into a 1280-wide band of 32 rows, as the
// backdrops are: from its 32-bit pixels and from its index.
struct Backdrop {
    static constexpr int kW = 1600, kH = 1200;
    std::vector<std::uint32_t> pixels;
    // Blocks 7 wide and 5 high share a value, and the remainder allows at most 3000 colours: x 14,
    // y 10 gives 2 * 31 + 2 * 17 = 96.
    Backdrop() : pixels(static_cast<size_t>(kW) * kH) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                pixels[static_cast<size_t>(y) * kW + x] = 0xff000000u | static_cast<std::uint32_t>(((x / 7) * 31 + (y / 5) * 17) % 3000);
    }
};

void BM_SampleNearest(benchmark::State& state) {
    // Static because the library may call this function several times to settle on an iteration
    // count; the picture is then filled once.
    static const Backdrop backdrop;
    std::vector<std::uint32_t> band(1280 * 32);
    int y = 0;
    for (auto _ : state) {
        engine::SampleNearestPixels(reinterpret_cast<const std::uint8_t*>(backdrop.pixels.data()), Backdrop::kW * 4,
                                    Backdrop::kW, Backdrop::kH, 1280, 960, 0, y, 1280, 32,
                                    reinterpret_cast<std::uint8_t*>(band.data()), 1280 * 4);
        // The band's top runs 0, 32 and so on to 896, then returns to 0: 896 + 32 is 928, which
        // leaves no remainder. The 32 rows therefore stay inside the 960-high result.
        y = (y + 32) % 928;
        benchmark::DoNotOptimize(band.data());
    }
    state.SetItemsProcessed(state.iterations() * 1280 * 32);
}
BENCHMARK(BM_SampleNearest);

void BM_SampleIndexed(benchmark::State& state) {
    static const Backdrop backdrop;
    // The index is built once, before the loop, so its cost is not part of the rate.
    static const auto picture = engine::IndexedPicture::From(backdrop.pixels.data(), Backdrop::kW * 4, Backdrop::kW,
                                                             Backdrop::kH, SDL_PIXELFORMAT_XRGB8888);
    std::vector<std::uint32_t> band(1280 * 32);
    int y = 0;
    for (auto _ : state) {
        // Same picture, target size and band as BM_SampleNearest, so the two rates compare
        // directly. Change the geometry in both or in neither.
        picture->Sample(0, 0, Backdrop::kW, Backdrop::kH, 1280, 960, 0, y, 1280, 32,
                        reinterpret_cast<std::uint8_t*>(band.data()), 1280 * 4);
        y = (y + 32) % 928;
        benchmark::DoNotOptimize(band.data());
    }
    state.SetItemsProcessed(state.iterations() * 1280 * 32);
}
BENCHMARK(BM_SampleIndexed);

}  // namespace
