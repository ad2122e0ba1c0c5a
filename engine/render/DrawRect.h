#pragma once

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
    bool operator==(const DrawRect&) const = default;
};

}  // namespace engine
