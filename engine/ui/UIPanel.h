#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ShapeCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/PanelDrawOrder.h"

namespace engine {

class DrawContext;

// Groups the widgets below it: its depth orders it against other panels, its alpha multiplies
// theirs, and with clipping on it cuts them to its clip region.
class UIPanel : public PanelDrawOrder {
public:
    int depth = 0;
    float alpha = 1.0f;
    // Orders panels (and sprite renderers) before depth does.
    int sortingOrder = 0;
    bool clipping = false;
    // Centre and size in the panel's local units.
    Rect baseClipRegion{0, 0, 300, 200};
    Vector2 clipOffset{0, 0};

    // The clip region in local units, moved by clipOffset (x, y = bottom left).
    Rect finalClipRegion() const;
    // Pixel clip of this panel and every clipping panel above it; false when nothing clips.
    bool PixelClip(const DrawContext& ctx, DrawRect& out) const;
    // Own alpha times that of every panel above.
    float finalAlpha() const;
    int PanelDepth() const override { return depth; }

    static void RegisterComponent();

private:
    // This panel and the panels above it, nearest first.
    const std::vector<const UIPanel*>& PanelsAbove() const;
    mutable ShapeCache<std::vector<const UIPanel*>> above_;
};

}  // namespace engine
