#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/AppMain.h"
#include "core/GameEventMgr.h"
#include "core/GameManager.h"
#include "core/GlobalVariable.h"
#include "core/TimerManager.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "flow/GameModule.h"
#include "flow/GameStartLogic.h"
#include "flow/LogicBattleScene.h"
#include "flow/LogicMainScene.h"
#include "tables/DataManager.h"
#include "tests/flow/RecordingViews.h"
#include "ui/WaitLoadingUI.h"

namespace {

struct BarListener {
    std::vector<float> values;
    void OnValue(const std::any& p) { values.push_back(std::any_cast<float>(p)); }
};

struct TickCounter {
    int ticks = 0;
    void OnTick(Timer*) { ++ticks; }
};

}  // namespace

// The frame's start-up on the shipped scenes: the root component, the start-up timer, the main
// step's level and tables, the loading bar, the guards and the tap picking.
TEST(StartUpFlow, RunsInTheDesignedOrderWithItsGuardsAndTapPicking) {
    engine::TempFolder data(true);
    engine::TestDriver driver;
    GameModule::Register();
    RecordingViews views;
    engine::LogCapture log;

    ASSERT_TRUE(driver.Boot(GameModule::kFirstScene));
    engine::GameObject* root = driver.Find("AppMain");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(AppMain::Singleton(), root->GetComponent<AppMain>());
    // A level-loaded notice while no step is current does nothing.
    root->GetComponent<AppMain>()->OnLevelWasLoaded(0);
    EXPECT_EQ(GameManager::Instance().GetCurrntStep(), eLogicStep::Logic_Null);

    driver.Step();
    EXPECT_NE(root->GetComponent<GameStartLogic>(), nullptr);
    // 32 frames of 1/32 s are exactly 1 s: the timer fires on the 33rd frame after the start.
    driver.Step(31);
    EXPECT_EQ(GameManager::Instance().GetCurrntStep(), eLogicStep::Logic_Null);
    driver.Step();
    EXPECT_EQ(GameManager::Instance().GetCurrntStep(), eLogicStep::Logic_Main);
    EXPECT_FALSE(TimerManager::Instance().Contains(TimerTickCallback(&GameStartLogic::OnStartTimer)));
    LogicMainScene* main = LogicMainScene::MainScene();
    ASSERT_EQ(main, GameManager::Instance().CurScene());
    // The level is built in the level step of the frame that asked for it, and the step is set up
    // only then.
    EXPECT_EQ(engine::LevelLoader::loadedLevelName(), "MainScene");
    EXPECT_TRUE(main->IsInit());

    BarListener bar;
    GameEventMgr::Instance().RegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                           HandlerEvent(&bar, &BarListener::OnValue));
    ASSERT_TRUE(driver.RunUntil([&] { return main->IsInit(); }, 20));
    EXPECT_EQ(engine::LevelLoader::loadedLevelName(), "MainScene");
    engine::GameObject* house = driver.Find("MapRoot_uipkg/house");
    ASSERT_NE(house, nullptr);
    engine::GameObject::Create("left over", house->transform());

    // The fourth table: the house is cleared and the title opens; the loading timer scheduled then
    // has its first tick in that frame, so 0.2 s are exceeded six frames later.
    ASSERT_TRUE(driver.RunUntil([&] { return views.Count("LoginUI") == 1; }, 200));
    EXPECT_EQ(DataManager::Instance().LoadCount(), 4);
    EXPECT_TRUE(main->ShowingLoading());
    ASSERT_FALSE(bar.values.empty());
    EXPECT_LE(bar.values.back(), 0.6f);
    driver.Step();
    EXPECT_EQ(house->transform()->childCount(), 0);
    driver.Step(4);
    EXPECT_TRUE(main->ShowingLoading());
    EXPECT_EQ(views.shelterUpdates, 0);
    driver.Step();
    EXPECT_FALSE(main->ShowingLoading());
    GameEventMgr::Instance().UnRegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                             HandlerEvent(&bar, &BarListener::OnValue));
    driver.Step();
    EXPECT_EQ(views.shelterUpdates, 1);  // out of the loading mode the shelter is stepped every frame

    // An exception in the logic step's update is logged with the frame prefix; the timers still tick.
    TickCounter counter;
    TimerManager::Instance().Schedule(0.0f, TimerTickCallback(&counter, &TickCounter::OnTick), true);
    views.throwOnUpdate = true;
    driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Application Update] shelter failed "));
    EXPECT_EQ(counter.ticks, 1);
    driver.Step();
    EXPECT_EQ(counter.ticks, 2);
    EXPECT_EQ(views.shelterUpdates, 3);  // the next frame runs in full again
    views.throwOddOnUpdate = true;
    driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Application Update] unknown exception "));
    EXPECT_EQ(counter.ticks, 3);
    TimerManager::Instance().Dispose(TimerTickCallback(&counter, &TickCounter::OnTick));

    // Tap picking: a release on the pressed survivor less than 0.6 s later opens its sheet.
    struct Tap {
        int pressOn;
        int releaseOn;
        int frames;  // between press and release, 1/32 s each
        bool opens;
    };
    // In order: the last two are a press on 7 released on 8, then a press on empty ground
    // released on 7 within 0.6 s of the press on 7, which opens: empty ground keeps the record.
    const Tap taps[] = {{7, 7, 19, true}, {7, 7, 20, false}, {7, 8, 2, false}, {-1, 7, 2, true}};
    for (const Tap& t : taps) {
        views.calls.clear();
        views.survivorUnderPointer = t.pressOn;
        engine::Input::InjectPointerDown(0, {10, 10});
        driver.Step(t.frames);
        views.survivorUnderPointer = t.releaseOn;
        engine::Input::InjectPointerUp(0, {10, 10});
        driver.Step();
        EXPECT_EQ(views.Count("HeroInfoUI 7"), t.opens ? 1 : 0)
            << t.pressOn << "->" << t.releaseOn << " after " << t.frames;
    }

    // While a widget is selected (the waiting overlay's blocker took the press), nothing is picked.
    WaitLoadingUI::Instance().Show();
    ASSERT_TRUE(driver.RunUntil([] { return static_cast<bool>(WaitLoadingUI::Instance().mono); }, 10));
    views.calls.clear();
    views.survivorUnderPointer = 7;
    engine::Input::InjectPointerDown(0, {10, 10});
    driver.Step(2);
    engine::Input::InjectPointerUp(0, {10, 10});
    driver.Step();
    EXPECT_EQ(views.Count("HeroInfoUI 7"), 0);
    WaitLoadingUI::Instance().Hide();

    // Asking for the current step again deactivates it and loads its level again.
    GameManager::Instance().ChangeLogicStep(eLogicStep::Logic_Null);  // ignored
    EXPECT_TRUE(main->IsInit());
    GameManager::Instance().RequestChangeLogic(eLogicStep::Logic_Main, false);
    EXPECT_FALSE(main->IsInit());
    EXPECT_EQ(GameManager::Instance().GetLastScene(), eLogicStep::Logic_Null);
    ASSERT_TRUE(driver.RunUntil([&] { return main->IsInit(); }, 20));

    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Exception) << line.message;
}

// Each step the machine asks for must have been handed over; nothing stands in for a missing one.
TEST(StartUpFlow, StepsAreHandedToTheMachineAndAMissingOneIsReported) {
    engine::TestDriver driver;
    engine::LogCapture log;
    GameManager::Instance().RequestChangeLogic(eLogicStep::Logic_Main, true);
    EXPECT_EQ(GameManager::Instance().GetCurrntStep(), eLogicStep::Logic_Null);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "GameManager.ChangeLogicStep: no step installed for 1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LoadingScreen.Open: no loading panel installed"));
    EXPECT_EQ(LogicMainScene::MainScene(), nullptr);

    GameModule::Register();
    LogicMainScene* main = LogicMainScene::MainScene();
    ASSERT_NE(main, nullptr);
    GameModule::Register();  // a second registration keeps the steps that are there
    EXPECT_EQ(LogicMainScene::MainScene(), main);
    EXPECT_NE(
        dynamic_cast<LogicBattleScene*>(GameManager::Instance().GetLogicScene(eLogicStep::Logic_Battle)),
        nullptr);
}

TEST(LogicSteps, BattleStepCountsToFullInFortyUpdates) {
    LogicBattleScene battle;
    battle.OnInit();
    for (int i = 0; i < 39; ++i) battle.Update();
    EXPECT_TRUE(battle.IsLoading());
    EXPECT_FLOAT_EQ(battle.Progress(), 39.0f / 40.0f);
    battle.Update();
    EXPECT_FALSE(battle.IsLoading());
    EXPECT_FLOAT_EQ(battle.Progress(), 1.0f);
    battle.Update();
    EXPECT_FLOAT_EQ(battle.Progress(), 1.0f);
}
