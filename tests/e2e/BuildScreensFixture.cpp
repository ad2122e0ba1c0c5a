/*
 * Brings a new game to the point where a room can be tapped, and offers helpers for opening the
 * building screens and counting toasts. StartRun launches to the title, puts the real scene and
 * views in place, starts the game and runs until the HUD and the room's button are shown.
 * OpenChoice must succeed before OpenBuilders, which taps a button on the choice. Both hand back
 * the first failed step, so the caller's assertion reports it.
 */
#include "tests/e2e/BuildScreensFixture.h"

#include "core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "flow/ShelterScene.h"
#include "flow/ShelterSceneManagers.h"
#include "scene/HouseManager.h"
#include "scene/ShelterSceneViews.h"
#include "tables/Language.h"
#include "ui/PopWordUI.h"
#include "world/ShelterViews.h"

namespace {

constexpr const char* kToasts = "UIRoot_uipkg/Camera/UITips/PopWordUI";

}  // namespace

void BuildScreensFixture::SetUp() {
    GameFixture::SetUp();
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::Seed(4242u);
}

void BuildScreensFixture::StartRun(int screenWidth, int screenHeight) {
    Language::Type = 1;
    ASSERT_TRUE(LaunchToTitle(screenWidth, screenHeight));
    // The real shelter and its views in place of the recorders.
    Seam<ShelterScene>::Set(&ShelterSceneManagers::Instance());
    Seam<ShelterViews>::Set(&ShelterSceneViews::Instance());
    main_ = LogicMainScene::MainScene();
    ASSERT_NE(main_, nullptr);
    ChooseNewGame(1, 1);
    PopWordUI::Instance().Open();
    // The scene and view seams are set before this call, so the game starts on the real shelter.
    main_->StartGame(1);
    ASSERT_TRUE(GameRun::Instance().Live());
    ASSERT_TRUE(driver().RunUntilShown(std::string(kHud) + "AnchorT/Label", 80));
    ASSERT_TRUE(driver().RunUntilShown(RoomButton(kRoom), 200));
    // The camera settles on the shelter; a drag brings the first floor's rooms into view.
    driver().RunFor(6);
    // Drags 550 to the left at a constant height, so the view moves sideways only.
    driver().DragAt({900, 330}, {350, 330}, 12);
    driver().RunFor(2);
    driver().Screenshot("/tmp/build-start.png");
}

::testing::AssertionResult BuildScreensFixture::OpenChoice(int room) {
    auto tapped = driver().Tap(RoomButton(room));
    if (!tapped) return tapped;
    auto shown = driver().RunUntilShown(Choice("info/buildButton"), 20);
    if (!shown) return shown;
    driver().RunFor(0.5);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BuildScreensFixture::OpenBuilders() {
    auto tapped = driver().Tap(Choice("info/buildButton"));
    if (!tapped) return tapped;
    auto shown = driver().RunUntilShown(Builders("info/team/ButtonGo"), 20);
    if (!shown) return shown;
    driver().RunFor(0.5);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BuildScreensFixture::WaitClosed(const std::string& panelPath) {
    // Panel constants such as kBuilders end in a slash, which is dropped so that the path names
    // the panel object itself.
    std::string panel = panelPath;
    if (!panel.empty() && panel.back() == '/') panel.pop_back();
    return driver().WaitFor(
        panel + " to close", [this, panel] { return driver().FindAny(panel) == nullptr; }, 60);
}

int BuildScreensFixture::ToastCount(int32_t textId) {
    engine::GameObject* toasts = driver().FindAny(kToasts);
    // No toast parent yet counts as no toasts.
    if (toasts == nullptr) return 0;
    int n = 0;
    for (engine::Transform* child : toasts->transform()->children()) {
        auto* label = child->GetComponent<engine::UILabel>();
        // Inactive children are skipped, and the text is matched in the current language.
        if (child->gameObject()->activeSelf() && label && label->text == Language::GetLanguage(textId)) ++n;
    }
    return n;
}

bool BuildScreensFixture::Toasted(int32_t textId) {
    return ToastCount(textId) > 0;
}

bool BuildScreensFixture::Expected(const std::string& message) const {
    // Searching back from position 0 can match only at the start, so this is a prefix test.
    return message.rfind("dangelvalue=", 0) == 0;
}
