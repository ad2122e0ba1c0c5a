/*
 * Moves the game from the title through the login and battle steps and back to the main step,
 * first with levels loaded directly, then with levels served as scene packages. Each test launches
 * to the title, requests a step from GameManager and lets the driver run frames until that step is
 * initialised. The package test changes the process-wide asset loader and path mode, which
 * TearDown sets back for whichever test runs next.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AssetStore.h"
#include "core/GameManager.h"
#include "core/GlobalScripts.h"
#include "core/GlobalVariable.h"
#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/LevelLoader.h"
#include "flow/LogicBattleScene.h"
#include "flow/LogicMainScene.h"
#include "flow/LoginSceneLogic.h"
#include "tests/e2e/GameFixture.h"
#include "ui/LoadingUI.h"

namespace {

// The login and battle steps, asked for once the title is up, on the shipped levels.
class LogicStepsTest : public GameFixture {
protected:
    // Googletest runs this even when an ASSERT has ended the body early, so the global settings do
    // not leak into another test.
    void TearDown() override {
        GlobalVariable::isResourcePath = true;
        AssetStore::SetLoader(nullptr);
        GameFixture::TearDown();
    }
    static LogicSceneBase* StepOf(eLogicStep step) { return GameManager::Instance().GetLogicScene(step); }
    // Requests the step and runs until its level is in and the step is initialised.
    ::testing::AssertionResult Reach(eLogicStep step, const std::string& level, bool loading) {
        // The step has to become current within the request itself, before a frame runs; only its
        // level may take up to 40 frames.
        GameManager::Instance().RequestChangeLogic(step, loading);
        if (GameManager::Instance().GetCurrntStep() != step)
            return ::testing::AssertionFailure() << "not current";
        if (!driver().RunUntil([&] { return StepOf(step)->IsInit(); }, 40))
            return ::testing::AssertionFailure() << level << " did not come";
        // An initialised step does not prove which level is loaded, so the name is compared as
        // well.
        if (engine::LevelLoader::loadedLevelName() != level)
            return ::testing::AssertionFailure() << "loaded " << engine::LevelLoader::loadedLevelName();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(LogicStepsTest, LoginThenBattleStepsLoadTheirLevelsAndRun) {
    ASSERT_TRUE(LaunchToTitle());
    ASSERT_TRUE(Reach(eLogicStep::Logic_Login, "LoginScene", false));
    EXPECT_EQ(GameManager::Instance().GetLastScene(), eLogicStep::Logic_Main);
    EXPECT_FALSE(LogicMainScene::MainScene()->IsInit());
    // On the direct path the step holds no scene package, hence -1; the package test below expects
    // an id above 0.
    EXPECT_EQ(StepOf(eLogicStep::Logic_Login)->SceneId(), -1);
    // The level's camera and the root's objects are in place.
    EXPECT_NE(driver().Find("CameraRoot/MainCamera"), nullptr);
    EXPECT_NE(driver().Find("MapRoot_uipkg/backdrop/sky"), nullptr);
    // The house node belongs to the main level, so its absence shows that level is gone, while
    // AppMain has to outlive the change.
    EXPECT_EQ(driver().Find("MapRoot_uipkg/house"), nullptr);
    EXPECT_NE(driver().Find("AppMain"), nullptr);
    driver().RunFor(0.6);  // the login step's half-second timer comes and goes

    ASSERT_TRUE(Reach(eLogicStep::Logic_Battle, "BattleScene", true));
    EXPECT_EQ(GameManager::Instance().GetLastScene(), eLogicStep::Logic_Login);
    EXPECT_FALSE(StepOf(eLogicStep::Logic_Login)->IsInit());
    auto* battle = dynamic_cast<LogicBattleScene*>(StepOf(eLogicStep::Logic_Battle));
    ASSERT_NE(battle, nullptr);
    // The battle step counts as initialised while its loading still runs, so both states hold
    // here.
    EXPECT_TRUE(battle->IsLoading());
    EXPECT_NE(driver().Find("MapRoot_uipkg/backdrop/ground"), nullptr);
    ASSERT_TRUE(driver().RunUntil([&] { return !battle->IsLoading(); }, 41));
    EXPECT_FLOAT_EQ(battle->Progress(), 1.0f);

    // And back to the main step, which loads its level again.
    ASSERT_TRUE(Reach(eLogicStep::Logic_Main, "MainScene", true));
    EXPECT_NE(driver().Find("MapRoot_uipkg/house"), nullptr);
}

TEST_F(LogicStepsTest, InPackageModeALevelComesFromItsScenePackage) {
    ASSERT_TRUE(LaunchToTitle());
    // The packages hold the shipped level files.
    AssetStore::SetLoader([](EAssetType type, const std::string& path) {
        // ResMap/MapPKG/LoginScene_scenepkg loses the folder, then the nine characters of the
        // suffix, and is read as scenes/LoginScene. Other paths pass through unchanged.
        const std::string folder = "ResMap/MapPKG/";
        const std::string suffix = "_scenepkg";
        if (type != EAssetType::Scene || path.rfind(folder, 0) != 0)
            return AssetStore::LoadFromContent(type, path);
        std::string level = path.substr(folder.size());
        level = level.substr(0, level.size() - suffix.size());
        return AssetStore::LoadFromContent(type, "scenes/" + level);
    });
    // Switched only after the title is up, so the launch itself uses the direct path.
    GlobalVariable::isResourcePath = false;
    GameManager::Instance().RequestChangeLogic(eLogicStep::Logic_Login, false);
    LogicSceneBase* login = StepOf(eLogicStep::Logic_Login);
    const int id = login->SceneId();
    ASSERT_GT(id, 0);
    const SceneInfo* info = SceneManager::Instance().GetSceneInfo(id);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, "LoginScene");
    EXPECT_EQ(info->scene, nullptr);  // it arrives with the asset cache's next step
    EXPECT_EQ(SceneManager::Instance().GetActiveScene(), nullptr);
    ASSERT_TRUE(driver().RunUntil([&] { return login->IsInit(); }, 40));
    EXPECT_EQ(engine::LevelLoader::loadedLevelName(), "LoginScene");
    // Package levels are numbered from kPackageLevelIndex, so id 3 would give that base plus 3.
    EXPECT_EQ(engine::LevelLoader::loadedLevelIndex(), SceneManager::kPackageLevelIndex + id);
    ASSERT_NE(SceneManager::Instance().GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::Instance().GetActiveScene()->name, "LoginScene");
    EXPECT_NE(driver().Find("MapRoot_uipkg/backdrop/cityLeft"), nullptr);

    // Leaving the step releases its package.
    ASSERT_TRUE(Reach(eLogicStep::Logic_Battle, "BattleScene", false));
    EXPECT_EQ(SceneManager::Instance().GetSceneInfo(id), nullptr);
    EXPECT_EQ(ResourceManager::Instance().GetResource("LoginScene_scenepkg"), nullptr);
    EXPECT_EQ(SceneManager::Instance().GetActiveScene()->name, "BattleScene");
}

}  // namespace
