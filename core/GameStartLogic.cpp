/*
 * Shows the loading panel and sets up the language through the hooks, then waits for a timer tick,
 * which disposes of its own timer and asks GameManager for the main step.
 */
#include "core/GameStartLogic.h"

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/TimerManager.h"

void GameStartLogic::Start() {
    auto& hooks = GameHooks::Instance();
    if (hooks.CreatePanel) hooks.CreatePanel("LoadingUI");
    if (hooks.InitLanguage) hooks.InitLanguage();
    TimerManager::Instance().Schedule(1.0f, TimerTickCallback(&GameStartLogic::OnStartTimer), true);
}

void GameStartLogic::OnStartTimer(Timer* timer) {
    TimerManager::Instance().Dispose(timer->onTimerTick);
    GameManager::Instance().RequestChangeLogic(eLogicStep::Logic_Main, true);
}

void GameStartLogic::LoginUICreateBack() {
    engine::Destroy(this);
}
