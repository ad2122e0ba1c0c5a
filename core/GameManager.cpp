/*
 * Owns the logic steps and runs one at a time: a switch deactivates the current step, records it
 * as the last one and activates the next. Steps must be installed before they are requested,
 * because a request for an absent one leaves the current step running.
 */
#include "core/GameManager.h"

#include "core/LoadingScreen.h"
#include "core/Seam.h"
#include "engine/core/Log.h"

// Ownership arrives with the call, so a refused step is destroyed rather than handed back.
void GameManager::SetLogicScene(eLogicStep type, std::unique_ptr<LogicSceneBase> step) {
    if (type == eLogicStep::Logic_Null || type == eLogicStep::Logic_Max) {
        engine::Log::Error("GameManager.SetLogicScene: no step can stand for " +
                           std::to_string(static_cast<int>(type)));
        return;
    }
    // Timers and level loads may still call the step already there: it stays.
    if (GetLogicScene(type) != nullptr) {
        engine::Log::Error("GameManager.SetLogicScene: step " + std::to_string(static_cast<int>(type)) +
                           " is already set");
        return;
    }
    m_LogicScene[type] = std::move(step);
}

void GameManager::RequestChangeLogic(eLogicStep nextStep, bool isLoading) {
    // Kept so that ChangeLogic and UILoadCallBack can ask for the same step again later.
    m_NextStep = nextStep;
    if (isLoading) Seam<LoadingScreen>::Get().Open();
    ChangeLogicStep(m_NextStep);
}

void GameManager::ChangeLogicStep(eLogicStep step) {
    LogicSceneBase* next = GetLogicScene(step);
    if (next == nullptr) {
        // Logic_Null; a real step that nobody handed over is a wiring fault.
        if (step != eLogicStep::Logic_Null)
            engine::Log::Error("GameManager.ChangeLogicStep: no step installed for " +
                               std::to_string(static_cast<int>(step)));
        return;
    }
    // Asking for the current step restarts it and leaves m_eLastStep alone.
    if (step == m_CurStep) {
        next->Deactive();
        next->Active();
        return;
    }
    if (LogicSceneBase* current = CurScene()) {
        current->Deactive();
        m_eLastStep = m_CurStep;
    }
    // Set before Active, so code run from there already sees the new step through CurScene.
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
