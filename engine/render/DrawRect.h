#pragma once

#include <algorithm>

namespace engine {

// A rectangle of screen pixels (origin top left, y down).
struct DrawRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    float CenterX() const { return x + w * 0.5f; }
    float CenterY() const { return y + h * 0.5f; }
    // Grows to take in `r` as well.
    void Enclose(const DrawRect& r) {
        const float x1 = std::max(x + w, r.x + r.w), y1 = std::max(y + h, r.y + r.h);
        x = std::min(x, r.x);
        y = std::min(y, r.y);
        w = x1 - x;
        h = y1 - y;
    }
    bool operator==(const DrawRect&) const = default;
};

}  // namespace engine
