#include "flow/GameModule.h"

#include <memory>

#include "core/AppMain.h"
#include "core/AudioTools.h"
#include "core/DebugManager.h"
#include "core/DelayShowmono.h"
#include "core/DoNotDestory.h"
#include "core/GameManager.h"
#include "core/LoadingScreen.h"
#include "core/MainGame.h"
#include "core/Seam.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LevelLoader.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/ViewModule.h"
#include "flow/GameStartLogic.h"
#include "flow/LogicBattleScene.h"
#include "flow/LogicMainScene.h"
#include "flow/LoginSceneLogic.h"
#include "flow/MainSceneRunStarter.h"
#include "flow/PanelLoadingScreen.h"
#include "flow/StepScreensUI.h"
#include "platform/AnalyticsMono.h"
#include "platform/RewardedAdManager.h"
#include "ui/HideWaitTime.h"
#include "ui/PanelManager.h"
#include "ui/RunStarter.h"
#include "ui/ShowWaitTime.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WorldScreensUI.h"
#include "world/EnemyDataController.h"
#include "world/MapManager.h"
#include "world/Master.h"
#include "world/SkillCDLabelMono.h"
#include "world/WorldScreens.h"

namespace {

void RegisterComponents() {
    // Every widget, tween, camera and sound component, the loaders of pictures, atlases and sounds,
    // and the colliders.
    engine::ViewModule::Init();
    engine::Physics2D::RegisterComponents();

    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<AppMain>("AppMain");
    registry.Register<GameStartLogic>(MainGame::kStartComponent);
    registry.Register<DoNotDestory>("DoNotDestory");
    DelayShowmono::RegisterComponent();
    registry.Register<AudioTools>("AudioTools");
    DebugManager::RegisterComponent();
    registry.Register<UIBehaviourBase>("UIBehaviourBase");
    registry.Register<PanelManager>("PanelManager");
    registry.Register<AnalyticsMono>("AnalyticsMono");
    registry.Register<RewardedAdManager>("RewardedAdManager");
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
}

void RegisterLevels() {
    engine::LevelLoader::RegisterLevel(GameModule::kFirstScene, 0,
                                       engine::LevelLoader::LevelFromContent("scenes/StartScene.json"));
    engine::LevelLoader::RegisterLevel("MainScene", 1,
                                       engine::LevelLoader::LevelFromContent("scenes/MainScene.json"));
}

template <class Step>
void HandOver(GameManager& manager, eLogicStep type) {
    // A second registration in the same process keeps the steps that timers and loads may hold.
    if (manager.GetLogicScene(type) == nullptr) manager.SetLogicScene(type, std::make_unique<Step>());
}

void RegisterSteps() {
    GameManager& manager = GameManager::Instance();
    HandOver<LoginSceneLogic>(manager, eLogicStep::Logic_Login);
    HandOver<LogicMainScene>(manager, eLogicStep::Logic_Main);
    HandOver<LogicBattleScene>(manager, eLogicStep::Logic_Battle);
}

void InstallSeams() {
    Seam<LoadingScreen>::Set(&PanelLoadingScreen::Instance());
    Seam<StepScreens>::Set(&StepScreensUI::Instance());
    Seam<RunStarter>::Set(&MainSceneRunStarter::Instance());
    // The toast exists; the world's other screen calls keep their logging defaults until their screens land.
    Seam<WorldScreens>::Set(&WorldScreensUI::Instance());
}

}  // namespace

void GameModule::Register() {
    RegisterComponents();
    RegisterLevels();
    RegisterSteps();
    InstallSeams();
}
