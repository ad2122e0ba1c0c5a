/*
 * Keeps an on/off value and mirrors it in a child widget's alpha. Clicks pass through OnUIClick to
 * SetValue, which settles the group before showing the new state and notifying.
 */
#include "engine/ui/UIToggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIToggle::Awake() {
    if (auto* w = GetComponent<UIWidget>()) w->hitArea = true;
    // Set directly, so the starting state neither calls onChange nor turns off others in the
    // group.
    value_ = startsActive;
    Show();
}

void UIToggle::Show() {
    if (activeSprite.empty()) return;
    if (Transform* t = transform()->Find(activeSprite)) {
        if (auto* w = t->gameObject()->GetComponent<UIWidget>()) w->SetAlpha(value_ ? 1.0f : 0.0f);
    }
}

void UIToggle::SetValue(bool on) {
    // Repeating the current value has no effect and no callback.
    if (on == value_) return;
    value_ = on;
    if (on && group > 0) {
        for (GameObject* root : Engine::Instance().rootObjects()) {
            for (UIToggle* other : root->GetComponentsInChildren<UIToggle>(true)) {
                // Passing false skips the group search in the nested call. The others' onChange
                // handlers therefore run before this toggle's own.
                if (other != this && other->group == group && other->value_) other->SetValue(false);
            }
        }
    }
    Show();
    if (onChange) onChange(value_);
}

void UIToggle::OnUIClick() {
    if (value_ && group > 0 && !optionCanBeNone) return;
    SetValue(!value_);
}

void UIToggle::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UIToggle>("UIToggle")
        .Field("group", &UIToggle::group)
        .Field("optionCanBeNone", &UIToggle::optionCanBeNone)
        .Field("activeSprite", &UIToggle::activeSprite)
        .Field("startsActive", &UIToggle::startsActive);
}

}  // namespace engine
