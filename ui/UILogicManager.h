#pragma once

#include <map>
#include <string>

#include "ui/EUILogicType.h"

class UILogicBase;

// The registry from screen name to the screen's logic object.
class UILogicManager {
public:
    static std::string GetUIName(EUILogicType uitype);
    // Logs and gives nullptr for an empty or unregistered name.
    static UILogicBase* GetUILogic(const std::string& name);
    static UILogicBase* GetUILogic(EUILogicType ltype) { return GetUILogic(GetUIName(ltype)); }
    // Screens built elsewhere add their logic object here.
    static void Register(const std::string& name, UILogicBase* logic);

private:
    static std::map<std::string, UILogicBase*>& Logic();
};
