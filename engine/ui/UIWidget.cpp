/*
 * Supplies what widgets share: inherited alpha, owning panel, pivot geometry, combined bounds and
 * the hand-over to drawing. One cached walk up the parents serves both finalAlpha and panel().
 * CollectDraw asks PanelPlacement for the order key and clip, and calls the virtual Draw only if
 * something can be visible.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"

namespace engine {

const UIWidget::Lineage& UIWidget::lineage() const {
    return lineage_.Get([this](Lineage& found) {
        // The walk appends to the list, so results of an earlier fill must be cleared first.
        found.panel = nullptr;
        found.alphas.clear();
        for (Transform* t = transform(); t != nullptr; t = t->parent()) {
            GameObject* go = t->gameObject();
            // Addresses are kept instead of values, so a changed alpha takes effect without
            // another walk. The walk starts at this object, which brings in the widget's own
            // alpha.
            if (auto* w = go->GetComponent<UIWidget>()) found.alphas.push_back(&w->color.a);
            if (auto* p = go->GetComponent<UIPanel>()) {
                found.alphas.push_back(&p->alpha);
                // The first panel met is the nearest; those further up contribute only their
                // alpha.
                if (found.panel == nullptr) found.panel = p;
            }
        }
    });
}

float UIWidget::finalAlpha() const {
    float a = 1.0f;
    // For example, a widget at 0.5 under a panel at 0.8 gives 0.4.
    for (const float* f : lineage().alphas) a *= *f;
    return a;
}

UIPanel* UIWidget::panel() const {
    return gameObject() ? lineage().panel : nullptr;
}

// The pivot as a fraction of the size, measured from the bottom left corner with y upwards.
Vector2 UIWidget::PivotOffset(Pivot p) {
    switch (p) {
        case Pivot::TopLeft:
            return {0.0f, 1.0f};
        case Pivot::Top:
            return {0.5f, 1.0f};
        case Pivot::TopRight:
            return {1.0f, 1.0f};
        case Pivot::Left:
            return {0.0f, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1.0f, 0.5f};
        case Pivot::BottomLeft:
            return {0.0f, 0.0f};
        case Pivot::Bottom:
            return {0.5f, 0.0f};
        case Pivot::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

namespace {
// Must list the names in the order of the Pivot enum, since both conversions cast between index
// and value.
const char* const kPivotNames[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                   "Right",   "BottomLeft", "Bottom",   "BottomRight"};
}

UIWidget::Pivot UIWidget::PivotFromName(const std::string& name) {
    for (int i = 0; i < 9; ++i) {
        if (name == kPivotNames[i]) return static_cast<Pivot>(i);
    }
    // Unknown names fall back to the centre.
    return Pivot::Center;
}

std::string UIWidget::PivotName(Pivot p) {
    return kPivotNames[static_cast<int>(p)];
}

Rect UIWidget::RelativeBounds(const Transform* relativeTo, const GameObject* content, bool includeInactive,
                              bool includeContent) {
    if (content == nullptr) return Rect();
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (UIWidget* w : content->GetComponentsInChildren<UIWidget>(includeInactive)) {
        if (w->gameObject()->pendingDestroy()) continue;
        if (!includeContent && w->gameObject() == content) continue;
        Rect r = w->localRect();
        // All four corners are needed: under rotation, any of them can become an extreme.
        for (Vector3 corner : {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMax(), r.yMax(), 0),
                               Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)}) {
            Vector3 p = w->transform()->TransformPoint(corner);
            if (relativeTo != nullptr) p = relativeTo->InverseTransformPoint(p);
            // The first corner seeds the box. Starting from zero would pull the origin in, turning
            // widgets spanning 3 to 5 into bounds of 0 to 5.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    return any ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

Rect UIWidget::localRect() const {
    Vector2 o = PivotOffset(pivot);
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    // The pivot sits at local (0, 0). A 100 × 40 widget with pivot TopLeft spans x from 0 to 100
    // and y from -40 to 0.
    return Rect(-o.x * w, -o.y * h, w, h);
}

void UIWidget::Draw(DrawContext&, const DrawContext::Key&, const DrawRect*) const {}

bool UIWidget::PanelPlacement(const DrawContext& ctx, DrawContext::Key& key, DrawRect& clip,
                              bool& clipped) const {
    UIPanel* p = panel();
    // Without a panel, both panel parts of the key are 0 and no clip applies.
    key = DrawContext::Key{p ? p->sortingOrder : 0, p ? p->depth : 0, depth};
    clipped = p && p->PixelClip(ctx, clip);
    // `clip` is meaningful only when `clipped` is true. A clip without area means nothing can
    // show.
    return !clipped || (clip.w > 0 && clip.h > 0);
}

void UIWidget::CollectDraw(DrawContext& ctx) const {
    DrawContext::Key key;
    DrawRect clip;
    bool clipped = false;
    if (!PanelPlacement(ctx, key, clip, clipped)) return;
    Draw(ctx, key, clipped ? &clip : nullptr);
}

void UIWidget::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UIWidget>("UIWidget")
        .Field("depth", &UIWidget::depth)
        .Field("color", &UIWidget::color)
        .Field("width", &UIWidget::width)
        .Field("height", &UIWidget::height)
        .Field("hitArea", &UIWidget::hitArea)
        .Field<float>(
            "alpha", [](const UIWidget& w) { return w.color.a; }, [](UIWidget& w, float a) { w.color.a = a; })
        .Field<std::string>(
            "pivot", [](const UIWidget& w) { return PivotName(w.pivot); },
            [](UIWidget& w, const std::string& v) { w.pivot = PivotFromName(v); });
}

}  // namespace engine
