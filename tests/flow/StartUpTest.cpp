#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/AppMain.h"
#include "core/AssetManager.h"
#include "core/FilePath.h"
#include "core/GameEventMgr.h"
#include "core/GameManager.h"
#include "core/GlobalVariable.h"
#include "core/ResourceManager.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UIProgressBar.h"
#include "flow/GameModule.h"
#include "flow/GameStartLogic.h"
#include "flow/LogicMainScene.h"
#include "tables/DataManager.h"
#include "tables/Language.h"
#include "tests/flow/RecordingViews.h"
#include "ui/LoadingUI.h"
#include "ui/PanelManager.h"

namespace {

struct BarListener {
    std::vector<float> values;
    void OnValue(const std::any& p) { values.push_back(std::any_cast<float>(p)); }
};

engine::GameObject* LoadingPanel(engine::TestDriver& driver) {
    return driver.FindAny("UIRoot_uipkg/Camera/UIParent/LoadingUI");
}

}  // namespace

// The real content, from the root object of the first scene to the table requests.
TEST(StartUp, RunsFromTheRootObjectThroughTheLoadingScreenToTheTables) {
    engine::TempFolder data(true);
    engine::TestDriver driver;
    GameModule::Register();
    RecordingViews views;
    engine::LogCapture log;
    Language::Type = 3;  // nothing stored: back to simplified Chinese

    ASSERT_TRUE(driver.Boot(GameModule::kFirstScene));
    engine::GameObject* root = driver.Find("AppMain");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<AppMain>(), nullptr);
    EXPECT_EQ(engine::Time::sleepTimeout(), engine::Time::kNeverSleep);
    EXPECT_EQ(engine::Time::targetFrameRate(), 25);  // until the root component starts

    // The screen stays awake from the first frame on.
    engine::HeadlessBackend screen;
    engine::Engine::Instance().SetBackend(&screen);
    driver.Step();
    engine::Engine::Instance().SetBackend(nullptr);
    EXPECT_TRUE(screen.screenKeptAwake());
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_NE(root->GetComponent<GameStartLogic>(), nullptr);
    EXPECT_NE(root->GetComponent<PanelManager>(), nullptr);
    EXPECT_EQ(Language::Type, 1);
    EXPECT_EQ(GameManager::Instance().GetCurrntStep(), eLogicStep::Logic_Null);

    // The loading panel arrives from the asset cache's next step.
    ASSERT_TRUE(driver.RunUntil([&] { return LoadingPanel(driver) != nullptr; }, 5));
    engine::GameObject* panel = LoadingPanel(driver);
    engine::Ref<engine::UIProgressBar> bar =
        panel->transform()->Find("BottomAnchor/ProgressBar")->GetComponent<engine::UIProgressBar>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->value(), 0.0f);

    BarListener listener;
    GameEventMgr::Instance().RegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                           HandlerEvent(&listener, &BarListener::OnValue));

    // The one-second timer asks for the main step, which loads "MainScene".
    ASSERT_TRUE(driver.RunUntil(
        [] { return GameManager::Instance().GetCurrntStep() == eLogicStep::Logic_Main; }, 40));
    EXPECT_EQ(GameManager::Instance().GetLastScene(), eLogicStep::Logic_Null);
    EXPECT_GT(engine::Time::time(), 1.0f);
    ASSERT_TRUE(driver.RunUntil([] { return engine::LevelLoader::loadedLevelName() == "MainScene"; }, 20));
    driver.Step();
    EXPECT_NE(driver.Find("AppMain"), nullptr);  // survives the level load
    EXPECT_EQ(LoadingPanel(driver), panel);      // asked again: only shown again
    EXPECT_NE(driver.Find("MapRoot_uipkg/house"), nullptr);
    // The game camera clears to grey once the main step has its level.
    engine::GameObject* camera = driver.Find("CameraRoot/MainCamera");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetComponent<engine::Camera>(), nullptr);
    EXPECT_EQ(camera->GetComponent<engine::Camera>()->backgroundColor,
              engine::Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f));
    EXPECT_NE(driver.Find("AudioTools/SoundSource8"), nullptr);

    // The four tables are requested through the resource manager.
    for (const auto& name : DataManager::TXT_NAME_ARRAY) {
        EXPECT_TRUE(ResourceManager::Instance().GetResource(FilePath::GetAssetType(name), name) != nullptr ||
                    ResourceManager::Instance().GetResource(name) != nullptr ||
                    DataManager::Instance().LoadCount() > 0)
            << name;
    }

    // The bar climbs by 0.1 a frame up to 0.6 and follows the event.
    driver.Step(5);
    ASSERT_EQ(listener.values.size(), 6u);
    const std::vector<float> expected = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(listener.values[i], expected[i], 1e-6) << i;
    EXPECT_FLOAT_EQ(listener.values.back(), 0.6f);
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->value(), 0.6f, 1e-6);

    GameEventMgr::Instance().UnRegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                             HandlerEvent(&listener, &BarListener::OnValue));

    // The tables decode (the build encodes them), the loading mode ends and the panel goes.
    ASSERT_TRUE(driver.RunUntil([&] { return LoadingPanel(driver) == nullptr; }, 120))
        << "tables decoded: " << DataManager::Instance().LoadCount();
    EXPECT_EQ(DataManager::Instance().LoadCount(), 4);
    EXPECT_FALSE(LogicMainScene::MainScene()->ShowingLoading());
    EXPECT_FALSE(LoadingUI::Instance().mono);
    EXPECT_EQ(GameEventMgr::Instance().GetEvent(GlobalVariable::Event_LoadingProgressbar), nullptr);
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Exception) << line.message;
        EXPECT_EQ(line.message.find("[Application Update]"), std::string::npos) << line.message;
    }
}
