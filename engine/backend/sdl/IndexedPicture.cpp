/*
 * Packs 32-bit pixels into palette indices and turns them back into pixels when drawn. From reads
 * the rows once, giving each new colour the next palette index through a temporary hash table, and
 * gives up when the palette is full. Sample then feeds rows looked up in the palette to the shared
 * nearest sampler, and Expand is Sample at the picture's own size.
 */
#include "engine/backend/sdl/IndexedPicture.h"

#include <cstring>

#include "engine/backend/sdl/NearestSampler.h"

namespace engine {

namespace {

// Open addressing over twice the most colours kept, so that a probe ends soon.
constexpr std::size_t kSlots = IndexedPicture::kMaxColours * 2;

std::size_t SlotOf(std::uint32_t pixel) {
    // The 32-bit product shifted by 15 leaves its top 17 bits, exactly the range of the 131072
    // slots.
    return static_cast<std::size_t>((pixel * 2654435761u) >> 15) & (kSlots - 1);
}

}  // namespace

std::unique_ptr<IndexedPicture> IndexedPicture::From(const void* pixels, int pitch, int w, int h,
                                                     std::uint32_t format) {
    if (pixels == nullptr) return nullptr;
    return From(w, h, format, [=](int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) +
                                                      static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch));
    });
}

std::unique_ptr<IndexedPicture> IndexedPicture::From(int w, int h, std::uint32_t format,
                                                     const std::function<const std::uint32_t*(int)>& rowAt) {
    if (w <= 0 || h <= 0) return nullptr;
    std::unique_ptr<IndexedPicture> picture(new IndexedPicture(w, h, format));
    picture->index_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Each slot holds a palette index + 1; 0 is free.
    std::vector<std::uint32_t> slots(kSlots, 0);
    std::vector<std::uint32_t>& palette = picture->palette_;
    std::uint16_t* out = picture->index_.data();
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = rowAt(y);
        // Returning here also frees the half-built picture, so callers never see one with rows
        // left out.
        if (row == nullptr) return nullptr;
        std::uint32_t previous = 0;
        std::uint16_t previousIndex = 0;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t pixel = row[x];
            // Runs of one colour skip the hash. The x > 0 test matters because previous starts as
            // 0, which may be a real pixel whose index is not 0.
            if (x > 0 && pixel == previous) {
                *out++ = previousIndex;
                continue;
            }
            std::size_t slot = SlotOf(pixel);
            while (slots[slot] != 0 && palette[slots[slot] - 1] != pixel) slot = (slot + 1) & (kSlots - 1);
            if (slots[slot] == 0) {
                // The 65537th distinct colour ends the attempt. The table is thus at most half
                // full, so the probe above always meets a free slot or the colour.
                if (palette.size() == kMaxColours) return nullptr;
                palette.push_back(pixel);
                slots[slot] = static_cast<std::uint32_t>(palette.size());
            }
            previous = pixel;
            // Slots hold 1 to 65536, which needs more than 16 bits; less one, the index is 0 to
            // 65535 and fits.
            previousIndex = static_cast<std::uint16_t>(slots[slot] - 1);
            *out++ = previousIndex;
        }
    }
    palette.shrink_to_fit();
    return picture;
}

void IndexedPicture::Sample(int sx, int sy, int sw, int sh, int w, int h, int wx, int wy, int ww, int wh,
                            std::uint8_t* to, int toPitch) const {
    const std::uint16_t* index = index_.data();
    const std::uint32_t* palette = palette_.data();
    const std::size_t stride = static_cast<std::size_t>(w_);
    // A picture shown larger reads each source pixel more than once: the row's span the window reads is
    // looked up first, all at once, then sampled. Shown at its size or smaller, each sampled pixel is
    // looked up where it is read.
    std::vector<std::uint32_t> line;
    SampleNearestRows(
        [&](int y, std::uint32_t posx, std::uint32_t incx, int count, std::uint32_t* out) {
            // An empty window would make count - 1 negative below.
            if (count <= 0) return;
            const std::uint32_t first = posx >> 16;
            // For 4 pixels stretched to 8 with the window at 4, 4 wide, incx is 0x8000 and posx
            // 0x24000: first is 2, last is 3, and posx becomes 0x4000 within that span.
            const std::uint32_t last = (posx + incx * static_cast<std::uint32_t>(count - 1)) >> 16;
            const std::uint16_t* row = index + static_cast<std::size_t>(sy + y) * stride + sx + first;
            posx -= first << 16;
            // From one whole source pixel a step, no pixel is read twice, so looking up the span
            // first would save nothing.
            if (incx >= 0x10000u) {
                SampleNearestRun(row, posx, incx, count, out, [palette](std::uint16_t i) { return palette[i]; });
                return;
            }
            line.resize(last - first + 1);
            for (std::size_t i = 0; i < line.size(); ++i) line[i] = palette[row[i]];
            SampleNearestRun(line.data(), posx, incx, count, out, [](std::uint32_t p) { return p; });
        },
        sw, sh, w, h, wx, wy, ww, wh, to, toPitch);
}

void IndexedPicture::Expand(std::uint8_t* to, int toPitch) const {
    // At equal sizes the step is 0x10000 from 0x8000, the middle of each pixel, so each is read
    // once and in order.
    Sample(0, 0, w_, h_, w_, h_, 0, 0, w_, h_, to, toPitch);
}

}  // namespace engine
