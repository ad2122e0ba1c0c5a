/*
 * Shows a running time as mm:ss, counting up or down. CountDownStart and CountStart choose the
 * direction and set bstart; Update then adds up frame time and calls Refresh about twice a second
 * to rewrite the label.
 */
#include "ui/UILabelTimeCount.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void UILabelTimeCount::Awake() {
    label = gameObject()->GetComponent<engine::UILabel>();
    if (engine::UILabel* l = label.get()) l->SetText("00:00");
}

void UILabelTimeCount::CountDownStart(int num) {
    bstart = true;
    bUp = false;
    downTime = num + 1;
    startTime = 0;
    if (engine::UILabel* l = label.get()) l->color = engine::Color::white();
}

// Keeps the startTime already reached; only CountDownStart sets it back to zero.
void UILabelTimeCount::CountStart() {
    bUp = true;
    bstart = true;
}

void UILabelTimeCount::Update() {
    if (!bstart) return;
    const float dt = engine::Time::deltaTime();
    updateTime += dt;
    startTime += dt;
    if (updateTime > 0.5f) {
        updateTime = 0;
        Refresh();
    }
}

void UILabelTimeCount::Refresh() {
    engine::UILabel* l = label.get();
    int s = 0;
    if (bUp) {
        s = static_cast<int>(startTime);
    } else {
        // With num 60, downTime is 61; at a startTime just over 0.5 this gives slightly under 61,
        // cut to 60.
        const int r = static_cast<int>(static_cast<float>(downTime) - startTime + 0.5f);
        if (r <= 9) {
            ++index;
            if (l != nullptr) l->color = index % 2 == 0 ? engine::Color::red() : engine::Color::white();
        }
        s = r < 0 ? 0 : r;
    }
    info.clear();
    // Pads minutes below ten: 75 gives 01:15, 605 gives 10:05.
    if (s < 600) info += '0';
    info += std::to_string(s / 60);
    info += s % 60 < 10 ? ":0" : ":";
    info += std::to_string(s % 60);
    if (l != nullptr) l->SetText(info);
}

void UILabelTimeCount::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UILabelTimeCount>("UILabelTimeCount")
        .Field("bUp", &UILabelTimeCount::bUp);
}
