/*
 * Enters six component types in the shared ComponentRegistry under string names, along with the
 * fields and the method that content can reach by name.
 */
#include "core/CoreModule.h"

#include "core/AppMain.h"
#include "core/AudioTools.h"
#include "core/DebugManager.h"
#include "core/DelayShowmono.h"
#include "core/DoNotDestory.h"
#include "core/GameStartLogic.h"
#include "engine/core/ComponentRegistry.h"

void CoreModule::Register() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<AppMain>("AppMain");
    registry.Register<GameStartLogic>("GameStartLogic");
    registry.Register<DoNotDestory>("DoNotDestory");
    // The key "obj" fills objPath, the path string, not the reference member called obj.
    // DelayShowmono::RegisterComponent lists the same entries.
    registry.Register<DelayShowmono>("DelayShowmono")
        .Field("WaitTime", &DelayShowmono::WaitTime)
        .Field("obj", &DelayShowmono::objPath)
        .Method("Show", &DelayShowmono::Show);
    registry.Register<AudioTools>("AudioTools");
    registry.Register<DebugManager>("DebugManager").Field("isDebug", &DebugManager::isDebug);
}
