#include "flow/GameStartLogic.h"

#include "core/GameManager.h"
#include "core/TimerManager.h"
#include "tables/Language.h"
#include "ui/PanelManager.h"

void GameStartLogic::Start() {
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::LoadingUI);
    Language::Init();
    Language::Type = 1;
    TimerManager::Instance().Schedule(1.0f, TimerTickCallback(&GameStartLogic::OnStartTimer), true);
}

void GameStartLogic::OnStartTimer(Timer* timer) {
    TimerManager::Instance().Dispose(timer->onTimerTick);
    GameManager::Instance().RequestChangeLogic(eLogicStep::Logic_Main, true);
}

void GameStartLogic::LoginUICreateBack() {
    engine::Destroy(this);
}
