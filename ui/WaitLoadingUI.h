#pragma once

#include "ui/UILogicBase.h"

// A waiting overlay: hidden, not destroyed, when it closes; remembers a hide
// asked for while its panel is loading.
class WaitLoadingUI : public UILogicBase {
public:
    static WaitLoadingUI& Instance() {
        static WaitLoadingUI* instance = new WaitLoadingUI();
        return *instance;
    }

    void Show();
    void Hide();
    void Awake(UIBehaviourBase* uibase) override;

    bool bshow = true;
};
