/*
 * Looks the screen up in the registry by the name of its type and passes the arguments on; it does
 * not build a missing one.
 */
#include "ui/ScreenOpener.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/UILogicBase.h"
#include "ui/UILogicManager.h"

void ScreenOpener::Open(EUILogicType type, const std::vector<std::any>& args) {
    const std::string name = UILogicManager::GetUIName(type);
    if (!UILogicManager::Has(name)) {
        engine::Log::Error(name + ".Open: screen not built");
        return;
    }
    if (UILogicBase* logic = UILogicManager::GetUILogic(name)) logic->OpenWith(args);
}
