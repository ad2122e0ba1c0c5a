/*
 * Makes a widget clickable and shows its state by tinting a target widget. Pointer events and
 * SetEnabledState go through Tint, which multiplies a remembered normal colour, so tints do not
 * build up and white restores the normal look.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// Null when the path leads nowhere or the object found has no widget; callers check for that.
UIWidget* UIButton::target() const {
    if (tweenTarget.empty()) return GetComponent<UIWidget>();
    Transform* t = transform()->Find(tweenTarget);
    return t ? t->gameObject()->GetComponent<UIWidget>() : nullptr;
}

void UIButton::Awake() {
    if (auto* w = GetComponent<UIWidget>()) w->hitArea = true;
    if (UIWidget* t = target()) {
        // Remembered before the disabled tint below, which would otherwise be taken for the normal
        // colour.
        normal_ = t->color;
        normalKnown_ = true;
    }
    if (!isEnabled) Tint(disabledColor);
}

void UIButton::Tint(Color c) {
    UIWidget* t = target();
    if (!t) return;
    // Covers a tint that comes before any normal colour was recorded.
    if (!normalKnown_) {
        normal_ = t->color;
        normalKnown_ = true;
    }
    // The widget keeps its own alpha (tweens drive it).
    t->color = Color(normal_.r * c.r, normal_.g * c.g, normal_.b * c.b, t->color.a);
}

// Writing isEnabled directly leaves the colour as it was; this changes both.
void UIButton::SetEnabledState(bool on) {
    isEnabled = on;
    Tint(on ? Color::white() : disabledColor);
}

void UIButton::SetDefaultColor(Color c) {
    normal_ = c;
    normalKnown_ = true;
    if (UIWidget* t = target()) t->color = c;
}

void UIButton::OnUIHover(bool over) {
    if (isEnabled) Tint(over ? hover : Color::white());
}

void UIButton::OnUIPress(bool down) {
    if (isEnabled) Tint(down ? pressed : Color::white());
}

void UIButton::OnUIClick() {
    // Calling an empty std::function would throw, so a button without a handler is checked for
    // here.
    if (isEnabled && onClick) onClick();
}

void UIButton::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UIButton>("UIButton")
        .Field("tweenTarget", &UIButton::tweenTarget)
        .Field("hover", &UIButton::hover)
        .Field("pressed", &UIButton::pressed)
        .Field("disabledColor", &UIButton::disabledColor)
        .Field("isEnabled", &UIButton::isEnabled)
        .Field("dataId", &UIButton::dataId);
}

}  // namespace engine
