/*
 * Checks both states of the seams through which lower layers call up: empty, where a listed call
 * must log one error that begins with its own name, and filled, where each lookup must give the
 * singleton that GameModule::Register put there. What is installed is shared across the program,
 * so both tests build a TestDriver first and start from empty seams. The second test also lets
 * RecordingViews take over two seams for a while and then lets a further driver clear the rest.
 */
#include "core/Seam.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/LoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/testing/TestDriver.h"
#include "flow/GameModule.h"
#include "flow/GameplayScreens.h"
#include "flow/HouseScreensUI.h"
#include "flow/MainSceneRunStarter.h"
#include "flow/PanelLoadingScreen.h"
#include "flow/ShelterScene.h"
#include "flow/ShelterSceneManagers.h"
#include "flow/StepScreens.h"
#include "flow/StepScreensUI.h"
#include "scene/ShelterSceneViews.h"
#include "tests/flow/RecordingViews.h"
#include "ui/RunStarter.h"
#include "world/ShelterViews.h"
#include "world/Trap.h"
#include "world/WorldScreens.h"

// Every call up from a lower layer that finds nothing installed says so, by its name; none of them
// is skipped quietly.
TEST(Seam, EachCallWithoutAnImplementationLogsAnErrorNamingItself) {
    engine::TestDriver driver;
    // The two camera calls put this object's name into their messages, so the name here and the
    // expected texts have to change together.
    engine::GameObject* target = engine::GameObject::Create("cameraTarget");
    // Built ahead of the loop so that the error about its view falls outside the captures below,
    // which allow one error each.
    Trap trap(3, 1, 0, 0);  // its view is asked for already (and reported)
    struct Case {
        std::string error;
        // Kept as a function so that the call runs inside the loop's capture and not while the
        // table is being built.
        std::function<void()> call;
    };
    // Arguments that identify the call belong to the expected text, and a null task is written as
    // 0, as in "task 0" for EventUIOpenTask(4, nullptr). PickSurvivor must also return -1, the
    // value for no survivor.
    const std::vector<Case> cases = {
        {"LoadingScreen.Open", [] { Seam<LoadingScreen>::Get().Open(); }},
        {"StepScreens.OpenLoginUI", [] { Seam<StepScreens>::Get().OpenLoginUI(); }},
        {"StepScreens.OpenStartGameUI", [] { Seam<StepScreens>::Get().OpenStartGameUI(); }},
        {"StepScreens.OpenHeroInfoUI 7", [] { Seam<StepScreens>::Get().OpenHeroInfoUI(7); }},
        {"RunStarter.StartGame 2", [] { Seam<RunStarter>::Get().StartGame(2); }},
        {"RunStarter.CleanGame", [] { Seam<RunStarter>::Get().CleanGame(); }},
        {"ShelterScene.BuildShelter", [] { Seam<ShelterScene>::Get().BuildShelter(); }},
        {"ShelterScene.CleanShelter", [] { Seam<ShelterScene>::Get().CleanShelter(); }},
        {"ShelterScene.UpdateShelter", [] { Seam<ShelterScene>::Get().UpdateShelter(); }},
        {"ShelterScene.PickSurvivor", [] { EXPECT_EQ(Seam<ShelterScene>::Get().PickSurvivor(1, 2), -1); }},
        {"ShelterScene.AddCameraMove cameraTarget",
         [&] { Seam<ShelterScene>::Get().AddCameraMove(*target); }},
        {"ShelterScene.AimCamera cameraTarget",
         [&] { Seam<ShelterScene>::Get().AimCamera(*target, 5, true); }},
        {"WorldScreens.PopWordUIPop hello",
         [] { Seam<WorldScreens>::Get().PopWordUIPop("hello", PopColor::Red); }},
        {"WorldScreens.GameOverUIOpen", [] { Seam<WorldScreens>::Get().GameOverUIOpen(); }},
        {"WorldScreens.EventUIOpen 3", [] { Seam<WorldScreens>::Get().EventUIOpen(3); }},
        {"WorldScreens.EventUIOpenTask 4 task 0",
         [] { Seam<WorldScreens>::Get().EventUIOpenTask(4, nullptr); }},
        {"WorldScreens.EventUIShopOpen 1", [] { Seam<WorldScreens>::Get().EventUIShopOpen(1); }},
        {"WorldScreens.NightUIAddTaskEvent 0 attacked",
         [] { Seam<WorldScreens>::Get().NightUIAddTaskEvent(nullptr, true); }},
        {"WorldScreens.NightUIAddTaskEventPH 0",
         [] { Seam<WorldScreens>::Get().NightUIAddTaskEventPH(nullptr); }},
        {"WorldScreens.MainUISetShowNewHouse", [] { Seam<WorldScreens>::Get().MainUISetShowNewHouse(); }},
        {"ShelterViews.HeroManagerAddAHero 5", [] { Seam<ShelterViews>::Get().HeroManagerAddAHero(5); }},
        {"ShelterViews.HeroManagerRemoveHero 5", [] { Seam<ShelterViews>::Get().HeroManagerRemoveHero(5); }},
        {"ShelterViews.HeroManagerHideHero 5", [] { Seam<ShelterViews>::Get().HeroManagerHideHero(5); }},
        {"ShelterViews.TrapShow Trap_3_modelpkg", [&] { Seam<ShelterViews>::Get().TrapShow(trap); }},
        {"ShelterViews.TrapDestroy Trap_3_modelpkg", [&] { Seam<ShelterViews>::Get().TrapDestroy(trap); }},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        c.call();
        // Stops the test on a wrong count, because the next check reads the first line and needs
        // one to be there.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u) << c.error;
        // With start position 0, rfind gives 0 only if the message begins with the text, so a name
        // further inside fails while extra detail after it passes.
        EXPECT_EQ(log.lines()[0].message.rfind(c.error, 0), 0u) << log.lines()[0].message;
    }
}

// The game module installs what exists; a test driver's drop takes installations away with the
// instances they point at.
TEST(Seam, TheModuleInstallsWhatExistsAndTheDropUninstalls) {
    engine::TestDriver driver;
    GameModule::Register();
    // Addresses are compared: the seam must hold the singleton itself, not just some object of the
    // right type.
    EXPECT_EQ(&Seam<LoadingScreen>::Get(), &PanelLoadingScreen::Instance());
    EXPECT_EQ(&Seam<WorldScreens>::Get(), &GameplayScreens::Instance());
    EXPECT_EQ(&Seam<ShelterScene>::Get(), &ShelterSceneManagers::Instance());
    EXPECT_EQ(&Seam<ShelterViews>::Get(), &ShelterSceneViews::Instance());
    EXPECT_EQ(&Seam<HouseScreens>::Get(), &HouseScreensUI::Instance());
    EXPECT_EQ(&Seam<StepScreens>::Get(), &StepScreensUI::Instance());
    EXPECT_EQ(&Seam<RunStarter>::Get(), &MainSceneRunStarter::Instance());
    {
        // Takes over StepScreens and ShelterScene; its destructor empties both and does not put
        // the module's objects back.
        RecordingViews views;
        EXPECT_EQ(&Seam<StepScreens>::Get(), &views);
    }
    EXPECT_FALSE(Seam<StepScreens>::Installed());  // back to the logging default

    // Building a second driver, with the first still alive, clears what is left. LoadingScreen,
    // for one, was untouched by the views and is emptied only here.
    engine::TestDriver fresh;
    EXPECT_FALSE(Seam<LoadingScreen>::Installed());
    EXPECT_FALSE(Seam<WorldScreens>::Installed());
    EXPECT_FALSE(Seam<ShelterScene>::Installed());
    EXPECT_FALSE(Seam<ShelterViews>::Installed());
    EXPECT_FALSE(Seam<StepScreens>::Installed());
    EXPECT_FALSE(Seam<RunStarter>::Installed());
}
