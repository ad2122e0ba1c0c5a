#pragma once

#include "flow/StepScreens.h"

// The steps' screen calls for the screens that exist; the rest keep the logging default.
class StepScreensUI : public StepScreens {
public:
    static StepScreensUI& Instance();

    void OpenLoginUI() override;
    void OpenStartGameUI() override;
    void OpenHeroInfoUI(int heroId) override;
};
