#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/RendererDrawKey.h"

namespace engine {

// Draws straight segments through its points (world space, or the object's local space),
// closing the loop when asked.
class LineRenderer : public Behaviour, public Drawable {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int sortingOrder = 0;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    void SetPosition(int index, Vector3 p);

    void CollectDraw(DrawContext& ctx) const override;
    static void RegisterComponent();

private:
    RendererDrawKey drawKey_;
};

}  // namespace engine
