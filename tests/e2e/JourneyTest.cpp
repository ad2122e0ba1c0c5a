#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Settings.h"
#include "engine/testing/Scenario.h"
#include "engine/testing/ScenarioStep.h"
#include "engine/ui/UITexture.h"
#include "flow/GameRun.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

using engine::ScenarioStep;

const std::string kTitle = "UIRoot_uipkg/Camera/UIParent/LoginUI/";
const std::string kLeaders = "UIRoot_uipkg/Camera/UIParent/ChoiceLeaderUI/";
const std::string kIntro = "UIRoot_uipkg/Camera/UIParent/StartGameUI/";
const std::string kHud = "UIRoot_uipkg/Camera/UIParent/MainUI/";
const std::string kMenu = "UIRoot_uipkg/Camera/UIParent/MenuUI/";
const std::string kGameOver = "UIRoot_uipkg/Camera/UIParent/GameOverUI/";

GameData& Game() {
    return GameData::Instance();
}

ScenarioStep Expect(std::string what, std::function<bool()> holds) {
    return ScenarioStep::Check(what, [what, holds](engine::TestDriver&) -> ::testing::AssertionResult {
        if (holds()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << what << " does not hold";
    });
}

// The HUD's day and stores as the run has them.
std::vector<ScenarioStep> HudShows(int day) {
    return {
        ScenarioStep::RunUntilShown(kHud + "AnchorT/Label", 80),
        ScenarioStep::Wait(2),
        ScenarioStep::ExpectText(kHud + "AnchorT/Label", "天数:" + std::to_string(day)),
        ScenarioStep::Check(
            "the stores and power",
            [](engine::TestDriver& d) -> ::testing::AssertionResult {
                const GameData& run = Game();
                auto r = d.ExpectText(kHud + "AnchorT/left/food/Label", std::to_string(run.food));
                if (!r) return r;
                r = d.ExpectText(kHud + "AnchorT/left/metal/Label", std::to_string(run.metal));
                if (!r) return r;
                return d.ExpectText(
                    kHud + "AnchorT/left/power/Label",
                    std::to_string(run.GetPowerUse()) + "/" + std::to_string(run.GetPowerMax()));
            }),
    };
}

// The intro on day one, entered once its fade has gone, then closed.
std::vector<ScenarioStep> IntroEntered() {
    return {
        ScenarioStep::RunUntilShown(kIntro + "next", 80),
        Expect("the run is on day 1", [] { return Game().GetDay() == 1; }),
        ScenarioStep::Wait(48),
        ScenarioStep::Tap(kIntro + "next"),
        ScenarioStep::RunUntil(
            "the intro closes", [] { return engine::GameObject::Find(kIntro + "next") == nullptr; }, 60),
    };
}

// Launch to the title, then a new game in slot 1 named Ann with leader 1.
std::vector<ScenarioStep> NewGameSteps() {
    return {
        ScenarioStep::RunUntilShown(kTitle + "Grid/new", 400),
        ScenarioStep::ExpectSound("bg_login_soundpkg"),
        Expect("the title picture is login1",
               [] {
                   auto* title = engine::GameObject::Find(kTitle + "title");
                   auto* tex = title ? title->GetComponent<engine::UITexture>() : nullptr;
                   return tex && tex->texture.find("login1_texpkg") != std::string::npos;
               }),
        ScenarioStep::ExpectText(kTitle + "Grid/new/Label", "新游戏"),
        ScenarioStep::ExpectText(kTitle + "Grid/gono/Label", "继续游戏"),
        ScenarioStep::ExpectText(kTitle + "title/Label", "末日之下，守住最后的家"),
        ScenarioStep::Tap(kTitle + "Grid/new"),
        ScenarioStep::Tap(kTitle + "info/Grid/1"),
        ScenarioStep::Type(kTitle + "newName/Input", "Ann"),
        ScenarioStep::Tap(kTitle + "newName/ok"),
        ScenarioStep::RunUntilShown(kLeaders + "info/2/box", 40),
        ScenarioStep::Tap(kLeaders + "info/2/box"),
        ScenarioStep::Tap(kLeaders + "choice/ok"),
        Expect("leader 1 is stored for slot 1", [] { return engine::Settings::GetInt("lader1") == 1; }),
    };
}

// What is on screen, saved to the file and not blank.
ScenarioStep ScreenDrawn(std::string what, std::string path) {
    return ScenarioStep::Check(what + " is drawn",
                               [path](engine::TestDriver& d) -> ::testing::AssertionResult {
                                   auto saved = d.Screenshot(path);
                                   if (!saved) return saved;
                                   return ShotPixels::Load(path).Filled();
                               });
}

// The fade between the title and the run has cleared.
ScenarioStep FadeGone() {
    return ScenarioStep::RunUntil(
        "the fade clears",
        [] { return engine::GameObject::Find("UIRoot_uipkg/Camera/UIParent/ChangeDayEffectUI") == nullptr; },
        80);
}

std::vector<ScenarioStep> Script(std::vector<std::vector<ScenarioStep>> parts) {
    std::vector<ScenarioStep> all;
    for (auto& part : parts)
        for (auto& step : part) all.push_back(std::move(step));
    return all;
}

}  // namespace

// The whole game wired as it ships (title, intro, HUD, menu, game over, the shelter scene), played
// from launch through the driver's taps only.
class JourneyTest : public GameFixture {
protected:
    bool Expected(const std::string& message) const override { return message.rfind("dangelvalue=", 0) == 0; }

    bool LaunchWired(int screenWidth = engine::TestDriver::kScreenWidth,
                     int screenHeight = engine::TestDriver::kScreenHeight) {
        Language::Type = 1;
        return LaunchAsShipped(screenWidth, screenHeight);
    }
};

// New game in slot 1 with leader 1, the intro, the HUD; leaving from the menu and continuing slot 1
// shows the intro again on day 1.
TEST_F(JourneyTest, NewGameIntroHudThenLeaveAndContinueSlotOne) {
    ASSERT_TRUE(LaunchWired());
    const std::string hudShot = "/tmp/e2e-hud-1280x720.png";
    const auto steps = Script({
        NewGameSteps(),
        IntroEntered(),
        HudShows(1),
        {
            ScreenDrawn("the HUD", hudShot),
            Expect("the run is live in slot 1",
                   [] { return GameRun::Instance().Live() && Game().LoadIndex == 1; }),
            ScenarioStep::Tap(kHud + "AnchorB/right/Button4"),
            ScenarioStep::RunUntilShown(kMenu + "close", 40),
            ScenarioStep::Wait(16),
            ScenarioStep::Tap(kMenu + "setting/3"),
            ScenarioStep::RunUntilShown(kTitle + "Grid/gono", 80),
            Expect("the run has ended", [] { return !GameRun::Instance().Live(); }),
            FadeGone(),
            ScenarioStep::Tap(kTitle + "Grid/gono"),
            ScenarioStep::ExpectText(kTitle + "info/Grid/1/Label", "Ann"),
            ScenarioStep::Tap(kTitle + "info/Grid/1"),
        },
        IntroEntered(),
        HudShows(1),
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}

// A slot saved on day 3 continues straight to the HUD; a day that loses every survivor opens game
// over, whose tap returns to the title.
TEST_F(JourneyTest, DayThreeSlotSkipsTheIntroAndALosingDayEndsAtTheTitle) {
    ASSERT_TRUE(LaunchWired());
    ASSERT_TRUE(driver().RunUntilShown(kTitle + "Grid/new", 400));
    engine::Settings::SetString("name2", "Mara");
    engine::Settings::SetInt("lader2", 1);
    engine::Settings::SetInt("day2", 3);
    Game().FileName = "GameData2.byte";
    Game().InitANewGameData();
    Game().day = 3;
    ASSERT_TRUE(Game().Save());
    bool introSeen = false;
    const auto steps = Script({
        {
            ScenarioStep::Tap(kTitle + "Grid/gono"),
            ScenarioStep::Tap(kTitle + "info/Grid/2"),
            ScenarioStep::RunUntil(
                "the HUD, watching for the intro",
                [&] {
                    introSeen = introSeen || engine::GameObject::Find(kIntro + "next") != nullptr;
                    return engine::GameObject::Find(kHud + "AnchorT/Label") != nullptr;
                },
                120),
        },
        HudShows(3),
        {
            ScenarioStep::Wait(64),
            Expect("no intro was shown",
                   [&] { return !introSeen && engine::GameObject::Find(kIntro + "next") == nullptr; }),
            Expect("slot 2 is the live run",
                   [] { return Game().LoadIndex == 2 && Game().PlayerName == "Mara"; }),
            ScenarioStep::Check("a day that loses every survivor",
                                [](engine::TestDriver&) {
                                    for (const auto& hero : Game().HeroDataList) hero->HP = 0;
                                    Game().NextDay();
                                    return ::testing::AssertionSuccess();
                                }),
            ScenarioStep::RunUntilShown(kGameOver + "Label", 20),
            ScenarioStep::Wait(48),
            ScenarioStep::Tap(kGameOver + "Label"),
            ScenarioStep::RunUntilShown(kTitle + "Grid/new", 80),
            Expect("the run has ended", [] { return !GameRun::Instance().Live(); }),
            ScenarioStep::RunUntil(
                "game over closes", [] { return engine::GameObject::Find(kGameOver + "Label") == nullptr; },
                40),
        },
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}

// On a 4:3 screen the new game reaches a HUD that is drawn.
TEST_F(JourneyTest, ANewGameAtFourByThreeDrawsTheHud) {
    ASSERT_TRUE(LaunchWired(1024, 768));
    const std::string hudShot = "/tmp/e2e-hud-1024x768.png";
    const auto steps = Script({
        NewGameSteps(),
        IntroEntered(),
        HudShows(1),
        {ScreenDrawn("the HUD", hudShot)},
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}
