#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"
#include "flow/LogicMainScene.h"
#include "platform/AnalyticsMono.h"
#include "platform/RewardedAdManager.h"
#include "platform/VelmarInterface.h"
#include "tables/DataManager.h"
#include "tests/e2e/GameFixture.h"
#include "ui/LoadingUI.h"
#include "ui/PanelManager.h"

namespace {

// One step of a scenario: run until `shown` holds, within `frames` frames of 1/32 s.
struct Step {
    const char* what;
    std::function<bool()> shown;
    int frames;
};

class LaunchTest : public GameFixture {
protected:
    bool LoadingShown() {
        engine::GameObject* panel = driver().Find("UIRoot_uipkg/Camera/UIParent/LoadingUI");
        return panel != nullptr && LoadingUI::Instance().mono;
    }

    void Play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            ASSERT_TRUE(driver().RunUntil(step.shown, step.frames)) << "not reached: " << step.what;
        }
    }
};

}  // namespace

// Launch: the loading screen, the main scene with the tables in, the title asked for and the
// loading screen gone; then the same again in the same process.
TEST_F(LaunchTest, LoadingScreenThenMainSceneWithTheTablesTwiceInOneProcess) {
    const std::vector<Step> launch = {
        {"the loading screen is shown", [this] { return LoadingShown(); }, 5},
        {"the main step is current",
         [] { return GameManager::Instance().GetCurrntStep() == eLogicStep::Logic_Main; }, 40},
        {"the main scene is loaded", [] { return engine::LevelLoader::loadedLevelName() == "MainScene"; },
         20},
        {"the loading screen is still shown over it", [this] { return LoadingShown(); }, 1},
        {"the four tables are in", [] { return DataManager::Instance().LoadCount() == 4; }, 200},
        {"the title screen is asked for", [this] { return views().Count("LoginUI") == 1; }, 2},
        {"the loading screen is gone",
         [this] { return !LoadingShown() && !LogicMainScene::MainScene()->ShowingLoading(); }, 10},
        {"the shelter node is in place", [this] { return driver().Find("MapRoot_uipkg/house") != nullptr; },
         1},
    };
    for (int launchNumber = 1; launchNumber <= 2; ++launchNumber) {
        SCOPED_TRACE("launch " + std::to_string(launchNumber));
        ASSERT_TRUE(Launch());
        EXPECT_EQ(DataManager::Instance().LoadCount(), 0);  // nothing left over from the first launch
        Play(launch);
        if (HasFatalFailure()) return;
        EXPECT_EQ(views().calls, std::vector<std::string>{"LoginUI"});
        // The host bridge lives on the root object; analytics and videos come with the title screen.
        engine::GameObject* root = driver().Find("AppMain");
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->GetComponent<VelmarInterface>(), nullptr);
        EXPECT_EQ(VelmarInterface::GetInstance(), root->GetComponent<VelmarInterface>());
        EXPECT_EQ(root->GetComponent<AnalyticsMono>(), nullptr);
        EXPECT_EQ(root->GetComponent<RewardedAdManager>(), nullptr);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << Join(Errors());
    }
}

// The loading bar shows its trough alone until the load has made room for the fill's rounded
// ends; a fill too short for them is never drawn.
TEST_F(LaunchTest, TheLoadingBarShowsItsFillOnlyWhenItHasRoom) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(driver().RunUntil([this] { return LoadingShown(); }, 5));
    const std::string fill = std::string("UIRoot_uipkg/Camera/UIParent/LoadingUI/") + LoadingUI::kProgressBarFill;
    EXPECT_FALSE(driver().IsShown(fill)) << "an empty bar shows a fill";
    int shortFills = 0;
    ASSERT_TRUE(driver().RunUntil(
        [&] {
            engine::GameObject* go = driver().Find(fill);
            auto* w = go != nullptr ? go->GetComponent<engine::UIWidget>() : nullptr;
            if (w != nullptr && driver().IsShown(fill) && w->width < w->height) ++shortFills;
            return !LoadingShown();
        },
        300));
    EXPECT_EQ(shortFills, 0);
}
