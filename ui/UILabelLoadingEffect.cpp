#include "ui/UILabelLoadingEffect.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

void UILabelLoadingEffect::Start() {
    label = gameObject()->GetComponent<engine::UILabel>();
}

void UILabelLoadingEffect::Update() {
    engine::UILabel* l = label.get();
    if (l == nullptr) return;
    // The text repeats every cycle, so the counter wraps with it instead of growing for ever.
    index = index % kCycleFrames + 1;
    const int dots = std::min((index / 10) % 10, 6);
    static const std::string kText = "Loading.......";
    l->SetText(kText.substr(0, static_cast<std::size_t>(7 + dots)));
}

void UILabelLoadingEffect::RegisterComponent() {
    engine::ComponentRegistry::Instance().Register<UILabelLoadingEffect>("UILabelLoadingEffect");
}
