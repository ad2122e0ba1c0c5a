#include "flow/GameplayScreens.h"

#include "core/ProcessInstance.h"
#include "screens/NightUI.h"

GameplayScreens& GameplayScreens::Instance() {
    return ProcessInstance<GameplayScreens>::Get([] { return new GameplayScreens(); });
}

void GameplayScreens::NightUIAddTaskEvent(const std::shared_ptr<TaskData>& task, bool attacked) {
    NightUI::Instance().AddTaskEvent(task, attacked);
}

void GameplayScreens::NightUIAddTaskEventPH(const std::shared_ptr<TaskData>& task) {
    NightUI::Instance().AddTaskEventPH(task);
}
