/*
 * Checks pictures stored as 16-bit indices into a colour table, built from 32-bit pixels. The
 * first test takes pixels through From and back out through Expand and wants the same bytes, or no
 * picture when there are too many colours. The second compares Sample, which stretches only a
 * window of the result, with the same window cut from a full SDL stretch.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/backend/sdl/IndexedPicture.h"

namespace engine {
namespace {

// w x h opaque ARGB pixels where pixel i has colour i * step (in 24 bits).
std::vector<std::uint32_t> Counted(int w, int h, std::uint32_t step) {
    std::vector<std::uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    // With an odd step the colours repeat only after 2^24 pixels, so each pixel here gets its own;
    // step 0 makes them all one colour.
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0xff000000u | ((static_cast<std::uint32_t>(i) * step) & 0xffffffu);
    return out;
}

TEST(IndexedPictureTest, KeepsUpToAnIndexOfColoursAndGivesThemBackAsTheyWere) {
    struct Case {
        const char* what;
        int w, h;
        std::uint32_t step;
        bool kept;
        size_t colours;
    };
    // A 16-bit index can number 65536 colours, so the second case fills the table exactly and the
    // third goes past it, which must give no picture.
    const std::vector<Case> cases = {
        {"one colour", 37, 19, 0, true, 1},
        {"every pixel its own, 65536", 256, 256, 7, true, 65536},
        {"65537 colours", 257, 256, 1, false, 0},
        {"runs of 77 pixels in 16 colours", 300, 200, 0, true, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> pixels = Counted(c.w, c.h, c.step);
        // The expected count of 16 also marks the case whose pixels are replaced. Rows are 300
        // wide, so the fourth run, pixels 231 to 307, ends in the second row.
        if (c.colours == 16) {
            // Runs of one colour, some crossing from one row into the next.
            for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xff000000u | static_cast<std::uint32_t>((i / 77) % 16);
        }
        const auto picture = IndexedPicture::From(pixels.data(), c.w * 4, c.w, c.h, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(picture != nullptr, c.kept);
        if (!picture) continue;
        EXPECT_EQ(picture->colours(), c.colours);
        // Two bytes of index per pixel plus four per table colour: 37 x 19 in one colour is 703 *
        // 2 + 4 = 1410.
        EXPECT_EQ(picture->bytes(), pixels.size() * 2 + c.colours * 4);
        EXPECT_EQ(picture->format(), static_cast<std::uint32_t>(SDL_PIXELFORMAT_ARGB8888));
        // Written with a pitch wider than the rows.
        const int pitch = c.w * 4 + 12;
        // The filler shows whether Expand writes into the 12 spare bytes after a row; the loop
        // below checks the first of them.
        std::vector<std::uint8_t> back(static_cast<size_t>(pitch) * c.h, 0xab);
        picture->Expand(back.data(), pitch);
        bool same = true;
        for (int y = 0; y < c.h && same; ++y)
            same = std::memcmp(back.data() + static_cast<size_t>(y) * pitch, pixels.data() + static_cast<size_t>(y) * c.w,
                               static_cast<size_t>(c.w) * 4) == 0 &&
                   back[static_cast<size_t>(y) * pitch + c.w * 4] == 0xab;
        EXPECT_TRUE(same);
    }
    // A row that cannot be read makes no picture.
    EXPECT_EQ(IndexedPicture::From(4, 4, SDL_PIXELFORMAT_ARGB8888, [](int) { return nullptr; }), nullptr);
    EXPECT_EQ(IndexedPicture::From(nullptr, 16, 4, 4, SDL_PIXELFORMAT_ARGB8888), nullptr);
}

// A window of a stretched part samples the pixels SDL's own nearest stretch gives for them.
TEST(IndexedPictureTest, AStretchedWindowIsWhatSdlStretchesThere) {
    const int w = 200, h = 150;
    // The step is odd, so all 30000 pixels differ and a sample taken from a neighbouring pixel
    // shows up as wrong. That is still few enough colours for From to keep.
    const std::vector<std::uint32_t> pixels = Counted(w, h, 40503);
    const auto picture = IndexedPicture::From(pixels.data(), w * 4, w, h, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    // src is the part of the picture used, dw x dh the size it is stretched to, and window a
    // rectangle within that stretched result, not within the picture.
    struct Case {
        const char* what;
        SDL_Rect src;
        int dw, dh;
        SDL_Rect window;
    };
    const std::vector<Case> cases = {
        {"whole, a fifth larger", {0, 0, w, h}, 240, 180, {0, 0, 240, 180}},
        {"whole, a fifth larger, a window", {0, 0, w, h}, 240, 180, {37, 21, 101, 67}},
        {"a part, smaller", {31, 17, 120, 90}, 77, 41, {0, 0, 77, 41}},
        {"a part, three times, a window", {50, 60, 40, 30}, 120, 90, {13, 29, 90, 33}},
        {"at its size", {10, 20, 100, 80}, 100, 80, {5, 7, 60, 50}},
    };
    // The surface borrows the vector's memory instead of copying it, so pixels must outlive it.
    // The cast is needed because SDL takes a non-const pointer; the surface serves only as a
    // source.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), w, h, 32, w * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(from, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, c.dw, c.dh, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(whole, nullptr);
        SDL_Rect src = c.src;
        SDL_Rect dst{0, 0, c.dw, c.dh};
        ASSERT_EQ(SDL_SoftStretch(from, &src, whole, &dst), 0) << SDL_GetError();
        std::vector<std::uint32_t> got(static_cast<size_t>(c.window.w) * c.window.h);
        picture->Sample(c.src.x, c.src.y, c.src.w, c.src.h, c.dw, c.dh, c.window.x, c.window.y, c.window.w, c.window.h,
                        reinterpret_cast<std::uint8_t*>(got.data()), c.window.w * 4);
        int wrong = 0;
        for (int y = 0; y < c.window.h; ++y) {
            // got starts at the window's corner while whole starts at the stretch's: for the
            // window at 37,21, got's first pixel is compared with whole's pixel 37,21. The row
            // step uses SDL's pitch, which may be wider than the pixels.
            const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(whole->pixels) +
                                                                              (c.window.y + y) * whole->pitch);
            for (int x = 0; x < c.window.w; ++x) wrong += got[static_cast<size_t>(y) * c.window.w + x] != row[c.window.x + x];
        }
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(whole);
    }
    SDL_FreeSurface(from);
}

}  // namespace
}  // namespace engine
