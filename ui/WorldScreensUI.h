#pragma once

#include "world/WorldScreens.h"

// The world's calls into the screens, for the screens that exist; the rest keep the logging default.
class WorldScreensUI : public WorldScreens {
public:
    static WorldScreensUI& Instance();

    void PopWordUIPop(const std::string& info, PopColor color) override;
    void MainUISetShowNewHouse() override;
    void GameOverUIOpen() override;
};
