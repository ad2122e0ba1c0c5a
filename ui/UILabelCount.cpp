/*
 * Keeps the count in the label's text itself: each frame parses it, moves it toward AimNum and
 * writes it back. Text that is not entirely a number, such as "12s", is left alone.
 */
#include "ui/UILabelCount.h"

#include <charconv>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

void UILabelCount::Awake() {
    label = gameObject()->GetComponent<engine::UILabel>();
}

void UILabelCount::Update() {
    engine::UILabel* l = label.get();
    if (l == nullptr) return;
    const std::string& text = l->text;
    long long now = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), now);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return;  // not a number
    if (now == AimNum) return;
    const long long step = Speed;
    long long next = now < AimNum ? now + step : now - step;
    // Lands on the target instead of passing it: 95 toward 100 with Speed 10 gives 105, cut to
    // 100.
    if ((now < AimNum && next > AimNum) || (now > AimNum && next < AimNum)) next = AimNum;
    l->SetText(std::to_string(next));
}

void UILabelCount::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UILabelCount>("UILabelCount")
        .Field("AimNum", &UILabelCount::AimNum)
        .Field("Speed", &UILabelCount::Speed);
}
