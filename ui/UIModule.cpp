/*
 * Connects the parts of the program at start-up: component names go into the registry, the two
 * levels are registered, and GameHooks receives the functions that lead to panels, tables,
 * language and the run. The panel hooks look up their manager when they are called, not when they
 * are stored. They can therefore be set before a PanelManager exists, and they do nothing while
 * there is none.
 */
#include "ui/UIModule.h"

#include "core/CoreModule.h"
#include "core/GameHooks.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ViewModule.h"
#include "tables/DataManager.h"
#include "tables/Language.h"
#include "ui/GameRun.h"
#include "ui/HideWaitTime.h"
#include "ui/PanelManager.h"
#include "ui/ScreenWorldViews.h"
#include "ui/ShowWaitTime.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UICameraInput.h"
#include "world/EnemyDataController.h"
#include "world/MapManager.h"
#include "world/Master.h"
#include "world/SkillCDLabelMono.h"

void UIModule::Register() {
    CoreModule::Register();
    // Every widget, tween, camera and sound component, and the loaders of pictures,
    // atlases and sounds.
    engine::ViewModule::Init();

    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<UIBehaviourBase>("UIBehaviourBase");
    registry.Register<PanelManager>("PanelManager");
    // Besides the type, this makes a field and a method reachable by name.
    registry.Register<ShowWaitTime>("ShowWaitTime")
        .Field("WaitTime", &ShowWaitTime::WaitTime)
        .Method("Show", &ShowWaitTime::Show);
    registry.Register<HideWaitTime>("HideWaitTime").Field("WaitTime", &HideWaitTime::WaitTime);
    // The main scene carries the world map's node list.
    MapManager::RegisterComponent();
    // The battle playback's zombie helpers, and the combat mode's cooldown label.
    Master::RegisterComponent();
    EnemyDataController::RegisterComponent();
    SkillCDLabelMono::RegisterComponent();

    // The levels are registered under indexes 0 and 1; loading the first is left to the caller.
    engine::SceneManager::RegisterLevel(kFirstScene, 0,
                                        engine::SceneManager::LevelFromContent("scenes/StartScene.json"));
    engine::SceneManager::RegisterLevel("MainScene", 1,
                                        engine::SceneManager::LevelFromContent("scenes/MainScene.json"));

    auto& hooks = GameHooks::Instance();
    hooks.CreatePanel = [](const std::string& panel) {
        if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(panel);
    };
    hooks.ClosePanel = [](const std::string& panel) {
        if (PanelManager* manager = PanelManager::Instance()) manager->ClosePanel(panel);
    };
    hooks.InitLanguage = [] {
        Language::Init();
        // Set after Init, so this value stands whatever Init leaves there.
        Language::Type = 1;
    };
    hooks.LoadAllData = [](std::function<void()> done) {
        // The loader's result is dropped, and done may be empty, so a caller that needs no notice
        // can pass nothing.
        DataManager::Instance().LoadAllData([done](const std::any&) {
            if (done) done();
        });
    };
    hooks.StartRun = [] { return GameRun::Instance().Start(); };
    hooks.CleanRun = [] { GameRun::Instance().Clean(); };
    hooks.IsWidgetSelected = UICameraInput::IsWidgetSelected;

    // Hands the world layer the object that answers its calls to the views.
    WorldViews::Set(&ScreenWorldViews::Instance());
}
