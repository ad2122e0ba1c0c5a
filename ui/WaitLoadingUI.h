#pragma once

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

// A waiting overlay: hidden, not destroyed, when it closes; remembers a hide
// asked for while its panel is loading.
class WaitLoadingUI : public UILogicBase {
public:
    static WaitLoadingUI& Instance() {
        return ProcessInstance<WaitLoadingUI>::Get([] { return new WaitLoadingUI(); });
    }

    // The overlay's full-screen blocker, which takes the taps while it is shown.
    static constexpr const char* kBlocker = "bg";

    void Show();
    void Hide();
    void Awake(UIBehaviourBase* uibase) override;

    bool bshow = true;
};
