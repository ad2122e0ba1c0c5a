#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/backend/sdl/PixelBlend.h"

namespace engine {
namespace {

// Each source pixel's alpha runs through every value against colours that differ from pixel to pixel;
// the last two rows are fully opaque and fully clear, as most of a sprite is. The rows are not a
// multiple of four wide, so the one-at-a-time tail is compared too.
constexpr int kW = 37;
constexpr int kH = 31;

std::uint32_t SourcePixel(int i) {
    const std::uint32_t u = static_cast<std::uint32_t>(i);
    const std::uint32_t colour = (((u * 97 + 13) & 0xff) << 16) | (((u * 53 + 200) & 0xff) << 8) | ((u * 181 + 7) & 0xff);
    const int row = i / kW;
    const std::uint32_t alpha = row == kH - 2 ? 255 : row == kH - 1 ? 0 : u % 256;
    return (alpha << 24) | colour;
}

std::uint32_t TargetPixel(int i) {
    const std::uint32_t u = static_cast<std::uint32_t>(i);
    // Top bytes of every kind: a target without alpha may still hold one from an earlier blend.
    return (((u * 29 + 3) & 0xff) << 24) | (((u * 71) & 0xff) << 16) | (((u * 11 + 90) & 0xff) << 8) | ((u * 233) & 0xff);
}

SDL_Surface* Filled(std::uint32_t format, std::uint32_t (*pixel)(int)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    if (s == nullptr) return nullptr;
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kW; ++x) row[x] = pixel(y * kW + x);
    }
    return s;
}

PixelBlend::Order OrderOf(std::uint32_t format) {
    return format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888 ? PixelBlend::Order::RedLow
                                                                                       : PixelBlend::Order::RedHigh;
}

// Every pixel of our blend against SDL's own blit of the same surfaces, for both source orders onto
// each target SDL's windows come in, untinted and under tints of colour, of alpha, of both.
TEST(PixelBlendTest, BlendsWhatSdlsBlitWritesByteForByte) {
    ASSERT_GE(kW * (kH - 2), 256 * 4);
    const std::uint32_t sources[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};
    const std::uint32_t targets[] = {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_XBGR8888,
                                     SDL_PIXELFORMAT_ABGR8888};
    const PixelBlend::Tint tints[] = {
        {255, 255, 255, 255}, {128, 255, 64, 255}, {255, 255, 255, 100}, {200, 30, 255, 17},
        {0, 0, 0, 255},       {255, 255, 255, 0},  {1, 254, 127, 254},
    };
    for (std::uint32_t from : sources) {
        for (std::uint32_t onto : targets) {
            for (const PixelBlend::Tint& tint : tints) {
                SCOPED_TRACE(std::string(SDL_GetPixelFormatName(from)) + " onto " + SDL_GetPixelFormatName(onto) +
                             " tint " + std::to_string(tint.r) + "," + std::to_string(tint.g) + "," +
                             std::to_string(tint.b) + "," + std::to_string(tint.a));
                SDL_Surface* src = Filled(from, SourcePixel);
                SDL_Surface* expected = Filled(onto, TargetPixel);
                SDL_Surface* got = Filled(onto, TargetPixel);
                ASSERT_TRUE(src && expected && got) << SDL_GetError();
                SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
                SDL_SetSurfaceColorMod(src, tint.r, tint.g, tint.b);
                SDL_SetSurfaceAlphaMod(src, tint.a);
                ASSERT_EQ(SDL_BlitSurface(src, nullptr, expected, nullptr), 0) << SDL_GetError();

                const PixelBlend::Rows in{static_cast<std::uint8_t*>(src->pixels), src->pitch, OrderOf(from)};
                const PixelBlend::Rows out{static_cast<std::uint8_t*>(got->pixels), got->pitch, OrderOf(onto)};
                if (tint.none())
                    PixelBlend::Blend(in, out, kW, kH);
                else
                    PixelBlend::BlendTinted(in, out, kW, kH, tint, SDL_ISPIXELFORMAT_ALPHA(onto));
                int wrong = 0;
                std::string first;
                for (int y = 0; y < kH; ++y) {
                    for (int x = 0; x < kW; ++x) {
                        std::uint32_t e = 0, g = 0;
                        std::memcpy(&e, static_cast<std::uint8_t*>(expected->pixels) + y * expected->pitch + x * 4, 4);
                        std::memcpy(&g, static_cast<std::uint8_t*>(got->pixels) + y * got->pitch + x * 4, 4);
                        if (e == g) continue;
                        if (wrong++ == 0) {
                            char text[96];
                            std::snprintf(text, sizeof text, "(%d,%d) src %08x: SDL %08x, ours %08x", x, y,
                                          SourcePixel(y * kW + x), e, g);
                            first = text;
                        }
                    }
                }
                EXPECT_EQ(wrong, 0) << first;
                SDL_FreeSurface(src);
                SDL_FreeSurface(expected);
                SDL_FreeSurface(got);
            }
        }
    }
}

// Only the w x h pixels given are written, with rows `pitch` apart: nothing past a row's end or
// below the last row changes.
TEST(PixelBlendTest, WritesOnlyThePixelsItIsGiven) {
    constexpr int kPitch = 64;
    std::vector<std::uint8_t> src(kPitch * 6), dst(kPitch * 6, 0x5a);
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<std::uint8_t>(i * 7 + 128);
    const std::vector<std::uint8_t> before = dst;
    for (bool tinted : {false, true}) {
        SCOPED_TRACE(tinted ? "tinted" : "untinted");
        dst = before;
        const PixelBlend::Rows in{src.data(), kPitch, PixelBlend::Order::RedLow};
        const PixelBlend::Rows out{dst.data(), kPitch, PixelBlend::Order::RedHigh};
        if (tinted)
            PixelBlend::BlendTinted(in, out, 9, 4, PixelBlend::Tint{10, 20, 30, 40}, false);
        else
            PixelBlend::Blend(in, out, 9, 4);
        int changedInside = 0;
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < kPitch; ++x) {
                const size_t i = static_cast<size_t>(y) * kPitch + x;
                const bool inside = y < 4 && x < 9 * 4;
                if (!inside) {
                    EXPECT_EQ(dst[i], before[i]) << "byte " << x << " of row " << y;
                }
                changedInside += inside && dst[i] != before[i];
            }
        }
        EXPECT_GT(changedInside, 9 * 4 * 2);
    }
}

}  // namespace
}  // namespace engine
