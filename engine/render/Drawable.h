#pragma once

namespace engine {

class DrawContext;

// Implemented by components that draw (widgets, sprite and line renderers).
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void CollectDraw(DrawContext& ctx) const = 0;
};

}  // namespace engine
