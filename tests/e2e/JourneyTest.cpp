/*
 * Plays whole runs of the game from launch. A test joins the shared steps with a few of its own
 * into one list and hands it to Scenario::Run, which is where the lambdas are executed, so locals
 * they capture by reference must outlive that call. The tests that continue a saved run write slot
 * 2 after the launch and before the scenario starts. State passes between steps through Settings,
 * the save file and the GameData and GameRun singletons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/testing/Scenario.h"
#include "engine/testing/ScenarioStep.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "flow/GameRun.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/JourneySteps.h"
#include "tests/e2e/ShotPixels.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

using engine::ScenarioStep;
using J = JourneySteps;

GameData& Game() {
    return GameData::Instance();
}

}  // namespace

// The whole game wired as it ships (title, intro, HUD, menu, game over, the shelter scene), played
// from launch through the driver's taps only.
class JourneyTest : public GameFixture {
protected:
    // rfind starting at 0 can match at position 0 alone, which makes this a prefix test: the same
    // text later in a message does not count.
    bool Expected(const std::string& message) const override { return message.rfind("dangelvalue=", 0) == 0; }

    bool LaunchWired(int screenWidth = engine::TestDriver::kScreenWidth,
                     int screenHeight = engine::TestDriver::kScreenHeight) {
        // Set before the launch; the shared steps compare the screens with fixed Chinese texts.
        Language::Type = 1;
        return LaunchAsShipped(screenWidth, screenHeight);
    }

    // At the title, a new run of Mara's saved on day 3 in slot 2.
    ::testing::AssertionResult SaveDayThreeInSlotTwo() {
        ::testing::AssertionResult title = driver().RunUntilShown(J::kTitle + "Grid/new", 400);
        if (!title) return title;
        // A slot is kept in two places: name, leader and day under settings keys ending in the
        // slot number, and the run itself in the slot's file. The day goes into both and has to
        // agree.
        engine::Settings::SetString("name2", "Mara");
        engine::Settings::SetInt("lader2", 1);
        engine::Settings::SetInt("day2", 3);
        Game().FileName = "GameData2.byte";
        Game().InitANewGameData();
        // A new run begins on day 1, so 3 is set after the new data is made and before it is
        // saved.
        Game().day = 3;
        if (!Game().Save()) return ::testing::AssertionFailure() << "slot 2 not saved";
        return ::testing::AssertionSuccess();
    }
};

// New game in slot 1 with leader 1, the intro, the HUD; leaving from the menu and continuing slot 1
// shows the intro again on day 1.
TEST_F(JourneyTest, NewGameIntroHudThenLeaveAndContinueSlotOne) {
    ASSERT_TRUE(LaunchWired());
    const std::string hudShot = ShotFile("e2e-hud-1280x720.png");
    // The intro and HUD groups appear twice because a slot left on day 1 goes through the same
    // intro again. FadeGone stands before the second round so that the title is tapped with the
    // fade out of the way.
    const auto steps = J::Script({
        J::NewGameSteps(),
        J::IntroEntered(),
        J::HudShows(1),
        {
            J::ScreenDrawn("the HUD", hudShot),
            J::Expect("the run is live in slot 1",
                      [] { return GameRun::Instance().Live() && Game().LoadIndex == 1; }),
            ScenarioStep::Tap(J::kHud + "AnchorB/right/Button4"),
            ScenarioStep::RunUntilShown(J::kMenu + "close", 40),
            ScenarioStep::Wait(16),
            ScenarioStep::Tap(J::kMenu + "setting/3"),
            ScenarioStep::RunUntilShown(J::kTitle + "Grid/gono", 80),
            J::Expect("the run has ended", [] { return !GameRun::Instance().Live(); }),
            J::FadeGone(),
            ScenarioStep::Tap(J::kTitle + "Grid/gono"),
            ScenarioStep::ExpectText(J::kTitle + "info/Grid/1/Label", "Ann"),
            ScenarioStep::Tap(J::kTitle + "info/Grid/1"),
        },
        J::IntroEntered(),
        J::HudShows(1),
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}

// A slot saved on day 3 continues straight to the HUD; a day that loses every survivor opens game
// over, whose tap returns to the title.
TEST_F(JourneyTest, DayThreeSlotSkipsTheIntroAndALosingDayEndsAtTheTitle) {
    ASSERT_TRUE(LaunchWired());
    ASSERT_TRUE(SaveDayThreeInSlotTwo());
    // Captured by reference below, so it must stay in scope until Scenario::Run returns.
    bool introSeen = false;
    const auto steps = J::Script({
        {
            ScenarioStep::Tap(J::kTitle + "Grid/gono"),
            ScenarioStep::Tap(J::kTitle + "info/Grid/2"),
            ScenarioStep::RunUntil(
                "the HUD, watching for the intro",
                [&] {
                    // Stays true once set, so an intro that came and went before the HUD appeared
                    // is still caught by the later check.
                    introSeen = introSeen || engine::GameObject::Find(J::kIntro + "next") != nullptr;
                    return engine::GameObject::Find(J::kHud + "AnchorT/Label") != nullptr;
                },
                120),
        },
        J::HudShows(3),
        {
            ScenarioStep::Wait(64),
            J::Expect("no intro was shown",
                      [&] { return !introSeen && engine::GameObject::Find(J::kIntro + "next") == nullptr; }),
            J::Expect("slot 2 is the live run",
                      [] { return Game().LoadIndex == 2 && Game().PlayerName == "Mara"; }),
            ScenarioStep::Check("a day that loses every survivor",
                                [](engine::TestDriver&) {
                                    // HP is cleared before NextDay, because it is the change of
                                    // day that has to find nobody left.
                                    for (const auto& hero : Game().HeroDataList) hero->HP = 0;
                                    Game().NextDay();
                                    // This step cannot fail by itself; the wait for game over that
                                    // follows judges whether the day was lost.
                                    return ::testing::AssertionSuccess();
                                }),
            ScenarioStep::RunUntilShown(J::kGameOver + "Label", 20),
            ScenarioStep::Wait(48),
            ScenarioStep::Tap(J::kGameOver + "Label"),
            ScenarioStep::RunUntilShown(J::kTitle + "Grid/new", 80),
            J::Expect("the run has ended", [] { return !GameRun::Instance().Live(); }),
            ScenarioStep::RunUntil(
                "game over closes",
                [] { return engine::GameObject::Find(J::kGameOver + "Label") == nullptr; }, 40),
        },
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}

// Continuing the same slot twice builds every room with the same wall and floor art.
TEST_F(JourneyTest, TheSameSaveLoadsTheSameRoomArt) {
    ASSERT_TRUE(LaunchWired());
    ASSERT_TRUE(SaveDayThreeInSlotTwo());
    // Room id, wall and floor art of every room built.
    auto roomArt = [] {
        // One line per room, such as "11 wall=a floor=-", where a dash stands for a missing part
        // or sprite. The lines are plain text and stay valid after the run they describe has
        // ended.
        std::vector<std::string> art;
        for (const auto& house : HouseManager::Instance().HouseList) {
            engine::GameObject* base = house ? house->BaseTrans.get() : nullptr;
            if (base == nullptr) continue;
            std::string line = std::to_string(house->GetID());
            for (const char* part : {"wall", "floor"}) {
                engine::Transform* t = base->transform()->Find(part);
                auto* sprite = t != nullptr ? t->GetComponent<engine::UISprite>() : nullptr;
                line += std::string(" ") + part + "=" + (sprite != nullptr ? sprite->spriteName : "-");
            }
            art.push_back(line);
        }
        return art;
    };
    std::vector<std::vector<std::string>> loads;
    const auto tapSlot = std::vector<ScenarioStep>{
        ScenarioStep::Tap(J::kTitle + "Grid/gono"),
        ScenarioStep::Tap(J::kTitle + "info/Grid/2"),
        ScenarioStep::RunUntilShown(J::kHud + "AnchorT/Label", 120),
    };
    // The HUD label can be up while the change of day still fades, so the rooms are read after the
    // fade's sprite is gone.
    const auto readArt = std::vector<ScenarioStep>{
        ScenarioStep::RunUntil(
            "the change of day fades",
            [] { return engine::GameObject::Find("UIRoot_uipkg/Camera/UIParent/ChangeDayEffectUI/Sprite") == nullptr; },
            400),
        ScenarioStep::Wait(16),
        ScenarioStep::Check("the rooms' art",
                            [&](engine::TestDriver&) {
                                loads.push_back(roomArt());
                                return ::testing::AssertionSuccess();
                            }),
    };
    const auto leave = std::vector<ScenarioStep>{
        ScenarioStep::Tap(J::kHud + "AnchorB/right/Button4"),
        ScenarioStep::RunUntilShown(J::kMenu + "close", 40),
        ScenarioStep::Wait(16),
        ScenarioStep::Tap(J::kMenu + "setting/3"),
        ScenarioStep::RunUntilShown(J::kTitle + "Grid/gono", 80),
        J::FadeGone(),
    };
    // tapSlot and readArt run twice around one leave, so both loads start from the title and go
    // through the same steps.
    EXPECT_TRUE(engine::Scenario::Run(driver(), J::Script({tapSlot, J::HudShows(3), readArt, leave, tapSlot, J::HudShows(3), readArt})));
    // A scenario that stopped early leaves fewer readings, and the lines below index both.
    ASSERT_EQ(loads.size(), 2u);
    // Two empty lists would also compare equal, so a minimum of rooms is required first.
    EXPECT_GE(loads[0].size(), 3u) << "the new shelter's rooms";
    EXPECT_EQ(loads[0], loads[1]);
}

// On a 4:3 screen the new game reaches a HUD that is drawn.
TEST_F(JourneyTest, ANewGameAtFourByThreeDrawsTheHud) {
    // The same steps as at the default size must find and tap their targets here, and the picture
    // has its own name so that it does not replace the other test's.
    ASSERT_TRUE(LaunchWired(1024, 768));
    const std::string hudShot = ShotFile("e2e-hud-1024x768.png");
    const auto steps = J::Script({
        J::NewGameSteps(),
        J::IntroEntered(),
        J::HudShows(1),
        {J::ScreenDrawn("the HUD", hudShot)},
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}
