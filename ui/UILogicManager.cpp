#include "ui/UILogicManager.h"

#include "core/ProcessInstance.h"
#include "engine/core/Log.h"
#include "ui/ScreenCatalog.h"

namespace {

using LogicMap = std::map<std::string, UILogicBase*>;

}  // namespace

std::string UILogicManager::GetUIName(EUILogicType uitype) {
    if (uitype == EUILogicType::Max) return "Max";
    if (const ScreenRow* row = ScreenCatalog::Find(uitype)) return row->panel;
    return std::to_string(static_cast<int>(uitype));
}

std::map<std::string, UILogicBase*>& UILogicManager::Logic() {
    return ProcessInstance<LogicMap>::Get([] {
        auto* logic = new LogicMap();
        for (EUILogicType type : ScreenCatalog::RegistryOrder()) {
            const ScreenRow* row = ScreenCatalog::Find(type);
            if (row != nullptr && row->logic != nullptr) (*logic)[row->panel] = &row->logic();
        }
        return logic;
    });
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
