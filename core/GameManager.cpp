#include "core/GameManager.h"

#include "core/GameHooks.h"
#include "core/LogicBattleScene.h"
#include "core/LogicMainScene.h"
#include "core/LoginSceneLogic.h"

GameManager::GameManager() {
    m_LogicScene[eLogicStep::Logic_Login] = std::make_unique<LoginSceneLogic>();
    m_LogicScene[eLogicStep::Logic_Main] = std::make_unique<LogicMainScene>();
    m_LogicScene[eLogicStep::Logic_Battle] = std::make_unique<LogicBattleScene>();
}

void GameManager::RequestChangeLogic(eLogicStep nextStep, bool isLoading) {
    m_NextStep = nextStep;
    if (isLoading) {
        auto& hooks = GameHooks::Instance();
        if (hooks.CreatePanel) hooks.CreatePanel("LoadingUI");
    }
    ChangeLogicStep(m_NextStep);
}

void GameManager::ChangeLogicStep(eLogicStep step) {
    LogicSceneBase* next = GetLogicScene(step);
    if (next == nullptr) return;  // Logic_Null and values without a step
    if (step == m_CurStep) {
        next->Deactive();
        next->Active();
        return;
    }
    if (LogicSceneBase* current = CurScene()) {
        current->Deactive();
        m_eLastStep = m_CurStep;
    }
    m_CurStep = step;
    next->Active();
}

void GameManager::Update() {
    LogicSceneBase* current = CurScene();
    if (current != nullptr && current->IsInit()) current->Update();
}

LogicSceneBase* GameManager::GetLogicScene(eLogicStep type) const {
    auto it = m_LogicScene.find(type);
    return it == m_LogicScene.end() ? nullptr : it->second.get();
}
