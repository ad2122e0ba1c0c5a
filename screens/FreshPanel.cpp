#include "screens/FreshPanel.h"

#include "engine/core/Log.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicBase.h"
#include "ui/UILogicManager.h"

void FreshPanel::Open(UILogicBase& logic, EUILogicType type) {
    PanelManager* manager = PanelManager::Instance();
    if (manager == nullptr) {
        engine::Log::Error("FreshPanel.Open: no panel manager for " + UILogicManager::GetUIName(type));
        return;
    }
    if (logic.gameObject && !logic.gameObject->pendingDestroy()) {
        if (UIBehaviourBase* old = logic.mono.get()) {
            old->SetClosing(true);
            old->UpdateAction = nullptr;
        }
        manager->ForceCLosePanel(UILogicManager::GetUIName(type));
    }
    manager->CreatePanel(type);
}

bool FreshPanel::IsCurrent(const UILogicBase& logic) {
    return !logic.gameObject || logic.gameObject->pendingDestroy();
}
