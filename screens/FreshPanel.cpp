/*
 * Passes the request to the panel manager and, when there is none, logs an error naming the
 * caller.
 */
#include "screens/FreshPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/PanelManager.h"

void FreshPanel::Create(EUILogicType type, const char* caller) {
    if (PanelManager* manager = PanelManager::Instance()) {
        manager->CreatePanelAnew(type);
    } else {
        engine::Log::Error(std::string(caller) + ": no panel manager");
    }
}
