/*
 * Brings the shipped game to day 2 of a prepared run and gives tests the moves they make from
 * there. StartDay writes the run to slot 1 itself, then reaches it through the title's own
 * buttons, so the tested state has been through a save. The other helpers need the HUD it leaves
 * on screen; TapRoom opens a panel, Entries reads a grid and WaitGone waits for a panel to go.
 */
#include "tests/e2e/ShelterDayFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/TapTarget.h"
#include "engine/ui/UILabel.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "tables/Language.h"
#include "ui/PopWordUI.h"
#include "world/GameData.h"

// The ASSERT macros return from this function only, so a caller must check HasFatalFailure before
// going on.
void ShelterDayFixture::StartDay(int leader, const std::function<void()>& setup, int screenWidth,
                                 int screenHeight) {
    // Seeded before launch, so that random draws made during start-up and run creation repeat too.
    engine::Random::Seed(2718u);
    Language::Type = 1;
    ASSERT_TRUE(LaunchAsShipped(screenWidth, screenHeight));
    ASSERT_TRUE(driver().RunUntilShown(std::string(kPanels) + "LoginUI/Grid/new", 400));
    ChooseNewGame(1, leader);
    GameData& run = GameData::Instance();
    run.InitANewGameData();
    run.day = 2;
    // Runs after the defaults and the day are set, so setup can override either, and before Save,
    // or its changes would miss the slot. An empty function is skipped.
    if (setup) setup();
    ASSERT_TRUE(run.Save());
    // Continued from the title as a player does: its panel closes behind the fade.
    const std::string title = std::string(kPanels) + "LoginUI/";
    ASSERT_TRUE(driver().Tap(title + "Grid/gono"));
    ASSERT_TRUE(driver().RunUntilShown(title + "info/Grid/1", 40));
    ASSERT_TRUE(driver().Tap(title + "info/Grid/1"));
    ASSERT_TRUE(driver().WaitFor("the run", [] { return GameRun::Instance().Live(); }, 120));
    ASSERT_TRUE(driver().RunUntilShown(std::string(kPanels) + "MainUI/AnchorT/Label", 120));
    ASSERT_TRUE(driver().RunUntilShown(std::string(kButtons) + "Action10", 120));
    ASSERT_TRUE(WaitGone("ChangeDayEffectUI"));
    driver().Step(4);
}

::testing::AssertionResult ShelterDayFixture::TapRoom(int roomId, const std::string& path) {
    const std::string button = std::string(kButtons) + "Action" + std::to_string(roomId);
    auto shown = driver().RunUntilShown(button, 200);
    if (!shown) return shown;
    // A room may be off screen: the player drags the view towards it.
    auto tapped = driver().Tap(button);
    // At most three drags, so four taps in all; the last failed tap is what the caller gets.
    for (int drag = 0; !tapped && drag < 3; ++drag) {
        const auto target = engine::TapTarget::Widget(driver().FindAny(button), button);
        // A button at x = -50 lies off the left edge, so the finger moves right, from 400 to 700;
        // otherwise it moves left.
        if (target.point().x < 0)
            driver().DragAt({400, 160}, {700, 160}, 12);
        else
            driver().DragAt({700, 160}, {400, 160}, 12);
        driver().RunFor(0.5);
        tapped = driver().Tap(button);
    }
    if (!tapped) return tapped;
    auto open = driver().RunUntilShown(std::string(kPanels) + path, 40);
    if (!open) return open;
    driver().RunFor(0.5);  // the open tween
    return ::testing::AssertionSuccess();
}

std::vector<std::string> ShelterDayFixture::Entries(const std::string& grid) {
    std::vector<std::string> names;
    engine::GameObject* g = driver().FindAny(grid);
    // A missing grid gives the same empty list as a grid with no entries.
    if (g == nullptr) return names;
    for (engine::Transform* child : g->transform()->children())
        if (child->gameObject()->activeSelf() && !child->gameObject()->pendingDestroy())
            names.push_back(child->gameObject()->name());
    return names;
}

::testing::AssertionResult ShelterDayFixture::WaitGone(const std::string& panel) {
    const std::string path = std::string(kPanels) + panel;
    // Passes once the lookup finds nothing, so a panel that never opened counts as gone.
    return driver().WaitFor(
        panel + " closes", [path] { return engine::GameObject::Find(path) == nullptr; }, 80);
}

bool ShelterDayFixture::Expected(const std::string& message) const {
    // rfind from position 0 matches only at the start; the same text later in a message is still
    // unexpected.
    return message.rfind("dangelvalue=", 0) == 0;
}
