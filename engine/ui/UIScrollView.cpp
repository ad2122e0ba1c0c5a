/*
 * Scrolls by moving the object and shifting the panel's clip offset by the opposite amount, so the
 * two must change together everywhere. Drags and wheel turns both go through MoveRelative.
 * RestrictWithinBounds then compares the content with the clip region and applies a correction in
 * the same paired way; during a drag it waits until the drag ends.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

Vector3 UIScrollView::transform_start() const {
    return transform()->localPosition();
}

Rect UIScrollView::contentBounds() const {
    return UIWidget::RelativeBounds(transform(), gameObject(), false, false);
}

void UIScrollView::MoveRelative(Vector2 delta) {
    // The locked axis is dropped before both the move and the clip shift, which keeps the two
    // equal.
    if (movement == Movement::Horizontal) delta.y = 0;
    if (movement == Movement::Vertical) delta.x = 0;
    Transform* t = transform();
    Vector3 p = t->localPosition();
    t->SetLocalPosition(Vector3(p.x + delta.x, p.y + delta.y, p.z));
    if (UIPanel* pn = panel()) pn->clipOffset = pn->clipOffset - delta;
    if (restrictWithinPanel) RestrictWithinBounds();
}

void UIScrollView::Scroll(float notches) {
    const float step = notches * kWheelStep;
    // Vertically, a positive notch moves the content down by 90 units, which brings earlier rows
    // into view; horizontally it moves the content right.
    MoveRelative(movement == Movement::Horizontal ? Vector2(step, 0) : Vector2(0, -step));
    // Wheel moves always stay inside, whatever the drag setting.
    RestrictWithinBounds();
}

void UIScrollView::RestrictWithinBounds() {
    UIPanel* pn = panel();
    // Without a clipping panel there is no region to hold the content in.
    if (!pn || !pn->clipping) return;
    Rect clip = pn->finalClipRegion();
    Rect content = contentBounds();
    if (content.width <= 0 && content.height <= 0) return;
    // How far content larger than the clip region must move so that no gap shows at an edge.
    auto offset = [](float cMin, float cMax, float kMin, float kMax) {
        // Content from 20 to 500 in a clip from 0 to 200 leaves a gap of 20 at the low edge, so it
        // moves by -20.
        if (cMin > kMin) return kMin - cMin;
        // Content from -400 to 150 in the same clip ends 50 short of the high edge, so it moves by
        // 50.
        if (cMax < kMax) return kMax - cMax;
        return 0.0f;
    };
    float dx = movement == Movement::Vertical
                   ? 0.0f
                   : offset(content.xMin(), content.xMax(), clip.xMin(), clip.xMax());
    float dy = movement == Movement::Horizontal
                   ? 0.0f
                   : offset(content.yMin(), content.yMax(), clip.yMin(), clip.yMax());
    // Small content sticks to the top (vertical) or left (horizontal).
    if (content.height <= clip.height && movement != Movement::Horizontal) dy = clip.yMax() - content.yMax();
    // This replaces the offset above, which would line small content up with whichever edge it
    // tested first.
    if (content.width <= clip.width && movement != Movement::Vertical) dx = clip.xMin() - content.xMin();
    // Skips corrections too small to see, so content already in place is not nudged by rounding
    // errors.
    if (std::abs(dx) < 0.001f && std::abs(dy) < 0.001f) return;
    Transform* t = transform();
    Vector3 p = t->localPosition();
    t->SetLocalPosition(Vector3(p.x + dx, p.y + dy, p.z));
    pn->clipOffset = pn->clipOffset - Vector2(dx, dy);
}

void UIScrollView::ResetPosition() {
    Transform* t = transform();
    Vector3 p = t->localPosition();
    // The clip offset gets only the distance actually moved back, so an offset set up before
    // scrolling survives the reset.
    Vector2 back(start_.x - p.x, start_.y - p.y);
    t->SetLocalPosition(start_);
    if (UIPanel* pn = panel()) pn->clipOffset = pn->clipOffset - back;
}

void UIScrollView::OnUIDrag(Vector2 worldDelta) {
    // World delta into the parent's local units (the object itself moves in them).
    Transform* parent = transform()->parent();
    Vector3 s = parent ? parent->lossyScale() : Vector3(1, 1, 1);
    // An axis with zero scale gets no movement instead of a division by zero.
    Vector2 local(s.x != 0 ? worldDelta.x / s.x : 0, s.y != 0 ? worldDelta.y / s.y : 0);
    bool keep = restrictWithinPanel;
    // MoveRelative would otherwise pull the content back on every drag step. With the flag off it
    // can be dragged past the edge, and OnUIDragEnd brings it back once the flag is restored.
    restrictWithinPanel = false;
    MoveRelative(local);
    restrictWithinPanel = keep;
}

void UIScrollView::OnUIDragEnd() {
    dragging_ = false;
    if (restrictWithinPanel) RestrictWithinBounds();
}

void UIScrollView::RegisterComponent() {
    static const char* const kMovement[] = {"Horizontal", "Vertical", "Unrestricted"};
    ComponentRegistry::Instance()
        .Register<UIScrollView>("UIScrollView")
        .Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel)
        .Field<std::string>(
            "movement",
            [](const UIScrollView& s) { return std::string(kMovement[static_cast<int>(s.movement)]); },
            [](UIScrollView& s, const std::string& v) {
                for (int i = 0; i < 3; ++i) {
                    if (v == kMovement[i]) s.movement = static_cast<Movement>(i);
                }
            });
}

}  // namespace engine
