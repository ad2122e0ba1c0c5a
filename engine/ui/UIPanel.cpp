/*
 * Answers three questions for what is drawn below a panel: the clip region in local units, the
 * pixel clip and the combined alpha. Both of the latter walk the same cached chain of panels from
 * this object up to the top of the hierarchy, so nested panels add up.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace engine {

Rect UIPanel::finalClipRegion() const {
    return Rect(baseClipRegion.x + clipOffset.x - baseClipRegion.width / 2,
                baseClipRegion.y + clipOffset.y - baseClipRegion.height / 2, baseClipRegion.width,
                baseClipRegion.height);
}

const std::vector<const UIPanel*>& UIPanel::PanelsAbove() const {
    // The walk up the parents runs inside the cache's fill function, which clears the vector first
    // because it is handed the old one to refill.
    return above_.Get([this](std::vector<const UIPanel*>& found) {
        found.clear();
        for (Transform* t = transform(); t != nullptr; t = t->parent())
            if (auto* p = t->gameObject()->GetComponent<UIPanel>()) found.push_back(p);
    });
}

bool UIPanel::PixelClip(const DrawContext& ctx, DrawRect& out) const {
    bool any = false;
    for (const UIPanel* p : PanelsAbove()) {
        if (!p->clipping || !p->enabled()) continue;
        DrawRect r = ctx.ToPixels(*p->transform(), p->finalClipRegion());
        if (!any) {
            out = r;
            any = true;
            continue;
        }
        float x0 = std::max(out.x, r.x);
        float y0 = std::max(out.y, r.y);
        float x1 = std::min(out.x + out.w, r.x + r.w);
        float y1 = std::min(out.y + out.h, r.y + r.h);
        // Nested clips intersect: x spans of 0 to 100 and 60 to 200 leave 60 to 100. Spans that
        // don't meet give size 0, not a negative one, and the result is still true, so everything
        // is cut.
        out = DrawRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return any;
}

float UIPanel::finalAlpha() const {
    float a = 1.0f;
    // Unlike the clip, this ignores enabled().
    for (const UIPanel* p : PanelsAbove()) a *= p->alpha;
    return a;
}

void UIPanel::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UIPanel>("UIPanel")
        .Field("depth", &UIPanel::depth)
        .Field("alpha", &UIPanel::alpha)
        .Field("sortingOrder", &UIPanel::sortingOrder)
        .Field("clipping", &UIPanel::clipping)
        .Field("baseClipRegion", &UIPanel::baseClipRegion)
        .Field("clipOffset", &UIPanel::clipOffset);
}

}  // namespace engine
