/*
 * Shows the loading panel, restores the stored language and, after one second, requests the main
 * step. The timer's callback disposes of its own timer before making that request.
 */
#include "flow/GameStartLogic.h"

#include "core/GameManager.h"
#include "core/TimerManager.h"
#include "engine/io/Settings.h"
#include "tables/Language.h"
#include "ui/PanelManager.h"

void GameStartLogic::Start() {
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::LoadingUI);
    Language::Init();
    // The language chosen last time; simplified Chinese when none (or no known one) is stored.
    const int stored = engine::Settings::GetInt(Language::LanguageTag, 1);
    Language::Type = stored >= 1 && stored <= 3 ? stored : 1;
    // The callback is static and touches no member, so it stays valid if LoginUICreateBack
    // destroys this component first.
    TimerManager::Instance().Schedule(1.0f, TimerTickCallback(&GameStartLogic::OnStartTimer), true);
}

void GameStartLogic::OnStartTimer(Timer* timer) {
    TimerManager::Instance().Dispose(timer->onTimerTick);
    GameManager::Instance().RequestChangeLogic(eLogicStep::Logic_Main, true);
}

void GameStartLogic::LoginUICreateBack() {
    engine::Destroy(this);
}
