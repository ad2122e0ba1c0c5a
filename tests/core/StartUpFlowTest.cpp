#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/AppMain.h"
#include "core/CoreModule.h"
#include "core/GameEventMgr.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/GameStartLogic.h"
#include "core/GlobalVariable.h"
#include "core/LogicBattleScene.h"
#include "core/LogicMainScene.h"
#include "core/SceneManager.h"
#include "core/TimerManager.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/TestDriver.h"

namespace {

struct BarListener {
    std::vector<float> values;
    bool throwNext = false;
    bool throwOddNext = false;  // something that is not a std::exception
    void OnValue(const std::any& p) {
        values.push_back(std::any_cast<float>(p));
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("bar failed");
        }
        if (throwOddNext) {
            throwOddNext = false;
            throw 42;
        }
    }
};

struct TickCounter {
    int ticks = 0;
    void OnTick(Timer*) { ++ticks; }
};

const char* kFirstScene = R"({"objects": [{"name": "AppMain", "components": [{"type": "AppMain"}]}]})";
const char* kMainScene =
    R"({"objects": [{"name": "MapRoot_uipkg", "children": [{"name": "house", "children": [{"name": "old"}]}]}]})";

}  // namespace

// The frame's start-up, once per process: the root component, the start-up timer,
// the main step's level and tables, the loading bar, the guards and the tap picking.
TEST(StartUpFlow, RunsInTheDesignedOrderWithItsGuardsAndTapPicking) {
    engine::TestDriver driver;
    CoreModule::Register();
    engine::SceneManager::RegisterLevel(
        "MainScene", 1, [] { engine::ObjectTree::BuildSceneText(kMainScene, "test MainScene"); });

    std::vector<std::string> calls;
    std::function<void()> tablesDone;
    int pickAt = -1;  // the survivor under the pointer
    std::vector<int> opened;
    auto& hooks = GameHooks::Instance();
    hooks = GameHooks{};
    hooks.CreatePanel = [&](const std::string& p) { calls.push_back("open " + p); };
    hooks.ClosePanel = [&](const std::string& p) { calls.push_back("close " + p); };
    hooks.InitLanguage = [&] { calls.push_back("language"); };
    hooks.LoadAllData = [&](std::function<void()> done) {
        calls.push_back("tables");
        tablesDone = std::move(done);
    };
    hooks.OpenLoginUI = [&] { calls.push_back("login"); };
    hooks.PickSurvivor = [&](float, float) { return pickAt; };
    hooks.OpenHeroInfoUI = [&](int id) { opened.push_back(id); };
    engine::LogCapture log;

    driver.BootJson(kFirstScene);
    engine::GameObject* root = driver.Find("AppMain");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine::Time::targetFrameRate(), 25);
    EXPECT_EQ(engine::Time::sleepTimeout(), engine::Time::kNeverSleep);
    EXPECT_EQ(AppMain::Singleton(), root->GetComponent<AppMain>());

    // A level-loaded notice while no step is current does nothing.
    root->GetComponent<AppMain>()->OnLevelWasLoaded(0);
    EXPECT_EQ(GameManager::Instance().GetCurrntStep(), eLogicStep::Logic_Null);

    driver.Step();
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_NE(root->GetComponent<GameStartLogic>(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"open LoadingUI", "language"}));

    // 32 frames of 1/32 s are exactly 1 s: the timer fires on the 33rd.
    driver.Step(31);
    EXPECT_EQ(GameManager::Instance().GetCurrntStep(), eLogicStep::Logic_Null);
    driver.Step();
    EXPECT_EQ(GameManager::Instance().GetCurrntStep(), eLogicStep::Logic_Main);
    EXPECT_EQ(GameManager::Instance().GetLastScene(), eLogicStep::Logic_Null);
    EXPECT_EQ(calls.back(), "open LoadingUI");  // asked again with the main step
    EXPECT_FALSE(TimerManager::Instance().Contains(TimerTickCallback(&GameStartLogic::OnStartTimer)));
    LogicMainScene* main = LogicMainScene::MainScene();
    ASSERT_EQ(main, GameManager::Instance().CurScene());
    EXPECT_FALSE(main->IsInit());  // not updated before its level has loaded

    BarListener bar;
    GameEventMgr::Instance().RegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                           HandlerEvent(&bar, &BarListener::OnValue));
    ASSERT_TRUE(driver.RunUntil([&] { return main->IsInit(); }, 20));
    EXPECT_EQ(engine::SceneManager::loadedLevelName(), "MainScene");
    EXPECT_NE(driver.Find("AppMain"), nullptr);
    EXPECT_EQ(calls.back(), "tables");
    ASSERT_TRUE(tablesDone);

    driver.Step(8);
    ASSERT_EQ(bar.values.size(), 8u);
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f, 0.6f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(bar.values[static_cast<std::size_t>(i)], expected[i], 1e-6);

    // An exception in the logic step's update is logged with the frame prefix; the timers still tick.
    TickCounter counter;
    TimerManager::Instance().Schedule(0.0f, TimerTickCallback(&counter, &TickCounter::OnTick), true);
    bar.throwNext = true;
    driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Application Update] bar failed "));
    EXPECT_EQ(counter.ticks, 1);
    driver.Step();
    EXPECT_EQ(counter.ticks, 2);
    EXPECT_EQ(bar.values.size(), 10u);  // the next frame runs in full again
    bar.throwOddNext = true;
    driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Application Update] unknown exception "));
    EXPECT_EQ(counter.ticks, 3);
    TimerManager::Instance().Dispose(TimerTickCallback(&counter, &TickCounter::OnTick));

    // The fourth table: the house is cleared, the title opens, and 0.2 s later the loading ends.
    tablesDone();
    EXPECT_EQ(calls.back(), "login");
    driver.Step();
    EXPECT_EQ(driver.Find("MapRoot_uipkg/house/old"), nullptr);
    driver.Step(5);
    EXPECT_TRUE(main->ShowingLoading());
    driver.Step();
    EXPECT_FALSE(main->ShowingLoading());
    EXPECT_EQ(calls.back(), "close LoadingUI");
    GameEventMgr::Instance().UnRegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                             HandlerEvent(&bar, &BarListener::OnValue));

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
        opened.clear();
        pickAt = t.pressOn;
        engine::Input::InjectPointerDown(0, {10, 10});
        driver.Step();
        driver.Step(t.frames - 1);
        pickAt = t.releaseOn;
        engine::Input::InjectPointerUp(0, {10, 10});
        driver.Step();
        EXPECT_EQ(opened.empty(), !t.opens) << t.pressOn << "->" << t.releaseOn << " after " << t.frames;
    }
    // While a widget is selected, nothing is recorded or acted on.
    opened.clear();
    hooks.IsWidgetSelected = [] { return true; };
    engine::Input::InjectPointerDown(0, {1, 1});
    driver.Step();
    engine::Input::InjectPointerUp(0, {1, 1});
    driver.Step();
    EXPECT_TRUE(opened.empty());

    hooks.IsWidgetSelected = nullptr;

    // Asking for the current step again deactivates it and loads its level again.
    GameManager::Instance().ChangeLogicStep(eLogicStep::Logic_Null);  // ignored
    EXPECT_TRUE(main->IsInit());
    GameManager::Instance().RequestChangeLogic(eLogicStep::Logic_Main, false);
    EXPECT_FALSE(main->IsInit());
    EXPECT_EQ(GameManager::Instance().GetLastScene(), eLogicStep::Logic_Null);
    ASSERT_TRUE(driver.RunUntil([&] { return main->IsInit(); }, 20));
    EXPECT_EQ(calls.back(), "tables");

    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Exception) << line.message;
    hooks = GameHooks{};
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

TEST(LogicSteps, ResourceModeReportsProgressThenFinishBeforeReturning) {
    std::vector<std::string> order;
    SceneInfo info(
        "NoSuchLevel", [&] { order.push_back("finish"); },
        [&](float p) { order.push_back("progress " + std::to_string(p)); });
    engine::LogCapture log;
    EXPECT_EQ(SceneManager::Instance().CreateScene(info), -1);
    EXPECT_EQ(order, (std::vector<std::string>{"progress 1.000000", "finish"}));
    SceneManager::Instance().ReleaseScene(-1);  // nothing kept: nothing happens
    EXPECT_EQ(SceneManager::Instance().GetSceneInfo(-1), nullptr);
}
