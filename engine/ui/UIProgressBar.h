#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIWidget;

// A bar showing a value from 0 to 1 through its foreground widget: a filled sprite gets the value
// as its fill amount, any other widget is sized to that share of its full width (or height).
class UIProgressBar : public Behaviour, public UIEventReceiver {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    std::string foreground = "Foreground";  // child path
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;  // 0 or 1: continuous
    std::function<void(float)> onChange;

    float value() const { return value_; }
    // Clamped to 0..1 and snapped to the steps; onChange runs when it changes.
    void SetValue(float v);
    UIWidget* foregroundWidget() const;
    void ForceUpdate();

    void Start() override { ForceUpdate(); }

    static void RegisterComponent();

protected:
    float value_ = 1.0f;
    int fullWidth_ = -1;
    int fullHeight_ = -1;
};

}  // namespace engine
