/*
 * Turns a value from 0 to 1 into the look of a foreground widget. SetValue is the way in: it
 * clamps, snaps, stores, refreshes the widget through ForceUpdate and then tells the listener.
 * Filled sprites keep their size and get a fill amount, while other widgets are resized against a
 * full size remembered from the first refresh.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIWidget* UIProgressBar::foregroundWidget() const {
    // An empty path means the widget on the bar's own object.
    Transform* t = foreground.empty() ? transform() : transform()->Find(foreground);
    return t ? t->gameObject()->GetComponent<UIWidget>() : nullptr;
}

void UIProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1: a value of 0.6 becomes 2.4, rounds
        // to 2 and ends as 0.5.
        v = std::round(v * steps) / steps;
    }
    bool changed = v != value_;
    value_ = v;
    // The widget is refreshed even when the value is unchanged, and before onChange, so a listener
    // sees the bar already in its new state.
    ForceUpdate();
    if (changed && onChange) onChange(value_);
}

void UIProgressBar::ForceUpdate() {
    UIWidget* w = foregroundWidget();
    if (!w) return;
    bool horizontal =
        fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    if (auto* s = dynamic_cast<UISprite*>(w); s && s->type == UISprite::Type::Filled) {
        if (s->radialFill()) {
            // A radial sprite keeps its own sweep; only the amount follows the value.
            s->SetFillAmount(value_);
            return;
        }
        s->fillDirection =
            horizontal ? UISprite::FillDirection::Horizontal : UISprite::FillDirection::Vertical;
        s->invert =
            fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
        s->SetFillAmount(value_);
        return;
    }
    // The full size must be taken before the first resize below, since width and height are
    // overwritten from then on. The -1 marks it as not taken yet.
    if (fullWidth_ < 0) {
        fullWidth_ = w->width;
        fullHeight_ = w->height;
    }
    if (horizontal) {
        w->width = static_cast<int>(std::lround(static_cast<float>(fullWidth_) * value_));
    } else {
        w->height = static_cast<int>(std::lround(static_cast<float>(fullHeight_) * value_));
    }
}

void UIProgressBar::RegisterComponent() {
    static const char* const kDir[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
    ComponentRegistry::Instance()
        .Register<UIProgressBar>("UIProgressBar")
        .Field("foreground", &UIProgressBar::foreground)
        .Field("numberOfSteps", &UIProgressBar::numberOfSteps)
        .Field<float>(
            "value", [](const UIProgressBar& p) { return p.value(); },
            [](UIProgressBar& p, float v) { p.SetValue(v); })
        .Field<std::string>(
            "fillDirection",
            [](const UIProgressBar& p) { return std::string(kDir[static_cast<int>(p.fillDirection)]); },
            [](UIProgressBar& p, const std::string& v) {
                for (int i = 0; i < 4; ++i) {
                    // An unknown name leaves the direction as it was.
                    if (v == kDir[i]) p.fillDirection = static_cast<FillDirection>(i);
                }
            });
}

}  // namespace engine
