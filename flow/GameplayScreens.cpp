/*
 * Forwards the world's event and night-list calls to EventUI and NightUI. Each target is looked up
 * at the moment of the call, so no pointer is kept that could outlive a dropped instance.
 */
#include "flow/GameplayScreens.h"

#include "core/ProcessInstance.h"
#include "screens/EventUI.h"
#include "screens/NightUI.h"

GameplayScreens& GameplayScreens::Instance() {
    return ProcessInstance<GameplayScreens>::Get([] { return new GameplayScreens(); });
}

void GameplayScreens::EventUIOpen(int type) {
    EventUI::Instance().Open(type);
}

// Uses the Open overload that also carries the task.
void GameplayScreens::EventUIOpenTask(int type, const std::shared_ptr<TaskData>& task) {
    EventUI::Instance().Open(type, task);
}

void GameplayScreens::EventUIShopOpen(int shopindex) {
    EventUI::Instance().ShopOpen(shopindex);
}

void GameplayScreens::NightUIAddTaskEvent(const std::shared_ptr<TaskData>& task, bool attacked) {
    NightUI::Instance().AddTaskEvent(task, attacked);
}

void GameplayScreens::NightUIAddTaskEventPH(const std::shared_ptr<TaskData>& task) {
    NightUI::Instance().AddTaskEventPH(task);
}
