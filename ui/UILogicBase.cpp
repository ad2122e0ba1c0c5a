/*
 * Ties a screen's logic object to the panel that currently shows it: Awake takes the panel's name
 * and references, and Destroy drops the references but keeps UIName for later closing and logging.
 */
#include "ui/UILogicBase.h"

#include "engine/core/Log.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"

void UILogicBase::Awake(UIBehaviourBase* uibase) {
    UIName = uibase->gameObject()->name();
    mono = uibase;
    gameObject = uibase->gameObject();
    transform = uibase->transform();
}

void UILogicBase::Destroy() {
    mono.reset();
    gameObject.reset();
    transform.reset();
}

void UILogicBase::CloseUI() {
    // The hook goes first, so it is already off when the manager closes the panel.
    if (UIBehaviourBase* behaviour = mono.get()) behaviour->UpdateAction = nullptr;
    if (PanelManager* manager = PanelManager::Instance()) manager->ClosePanel(UIName);
}

void UILogicBase::OpenWith(const std::vector<std::any>& /*args*/) {
    engine::Log::Error((UIName.empty() ? std::string("screen") : UIName) + ".Open is not built");
}
