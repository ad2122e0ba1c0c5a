#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A picture of 32-bit pixels kept as a 16-bit index per pixel into its own palette: half the memory,
// the same pixels. Only pictures of at most 65536 colours can be kept this way.
class IndexedPicture {
public:
    static constexpr std::size_t kMaxColours = 65536;

    // The w x h pixels at `pixels` (`pitch` bytes a row) indexed, or nullptr when they have more
    // colours than an index holds. `format` is the pixels' own, kept for whoever draws them.
    static std::unique_ptr<IndexedPicture> From(const void* pixels, int pitch, int w, int h, std::uint32_t format);
    // The same with each row given by `row(y)` (nullptr when it cannot be read: no picture).
    static std::unique_ptr<IndexedPicture> From(int w, int h, std::uint32_t format,
                                                const std::function<const std::uint32_t*(int)>& row);

    int width() const { return w_; }
    int height() const { return h_; }
    std::uint32_t format() const { return format_; }
    std::size_t colours() const { return palette_.size(); }
    // Bytes held for the pixels and the palette.
    std::size_t bytes() const { return index_.size() * sizeof(std::uint16_t) + palette_.size() * sizeof(std::uint32_t); }

    // The (sx, sy) sw x sh part stretched to w x h and sampled as SDL's nearest stretch: its window at
    // (wx, wy), ww x wh, written to `to` as pixels of the picture's format.
    void Sample(int sx, int sy, int sw, int sh, int w, int h, int wx, int wy, int ww, int wh, std::uint8_t* to,
                int toPitch) const;
    // All the pixels, as they were given, written to `to`.
    void Expand(std::uint8_t* to, int toPitch) const;

private:
    IndexedPicture(int w, int h, std::uint32_t format) : w_(w), h_(h), format_(format) {}

    int w_ = 0;
    int h_ = 0;
    std::uint32_t format_ = 0;
    std::vector<std::uint16_t> index_;
    std::vector<std::uint32_t> palette_;
};

}  // namespace engine
