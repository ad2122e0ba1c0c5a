#include "ui/UILogicManager.h"

#include "engine/core/Log.h"
#include "ui/LoadingUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PopWordUI.h"
#include "ui/WaitLoadingUI.h"

std::string UILogicManager::GetUIName(EUILogicType uitype) {
    static const char* const kNames[] = {
        "LoginUI",        "LoadingUI",
        "MainUI",         "MessageBoxUI",
        "GMUI",           "PopWordUI",
        "MapUI",          "SafeHouseDefenceUI",
        "BuildChoiceUI",  "HeroBodyRenderUI",
        "ChoiceTaskUI",   "SetTeamUI",
        "NightUI",        "ChangeDayEffectUI",
        "EventUI",        "BuildHouseUI",
        "MenuUI",         "BattleUI",
        "ChoiceLeaderUI", "SelectEquipUI",
        "HouseFuncUI",    "ChoiceHeroUI",
        "HeroInfoUI",     "HelpUI",
        "StartGameUI",    "GameOverUI",
        "EndMovieUI",     "WaitLoadingUI",
        "GameSetUI",      "Max",
    };
    int value = static_cast<int>(uitype);
    if (value < 0 || value > static_cast<int>(EUILogicType::Max)) return std::to_string(value);
    return kNames[value];
}

std::map<std::string, UILogicBase*>& UILogicManager::Logic() {
    // Filled on first use, in screen order; screens built in other modules register themselves.
    static std::map<std::string, UILogicBase*> logic = [] {
        std::map<std::string, UILogicBase*> m;
        m["LoadingUI"] = &LoadingUI::Instance();
        m["MessageBoxUI"] = &MessageBoxUI::Instance();
        m["PopWordUI"] = &PopWordUI::Instance();
        m["WaitLoadingUI"] = &WaitLoadingUI::Instance();
        return m;
    }();
    return logic;
}

void UILogicManager::Register(const std::string& name, UILogicBase* logic) {
    if (!name.empty() && logic != nullptr) Logic()[name] = logic;
}

UILogicBase* UILogicManager::GetUILogic(const std::string& name) {
    if (name.empty()) {
        engine::Log::Error("UILogicManager GetUILogic name =null");
        return nullptr;
    }
    auto& logic = Logic();
    auto it = logic.find(name);
    if (it == logic.end()) {
        engine::Log::Error("UILogicManager GetUILogic notfind" + name);
        return nullptr;
    }
    return it->second;
}
