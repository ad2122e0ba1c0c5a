#include "screens/FreshPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicBase.h"

void FreshPanel::DropOld(UILogicBase& logic) {
    if (!logic.mono || logic.UIName.empty()) return;
    if (PanelManager* manager = PanelManager::Instance()) manager->DropPanel(logic.UIName);
}

void FreshPanel::Create(UILogicBase& logic, EUILogicType type, const char* caller) {
    DropOld(logic);
    if (PanelManager* manager = PanelManager::Instance()) {
        manager->CreatePanel(type);
    } else {
        engine::Log::Error(std::string(caller) + ": no panel manager");
    }
}
