#pragma once

#include <any>

#include "core/ProcessInstance.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/UILogicBase.h"

// The loading screen: the game's name, a loading line and a progress bar fed by the loading-bar event.
class LoadingUI : public UILogicBase {
public:
    static LoadingUI& Instance() {
        return ProcessInstance<LoadingUI>::Get([] { return new LoadingUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kTitle = "Title";
    static constexpr const char* kTip = "Tip";
    static constexpr const char* kProgressBar = "BottomAnchor/ProgressBar";
    static constexpr const char* kProgressBarFill = "BottomAnchor/ProgressBar/Foreground";

    void Awake(UIBehaviourBase* uibase) override;
    void Destroy() override;
    void UpdateProgressbar(const std::any& param);

    engine::Ref<engine::UIProgressBar> progressbar;

private:
    void ShowProgress(float value);
};
