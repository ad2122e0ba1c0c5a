#pragma once

#include <map>
#include <memory>

#include "core/LogicSceneBase.h"
#include "core/Singleton.h"
#include "core/eLogicStep.h"

// Holds the logic steps that the flow layer hands it and switches between them.
class GameManager : public Singleton<GameManager> {
public:
    GameManager() = default;

    // Hands over the step for `type`; a type that already has one keeps it (logged).
    void SetLogicScene(eLogicStep type, std::unique_ptr<LogicSceneBase> step);

    void RequestChangeLogic(eLogicStep nextStep, bool isLoading);
    void ChangeLogic() { ChangeLogicStep(m_NextStep); }
    void UILoadCallBack() { ChangeLogicStep(m_NextStep); }
    void ChangeLogicStep(eLogicStep step);
    // Steps the current step once it is initialised.
    void Update();

    LogicSceneBase* CurScene() const { return GetLogicScene(m_CurStep); }
    eLogicStep GetCurrntStep() const { return m_CurStep; }
    eLogicStep GetLastScene() const { return m_eLastStep; }
    LogicSceneBase* GetLogicScene(eLogicStep type) const;

private:
    eLogicStep m_CurStep = eLogicStep::Logic_Null;
    eLogicStep m_NextStep = eLogicStep::Logic_Null;
    eLogicStep m_eLastStep = eLogicStep::Logic_Null;
    std::map<eLogicStep, std::unique_ptr<LogicSceneBase>> m_LogicScene;
};
