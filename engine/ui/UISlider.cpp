/*
 * Adds dragging to the progress bar: each drag step is converted from world units to a share of
 * the bar's full length and added to the value. SetValue then does the clamping, snapping, redraw
 * and notification.
 */
#include "engine/ui/UISlider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UISlider::Awake() {
    if (auto* w = GetComponent<UIWidget>()) w->hitArea = true;
}

void UISlider::OnUIDrag(Vector2 worldDelta) {
    UIWidget* w = foregroundWidget();
    if (!w) return;
    // The length has to be the unshrunk one, so it is taken here if no refresh has stored it,
    // which is the case for filled sprites.
    if (fullWidth_ < 0) {
        fullWidth_ = w->width;
        fullHeight_ = w->height;
    }
    Vector3 s = w->transform()->lossyScale();
    bool horizontal =
        fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    float along = horizontal ? (s.x != 0 ? worldDelta.x / s.x : 0) : (s.y != 0 ? worldDelta.y / s.y : 0);
    float full = static_cast<float>(horizontal ? fullWidth_ : fullHeight_);
    if (full <= 0) return;
    if (fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom)
        along = -along;
    // On a bar 200 units long, a drag of 50 along it adds 0.25.
    SetValue(value_ + along / full);
}

void UISlider::RegisterComponent() {
    ComponentRegistry::Instance().Register<UISlider>("UISlider").Base<UIProgressBar>();
}

}  // namespace engine
