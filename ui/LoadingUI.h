#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/UILogicBase.h"

// The loading screen: a progress bar fed by the loading-bar event.
class LoadingUI : public UILogicBase {
public:
    static LoadingUI& Instance() {
        static LoadingUI* instance = new LoadingUI();
        return *instance;
    }

    void Awake(UIBehaviourBase* uibase) override;
    void Destroy() override;
    void UpdateProgressbar(const std::any& param);

    engine::Ref<engine::UIProgressBar> progressbar;
};
