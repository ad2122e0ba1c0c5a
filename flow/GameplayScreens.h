#pragma once

#include "ui/WorldScreensUI.h"

// The world's calls into the gameplay screens (events, the night's list), on top of the title and
// HUD screens' calls; a call whose screen is not built keeps the logging default.
class GameplayScreens : public WorldScreensUI {
public:
    static GameplayScreens& Instance();

    void EventUIOpen(int type) override;
    void EventUIOpenTask(int type, const std::shared_ptr<TaskData>& task) override;
    void EventUIShopOpen(int shopindex) override;
    void NightUIAddTaskEvent(const std::shared_ptr<TaskData>& task, bool attacked) override;
    void NightUIAddTaskEventPH(const std::shared_ptr<TaskData>& task) override;
};
