#pragma once

#include "ui/RunControl.h"

// Leaving the run through the main step: its clean-up, then the title.
class MainSceneRunControl : public RunControl {
public:
    static MainSceneRunControl& Instance();

    void CleanGame() override;
    void OpenLoginUI() override;
};
