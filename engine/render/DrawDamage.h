#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawCommand.h"

namespace engine {

// A box of whole pixels, half open: columns x0 to x1 - 1, rows y0 to y1 - 1.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool Overlaps(const PixelBox& o) const;
    bool Contains(const PixelBox& o) const;
    PixelBox Intersect(const PixelBox& o) const;
    // The smallest box holding both (an empty one adds nothing).
    PixelBox Union(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// Where the picture of one draw list differs from the picture of the next: every pixel outside the
// damage is covered by the same commands, in the same order, in both frames, so only the damage needs
// drawing again. Commands are compared by value; the caller says where each one lands.
class DrawDamage {
public:
    struct Item {
        const DrawCommand* command = nullptr;
        // What the command shows beyond its own fields (a picture's version).
        int stamp = 0;
        // Every pixel it may touch, within its clip and the screen.
        PixelBox box;
        // It can only be drawn whole: damage that reaches into its box takes all of it.
        bool whole = false;
        // Pixels of its box it surely covers with opaque ones, whatever lies under them.
        PixelBox cover;
    };

    struct Result {
        // Boxes to draw again, none overlapping another.
        std::vector<PixelBox> boxes;
        // The damage covers most of the screen: drawing it all costs less.
        bool all = false;
    };

    // The damage from `before` to `after` on a screen of `screen`, in at most `maxBoxes` boxes; `all`
    // once the boxes cover more than `allShare` of the screen. `paired`, when given, gets for each item
    // of `after` the index of the equal item of `before` it was paired with, or `kUnpaired`.
    static Result Between(const std::vector<Item>& before, const std::vector<Item>& after, const PixelBox& screen,
                          size_t maxBoxes = 8, double allShare = 0.6, std::vector<size_t>* paired = nullptr);
    // Whether two items draw the same pixels: equal commands showing the same thing.
    static bool Same(const Item& a, const Item& b);
    static constexpr size_t kUnpaired = static_cast<size_t>(-1);
};

}  // namespace engine
