/*
 * Keeps a widget tree at a fixed height in UI units whatever the screen's pixel size. The units
 * per pixel give the screen size in units, and ApplyScale turns that into the object's scale, on
 * Awake and again each Update, so a resized window is followed.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

float UIRoot::pixelSizeAdjustment() const {
    float k = static_cast<float>(referenceHeight) / static_cast<float>(Screen::height());
    // The larger ratio wins so that both reference sizes fit. For a 1280 by 720 reference on a
    // 1024 by 768 screen, 0.9375 gives way to 1.25, and the screen measures 1280 by 960 units.
    if (fitWidth && referenceWidth > 0)
        k = std::max(k, static_cast<float>(referenceWidth) / static_cast<float>(Screen::width()));
    return k;
}

Vector2 UIRoot::screenSize() const {
    float k = pixelSizeAdjustment();
    return Vector2(static_cast<float>(Screen::width()) * k, static_cast<float>(Screen::height()) * k);
}

void UIRoot::ApplyScale() {
    if (referenceHeight <= 0) return;
    // An orthographic size of 1 shows 2 world units from top to bottom.
    float s = 2.0f / screenSize().y;
    transform()->SetLocalScale(Vector3(s, s, s));
}

UIRoot* UIRoot::Main() {
    for (GameObject* root : Engine::Instance().rootObjects()) {
        if (!root->activeInHierarchy()) continue;
        if (auto* r = root->GetComponentInChildren<UIRoot>()) return r;
    }
    return nullptr;
}

Vector2 UIRoot::ScreenSizeInUnits() {
    if (UIRoot* r = Main()) return r->screenSize();
    return Vector2(1280.0f * 720.0f / static_cast<float>(Screen::height()) *
                       static_cast<float>(Screen::width()) / 1280.0f,
                   720.0f);
}

void UIRoot::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UIRoot>("UIRoot")
        .Field("referenceWidth", &UIRoot::referenceWidth)
        .Field("referenceHeight", &UIRoot::referenceHeight)
        .Field("fitWidth", &UIRoot::fitWidth);
}

}  // namespace engine
