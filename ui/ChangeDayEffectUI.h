#pragma once

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

// The covering fade over every big change of what is shown: covered within 0.5 s, its picture
// clears during the last 0.5 s, and the panel closes after showTime seconds.
class ChangeDayEffectUI : public UILogicBase {
public:
    static ChangeDayEffectUI& Instance() {
        return ProcessInstance<ChangeDayEffectUI>::Get([] { return new ChangeDayEffectUI(); });
    }

    // The covering picture below the panel.
    static constexpr const char* kSprite = "Sprite";

    void Open(float time);
    void Awake(UIBehaviourBase* uibase) override;

    float showTime = 1;
};
