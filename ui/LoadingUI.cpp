#include "ui/LoadingUI.h"

#include "core/GameEventMgr.h"
#include "core/GlobalVariable.h"
#include "engine/core/Log.h"
#include "engine/ui/UIProgressBar.h"

void LoadingUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    progressbar.reset();
    if (engine::Transform* bar = transform->Find(kProgressBar)) {
        progressbar = bar->GetComponent<engine::UIProgressBar>();
    }
    if (progressbar)
        progressbar->SetValue(0);
    else
        engine::Log::Error("LoadingUI progress bar not found");
    GameEventMgr::Instance().RegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                           HandlerEvent(this, &LoadingUI::UpdateProgressbar));
}

void LoadingUI::UpdateProgressbar(const std::any& param) {
    const float* value = std::any_cast<float>(&param);
    if (value == nullptr) {
        engine::Log::Warning("LoadingUI progress is not a number");
        return;
    }
    if (progressbar) progressbar->SetValue(*value);
}

void LoadingUI::Destroy() {
    GameEventMgr::Instance().UnRegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                             HandlerEvent(this, &LoadingUI::UpdateProgressbar));
}
