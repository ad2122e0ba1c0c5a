/*
 * Toggles one kept panel instead of rebuilding it: Show reactivates the panel if it exists and
 * otherwise asks the panel manager to create it.
 */
#include "ui/WaitLoadingUI.h"

#include "ui/PanelManager.h"

void WaitLoadingUI::Show() {
    bshow = true;
    if (engine::GameObject* panel = gameObject.get()) {
        panel->SetActive(true);
    } else if (PanelManager* manager = PanelManager::Instance()) {
        manager->CreatePanel(EUILogicType::WaitLoadingUI);
    }
}

void WaitLoadingUI::Hide() {
    bshow = false;
    if (engine::GameObject* panel = gameObject.get()) panel->SetActive(false);
}

void WaitLoadingUI::Awake(UIBehaviourBase* uibase) {
    // The base call must come first, because it sets the gameObject used below.
    UILogicBase::Awake(uibase);
    if (!bshow) gameObject->SetActive(false);
}
