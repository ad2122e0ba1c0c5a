/*
 * Wires the game together before the first level is loaded. Register runs five steps in order:
 * components, levels, logic steps, screen logic objects, and last the seams through which lower
 * layers call upwards. The screens have to come before the seams, because some seams point at
 * screen objects that must already have been made in their intended order. The logic steps are
 * owned by GameManager, while the seams merely receive addresses of instances that live elsewhere.
 */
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
#include "flow/HouseScreensUI.h"
#include "flow/LogicBattleScene.h"
#include "flow/LogicMainScene.h"
#include "flow/LoginSceneLogic.h"
#include "flow/MainSceneRunControl.h"
#include "flow/MainSceneRunStarter.h"
#include "flow/PanelLoadingScreen.h"
#include "flow/ShelterSceneManagers.h"
#include "flow/StepScreensUI.h"
#include "platform/AnalyticsMono.h"
#include "platform/RewardedAdManager.h"
#include "platform/VelmarInterface.h"
#include "scene/BattlePlayback.h"
#include "scene/HouseScreens.h"
#include "scene/SceneModule.h"
#include "scene/ShelterSceneViews.h"
#include "screens/BattleUI.h"
#include "screens/BuildChoiceUI.h"
#include "screens/BuildHouseUI.h"
#include "screens/ChoiceHeroUI.h"
#include "screens/ChoiceTaskUI.h"
#include "screens/EventUI.h"
#include "screens/HeroInfoUI.h"
#include "screens/HouseFuncUI.h"
#include "screens/MapUI.h"
#include "screens/NightUI.h"
#include "screens/SafeHouseDefenceUI.h"
#include "screens/SelectEquipUI.h"
#include "screens/SetTeamUI.h"
#include "ui/ChoiceLeaderUI.h"
#include "ui/ELabel.h"
#include "ui/HideWaitTime.h"
#include "ui/PanelManager.h"
#include "ui/RunControl.h"
#include "ui/RunStarter.h"
#include "ui/ShowWaitTime.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"
#include "ui/UIBlinkMono.h"
#include "ui/UIBroadcastMono.h"
#include "ui/UIBulletScreenMono.h"
#include "ui/KvUIRenderQueue.h"
#include "ui/UIFixSceneSprite.h"
#include "ui/UILabelCount.h"
#include "ui/UILabelLoadingEffect.h"
#include "ui/UILabelTimeCount.h"
#include "ui/UILabelTimeUpDownCount.h"
#include "ui/UIScaleSizeForPad.h"
#include "ui/UIShakeMono.h"
#include "flow/GameplayScreens.h"
#include "ui/WorldScreensUI.h"
#include "ui/ZelUIBlurHelper.h"
#include "world/EnemyDataController.h"
#include "world/MapManager.h"
#include "world/Master.h"
#include "world/RoomPowerTable.h"
#include "world/ShelterViews.h"
#include "world/SkillCDLabelMono.h"
#include "world/WorldScreens.h"

namespace {

// Engine components come first, then the game's own. Types with a static RegisterComponent carry
// out their own registration; the others are bound here to the name given as a string.
void RegisterComponents() {
    // Every widget, tween, camera and sound component, the loaders of pictures, atlases and sounds,
    // and the colliders.
    engine::ViewModule::Init();
    engine::Physics2D::RegisterComponents();

    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<AppMain>("AppMain");
    // The name comes from MainGame's constant, so this registration and the code that uses the
    // constant cannot drift apart.
    registry.Register<GameStartLogic>(MainGame::kStartComponent);
    registry.Register<DoNotDestory>("DoNotDestory");
    DelayShowmono::RegisterComponent();
    registry.Register<AudioTools>("AudioTools");
    DebugManager::RegisterComponent();
    registry.Register<UIBehaviourBase>("UIBehaviourBase");
    registry.Register<PanelManager>("PanelManager");
    ELabel::RegisterComponent();
    UILabelCount::RegisterComponent();
    KvUIRenderQueue::RegisterComponent();
    UIFixSceneSprite::RegisterComponent();
    UIBlinkMono::RegisterComponent();
    UIBroadcastMono::RegisterComponent();
    UIBulletScreenMono::RegisterComponent();
    UIShakeMono::RegisterComponent();
    UIScaleSizeForPad::RegisterComponent();
    ZelUIBlurHelper::RegisterComponent();
    UILabelLoadingEffect::RegisterComponent();
    UILabelTimeCount::RegisterComponent();
    UILabelTimeUpDownCount::RegisterComponent();
    // The strings are tied to the members by pointer. Renaming WaitTime or Show in C++ leaves the
    // registered names as they are, so whatever refers to them by name keeps working.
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
    // The host bridges on "AppMain".
    registry.Register<VelmarInterface>("VelmarInterface");
    registry.Register<AnalyticsMono>("AnalyticsMono");
    registry.Register<RewardedAdManager>("RewardedAdManager");
    SceneModule::RegisterComponents();
}

// Each level gets a name, an index from 0 to 3 and a loader made from its content path. The names
// have to agree with those the logic steps pass to LoadScene: LogicMainScene asks for "MainScene"
// and LogicBattleScene for "BattleScene".
void RegisterLevels() {
    // Using kFirstScene here keeps the registered name equal to the one that start-up code loads.
    engine::LevelLoader::RegisterLevel(GameModule::kFirstScene, 0,
                                       engine::LevelLoader::LevelFromContent("scenes/StartScene.json"));
    engine::LevelLoader::RegisterLevel("MainScene", 1,
                                       engine::LevelLoader::LevelFromContent("scenes/MainScene.json"));
    engine::LevelLoader::RegisterLevel("LoginScene", 2,
                                       engine::LevelLoader::LevelFromContent("scenes/LoginScene.json"));
    engine::LevelLoader::RegisterLevel("BattleScene", 3,
                                       engine::LevelLoader::LevelFromContent("scenes/BattleScene.json"));
}

// Gives the manager a new Step, and its ownership with it, only when nothing is stored under that
// type yet. LogicMainScene passes its own this to a timer and to the data loader, so replacing a
// live step could leave those callbacks with a destroyed object.
template <class Step>
void HandOver(GameManager& manager, eLogicStep type) {
    // A second registration in the same process keeps the steps that timers and loads may hold.
    if (manager.GetLogicScene(type) == nullptr) manager.SetLogicScene(type, std::make_unique<Step>());
}

// Each class must go in under the type its users look up. LogicMainScene::MainScene casts what is
// stored under Logic_Main, so another class there would make it return null.
void RegisterSteps() {
    GameManager& manager = GameManager::Instance();
    HandOver<LoginSceneLogic>(manager, eLogicStep::Logic_Login);
    HandOver<LogicMainScene>(manager, eLogicStep::Logic_Main);
    HandOver<LogicBattleScene>(manager, eLogicStep::Logic_Battle);
}

// Gives every screen a plain function with the same signature, whose address can be passed on
// without calling Instance. The return type requires Screen to derive from UILogicBase.
template <class Screen>
UILogicBase& LogicOf() {
    return Screen::Instance();
}

// Passes a function and not an object, so making the screen's logic object can wait until the
// registry is first used.
template <class Screen>
void RegisterScreen(EUILogicType type) {
    UILogicManager::Provide(type, &LogicOf<Screen>);
}

// The gameplay screens; ui/ cannot name them, so their rows carry no logic. The registry is used
// once they are known, so that every screen's logic object is made in the designed order before
// the seams below take some of them.
void RegisterScreens() {
    // New screens belong above the Has call that ends this function, since that call is what makes
    // the logic objects; a screen provided after it would come too late for the designed order.
    RegisterScreen<MapUI>(EUILogicType::MapUI);
    RegisterScreen<SafeHouseDefenceUI>(EUILogicType::SafeHouseDefenceUI);
    RegisterScreen<BuildChoiceUI>(EUILogicType::BuildChoiceUI);
    RegisterScreen<ChoiceTaskUI>(EUILogicType::ChoiceTaskUI);
    RegisterScreen<SetTeamUI>(EUILogicType::SetTeamUI);
    RegisterScreen<NightUI>(EUILogicType::NightUI);
    RegisterScreen<EventUI>(EUILogicType::EventUI);
    RegisterScreen<BuildHouseUI>(EUILogicType::BuildHouseUI);
    RegisterScreen<BattleUI>(EUILogicType::BattleUI);
    RegisterScreen<SelectEquipUI>(EUILogicType::SelectEquipUI);
    RegisterScreen<HouseFuncUI>(EUILogicType::HouseFuncUI);
    RegisterScreen<ChoiceHeroUI>(EUILogicType::ChoiceHeroUI);
    RegisterScreen<HeroInfoUI>(EUILogicType::HeroInfoUI);
    // The registry's first use.
    UILogicManager::Has(UILogicManager::GetUIName(EUILogicType::LoginUI));
}

// Connects each interface that lower layers call to the object that answers it. The seams receive
// raw addresses, so this has to run again after the instances behind them have been dropped and
// recreated.
void InstallSeams() {
    Seam<LoadingScreen>::Set(&PanelLoadingScreen::Instance());
    Seam<StepScreens>::Set(&StepScreensUI::Instance());
    Seam<RunStarter>::Set(&MainSceneRunStarter::Instance());
    // The world's calls into the screens; those whose screen is not built log.
    Seam<WorldScreens>::Set(&GameplayScreens::Instance());
    // The rewards' toast, the trader's and the leader choice's videos.
    VelmarInterface::Hooks().EventUIAdBack = [] { EventUI::Instance().AdBack(); };
    // The instance is looked up when the hook is called, so the hook holds no address that could
    // go stale, unlike the seams. The caller supplies just the text; the colour is fixed here.
    VelmarInterface::Hooks().GreenToast = [](const std::string& text) {
        WorldScreensUI::Instance().PopWordUIPop(text, PopColor::Green);
    };
    // Unlike EventUIAdBack, this hook hands AdBack's result to its caller.
    VelmarInterface::Hooks().ChoiceLeaderUIAdBack = [] { return ChoiceLeaderUI::Instance().AdBack(); };
    // BattleUI has two roles: a screen with its logic, provided in RegisterScreens, and the
    // playback that other layers reach through this seam. BuildChoiceUI is used in the same double
    // way below.
    Seam<BattlePlayback>::Set(&BattleUI::Instance());
    // The power of built rooms comes from the room-building screen's cost table.
    Seam<RoomPowerTable>::Set(&BuildChoiceUI::Instance());
    // LogicMainScene builds, updates, picks from and cleans the shelter through this seam, so it
    // has to be set before that step runs.
    Seam<ShelterScene>::Set(&ShelterSceneManagers::Instance());
    Seam<ShelterViews>::Set(&ShelterSceneViews::Instance());
    Seam<HouseScreens>::Set(&HouseScreensUI::Instance());
    SceneModule::InstallWalkers();
    Seam<RunControl>::Set(&MainSceneRunControl::Instance());
}

}  // namespace

// There is no guard against a second call: each of the five steps runs again, HandOver keeps logic
// steps that already exist, and the seams are set anew.
void GameModule::Register() {
    RegisterComponents();
    RegisterLevels();
    RegisterSteps();
    RegisterScreens();
    InstallSeams();
}
