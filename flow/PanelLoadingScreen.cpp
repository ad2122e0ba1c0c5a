/*
 * Asks the panel manager for the loading panel; with no manager the request is dropped without a
 * log.
 */
#include "flow/PanelLoadingScreen.h"

#include "core/ProcessInstance.h"
#include "ui/PanelManager.h"

PanelLoadingScreen& PanelLoadingScreen::Instance() {
    return ProcessInstance<PanelLoadingScreen>::Get([] { return new PanelLoadingScreen(); });
}

void PanelLoadingScreen::Open() {
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::LoadingUI);
}
