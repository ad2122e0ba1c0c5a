/*
 * Moves a broadcast line through its strip in one of two ways. Awake picks the way: a UILabel on
 * the object scrolls sideways, otherwise an ELabel waits and rises. Update does nothing until
 * ReStart has measured the width and set bMove, so the text should be in place before that call.
 */
#include "ui/UIBroadcastMono.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kStripLeft = -350;
constexpr float kRichWait = 3;
constexpr float kRichRise = 50;

}  // namespace

void UIBroadcastMono::Awake() {
    label = gameObject()->GetComponent<engine::UILabel>();
    if (label.get() == nullptr) Elabel = gameObject()->GetComponent<ELabel>();
}

void UIBroadcastMono::ReStart() {
    bMove = true;
    if (engine::UILabel* l = label.get()) {
        width = static_cast<float>(l->width);
    } else if (ELabel* e = Elabel.get()) {
        width = static_cast<float>(e->wight());
    }
    movex = 0;
    showTime = engine::Time::time();
    transform()->SetLocalPosition({label.get() != nullptr ? 0.0f : kStripLeft, 0, 0});
}

void UIBroadcastMono::Update() {
    if (!bMove) return;
    const float dt = engine::Time::deltaTime();
    if (label.get() != nullptr) {
        movex += speed * dt;
        transform()->SetLocalPosition({startx - movex, 0, 0});
        // The line is done when it lies a full width beyond the strip's left edge: with startx 340
        // and width 200, once movex exceeds 890.
        if (startx - movex < kStripLeft - width) bMove = false;
        return;
    }
    if (engine::Time::time() - showTime < kRichWait) return;
    movex += speed * dt;
    transform()->SetLocalPosition({kStripLeft, movex, 0});
    if (movex > kRichRise) bMove = false;
}

void UIBroadcastMono::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UIBroadcastMono>("UIBroadcastMono")
        .Field("speed", &UIBroadcastMono::speed)
        .Field("startx", &UIBroadcastMono::startx);
}
