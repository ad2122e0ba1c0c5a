#include "engine/ui/UIWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"

namespace engine {

float UIWidget::finalAlpha() const {
    float a = 1.0f;
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (auto* w = go->GetComponent<UIWidget>()) a *= w->color.a;
        if (auto* p = go->GetComponent<UIPanel>()) a *= p->alpha;
    }
    return a;
}

UIPanel* UIWidget::panel() const {
    return gameObject() ? gameObject()->GetComponentInParent<UIPanel>() : nullptr;
}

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
const char* const kPivotNames[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                   "Right",   "BottomLeft", "Bottom",   "BottomRight"};
}

UIWidget::Pivot UIWidget::PivotFromName(const std::string& name) {
    for (int i = 0; i < 9; ++i) {
        if (name == kPivotNames[i]) return static_cast<Pivot>(i);
    }
    return Pivot::Center;
}

std::string UIWidget::PivotName(Pivot p) {
    return kPivotNames[static_cast<int>(p)];
}

Rect UIWidget::localRect() const {
    Vector2 o = PivotOffset(pivot);
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    return Rect(-o.x * w, -o.y * h, w, h);
}

void UIWidget::Draw(DrawContext&, const DrawContext::Key&, const DrawRect*) const {}

bool UIWidget::PanelPlacement(const DrawContext& ctx, DrawContext::Key& key, DrawRect& clip,
                              bool& clipped) const {
    UIPanel* p = panel();
    key = DrawContext::Key{p ? p->sortingOrder : 0, p ? p->depth : 0, depth};
    clipped = p && p->PixelClip(ctx, clip);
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
