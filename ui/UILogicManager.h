#pragma once

#include <array>
#include <map>
#include <string>

#include "ui/EUILogicType.h"

class UILogicBase;

// The registry from screen name to the screen's logic object, filled from the screen catalogue on
// first use (every built screen's logic object is made then, in the designed order).
class UILogicManager {
public:
    static std::string GetUIName(EUILogicType uitype);
    // Logs and gives nullptr for an empty or unregistered name.
    static UILogicBase* GetUILogic(const std::string& name);
    static UILogicBase* GetUILogic(EUILogicType ltype) { return GetUILogic(GetUIName(ltype)); }
    // Whether a logic object is registered under the name (nothing is logged).
    static bool Has(const std::string& name) { return Logic().count(name) != 0; }
    // Puts a logic object under the name (a stand-in in tests).
    static void Register(const std::string& name, UILogicBase* logic);

    using LogicFactory = UILogicBase& (*)();
    // Screens built above the interface layer say how their logic object is had; the registry's
    // first use makes it in its turn of the designed order.
    static void Provide(EUILogicType type, LogicFactory logic);

private:
    static std::map<std::string, UILogicBase*>& Logic();
    static std::array<LogicFactory, static_cast<std::size_t>(EUILogicType::Max)>& Provided();
};
