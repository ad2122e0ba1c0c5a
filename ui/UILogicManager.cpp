/*
 * Maps panel names to logic objects, with the screen catalogue giving the names and most of the
 * wiring. The map is built on the first call to Logic, which runs the factories in registry order.
 * Provide works on either side of that moment: before it the factory waits in Provided, after it
 * the object goes straight into the map.
 */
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
    // A type without a catalogue row is named by its number, which keeps log messages readable.
    return std::to_string(static_cast<int>(uitype));
}

std::array<UILogicManager::LogicFactory, static_cast<std::size_t>(EUILogicType::Max)>&
UILogicManager::Provided() {
    using Factories = std::array<LogicFactory, static_cast<std::size_t>(EUILogicType::Max)>;
    return ProcessInstance<Factories>::Get([] { return new Factories(); });
}

std::map<std::string, UILogicBase*>& UILogicManager::Logic() {
    return ProcessInstance<LogicMap>::Get([] {
        auto* logic = new LogicMap();
        for (EUILogicType type : ScreenCatalog::RegistryOrder()) {
            const ScreenRow* row = ScreenCatalog::Find(type);
            if (row == nullptr) continue;
            // A factory in the catalogue row wins; the provided one is used when the row has none.
            LogicFactory make =
                row->logic != nullptr ? row->logic : Provided()[static_cast<std::size_t>(type)];
            // A screen with neither factory gets no entry, so GetUILogic logs it as not found.
            if (make != nullptr) (*logic)[row->panel] = &make();
        }
        return logic;
    });
}

void UILogicManager::Register(const std::string& name, UILogicBase* logic) {
    if (!name.empty() && logic != nullptr) Logic()[name] = logic;
}

void UILogicManager::Provide(EUILogicType type, LogicFactory logic) {
    const ScreenRow* row = ScreenCatalog::Find(type);
    if (row == nullptr || logic == nullptr) {
        engine::Log::Error("UILogicManager Provide: no screen " + GetUIName(type));
        return;
    }
    // Stored even when the map exists already; if it does not, Logic picks the factory up when it
    // builds the map.
    Provided()[static_cast<std::size_t>(type)] = logic;
    // Already in use: the screen joins it now.
    if (LogicMap* existing = ProcessInstance<LogicMap>::Existing()) (*existing)[row->panel] = &logic();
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
