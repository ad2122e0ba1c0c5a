/*
 * Turns a list of points into one line command per segment. Points go from local to world space if
 * needed, then to pixels through the draw context, and each command is filed under the key that
 * RendererDrawKey works out from the object's panel, group or own order. Colour and width are
 * constant along a segment and change in steps from one to the next.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RendererDrawKey.h"

namespace engine {

// An index outside the current count is ignored; the list grows only through SetPositionCount or
// the field itself.
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

void LineRenderer::CollectDraw(DrawContext& ctx) const {
    size_t n = positions.size();
    if (n < 2) return;
    // A loop has one more segment, which the modulo below leads back to point 0. Two looped points
    // give two segments, there and back.
    size_t segments = loop ? n : n - 1;
    float unitPx = ctx.projection().unitsPerPixel();
    for (size_t i = 0; i < segments; ++i) {
        Vector3 a = positions[i];
        Vector3 b = positions[(i + 1) % n];
        if (!useWorldSpace) {
            a = transform()->TransformPoint(a);
            b = transform()->TransformPoint(b);
        }
        // Runs from 0 on the first segment to 1 on the last: three segments get 0, 0.5 and 1. A
        // single segment takes the start values, which also avoids dividing by zero.
        float t = segments > 1 ? static_cast<float>(i) / static_cast<float>(segments - 1) : 0.0f;
        Vector2 pa = ctx.ToPixels(a);
        Vector2 pb = ctx.ToPixels(b);
        DrawCommand& c = ctx.Add(*gameObject(), drawKey_.Of(*gameObject(), sortingOrder), nullptr);
        c.kind = DrawCommand::Kind::Line;
        // A line's rect holds its start point and the signed step to its end, so w and h can be
        // negative.
        c.rect = DrawRect{pa.x, pa.y, pb.x - pa.x, pb.y - pa.y};
        c.color = Color(
            startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t);
        c.alpha = c.color.a;
        float w = startWidth + (endWidth - startWidth) * t;
        // World width to pixels, never thinner than one: 0.1 units at 0.01 units per pixel gives
        // 10.
        c.width = unitPx > 0 ? std::max(1.0f, w / unitPx) : 1.0f;
        c.depth = sortingOrder;
    }
}

void LineRenderer::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<LineRenderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("sortingOrder", &LineRenderer::sortingOrder);
}

}  // namespace engine
