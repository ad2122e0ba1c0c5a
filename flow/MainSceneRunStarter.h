#pragma once

#include "ui/RunStarter.h"

// Hands a started slot from the title screen, and the end of a run, to the main step.
class MainSceneRunStarter : public RunStarter {
public:
    static MainSceneRunStarter& Instance();

    void StartGame(int index) override;
    void CleanGame() override;
};
