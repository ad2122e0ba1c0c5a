#include "tests/e2e/GameFixture.h"

#include <filesystem>

#include "core/FilePath.h"
#include "core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/ui/UILabel.h"
#include "flow/GameModule.h"
#include "flow/GameplayScreens.h"
#include "flow/LogicMainScene.h"
#include "flow/ShelterSceneManagers.h"
#include "flow/StepScreensUI.h"
#include "platform/RewardedAdManager.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "scene/ShelterSceneViews.h"
#include "tables/DataManager.h"
#include "tables/Language.h"
#include "tests/platform/ScriptedAdSdk.h"
#include "ui/LoadingUI.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"
#include "world/WorldScreens.h"

void GameFixture::SetUp() {
    data_ = std::make_unique<engine::TempFolder>(true);
    log_ = std::make_unique<engine::LogCapture>();
}

void GameFixture::TearDown() {
    // Checked before anything is released, since Errors reads log_. The joined text repeats the
    // unexpected lines one per row in the failure message.
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << Join(Errors());
    world_.reset();
    views_.reset();
    driver_.reset();
    log_.reset();
    data_.reset();
}

bool GameFixture::Launch(int screenWidth, int screenHeight) {
    // The old objects go before the new driver is built. Assigning make_unique straight over
    // driver_ would construct the second driver while the first was still alive.
    world_.reset();
    views_.reset();
    driver_.reset();
    driver_ = std::make_unique<engine::TestDriver>(screenWidth, screenHeight);
    GameModule::Register();
    // Videos are ready and rewarded only when a test says so.
    auto sdk = std::make_unique<platform_test::ScriptedAdSdk>();
    // The raw pointer is taken before the move empties `sdk`. The manager owns the SDK from then
    // on, and ads_ merely observes it.
    ads_ = sdk.get();
    RewardedAdManager::SetSdk(std::move(sdk));
    views_ = std::make_unique<RecordingViews>();
    world_ = std::make_unique<WorldStandIns>();
    // One object fills both slots, and it is installed before Boot so that calls made while the
    // first scene loads already reach it.
    Seam<WorldScreens>::Set(world_.get());
    Seam<ShelterViews>::Set(world_.get());
    const bool loaded = driver_->Boot(GameModule::kFirstScene);
    EXPECT_TRUE(loaded) << "the first scene did not load";
    return loaded;
}

bool GameFixture::LaunchAsShipped(int screenWidth, int screenHeight) {
    if (!Launch(screenWidth, screenHeight)) return false;
    Seam<StepScreens>::Set(&StepScreensUI::Instance());
    Seam<WorldScreens>::Set(&GameplayScreens::Instance());
    UseTheShelterScene();
    return true;
}

::testing::AssertionResult GameFixture::WaitForActors() {
    const HeroManager& roster = HeroManager::Instance();
    return driver().WaitFor(
        "every survivor's actor",
        [&] {
            for (const auto& h : roster.HeroList)
                if (h->RootTrans() == nullptr) return false;
            // An empty roster counts as not ready; otherwise the loop would pass with nothing
            // checked before any survivor exists.
            return !roster.HeroList.empty();
        },
        80);
}

void GameFixture::UseTheShelterScene() {
    Seam<ShelterScene>::Set(&ShelterSceneManagers::Instance());
    Seam<ShelterViews>::Set(&ShelterSceneViews::Instance());
}

bool GameFixture::LaunchToTitle(int screenWidth, int screenHeight) {
    if (!Launch(screenWidth, screenHeight)) return false;
    const bool atTitle = driver_->RunUntil(
        [this] {
            LogicMainScene* main = LogicMainScene::MainScene();
            // The title is recognised by the request recorded in views_, not by a widget on
            // screen. The count must be exactly one, so a second request for it before the other
            // conditions hold would make the wait time out.
            return DataManager::Instance().LoadCount() == 4 && main != nullptr && !main->ShowingLoading() &&
                   !LoadingUI::Instance().mono && views_->Count("LoginUI") == 1;
        },
        400);
    EXPECT_TRUE(atTitle) << "the title was not reached (tables decoded: "
                         << DataManager::Instance().LoadCount() << ")";
    return atTitle;
}

bool GameFixture::Toasted(int32_t textId) const {
    return ToastCount(textId) > 0;
}

int GameFixture::ToastCount(int32_t textId) const {
    // Uses driver_ directly because driver() is not const, and gives zero when nothing has been
    // launched.
    engine::GameObject* toasts = driver_ ? driver_->FindAny("UIRoot_uipkg/Camera/UITips/PopWordUI") : nullptr;
    if (toasts == nullptr) return 0;
    int n = 0;
    for (engine::Transform* child : toasts->transform()->children()) {
        auto* label = child->GetComponent<engine::UILabel>();
        // Inactive children are skipped, so a toast that has been hidden no longer counts. The
        // text is compared in the current language, and two active toasts with the same text count
        // as 2.
        if (child->gameObject()->activeSelf() && label && label->text == Language::GetLanguage(textId)) ++n;
    }
    return n;
}

std::vector<std::string> GameFixture::Errors(const engine::LogCapture& log) const {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
        if ((line.level == engine::LogLevel::Error || line.level == engine::LogLevel::Exception) &&
            !Expected(line.message))
            out.push_back(line.message);
    return out;
}

std::string GameFixture::Join(const std::vector<std::string>& lines) {
    std::string s;
    // Each entry brings its own line break, so "a" and "b" start on fresh rows and an empty list
    // gives an empty string.
    for (const auto& l : lines) s += "\n  " + l;
    return s;
}

void GameFixture::ChooseNewGame(int slot, int leader) {
    GameData& run = GameData::Instance();
    run.LoadIndex = slot;
    // Must be set before SlotPath is called below, which builds the path from it. For slot 1 and
    // leader 2 the file is "GameData1.byte", the name "E2E2", and the settings written are "name1"
    // and "lader1".
    run.FileName = "GameData" + std::to_string(slot) + ".byte";
    run.PlayerName = engine::Settings::GetString("name" + std::to_string(slot));
    // A slot without a file is fine: remove then just returns false.
    std::filesystem::remove(SlotPath());
    const std::string name = "E2E" + std::to_string(leader);
    run.PlayerName = name;
    run.LaderIndex = leader;
    engine::Settings::SetString("name" + std::to_string(slot), name);
    engine::Settings::SetInt("lader" + std::to_string(slot), leader);
}

std::string GameFixture::SlotPath() {
    return FilePath::GetDataFilePath(GameData::Instance().FileName);
}

void GameFixture::PostGuard() {
    auto defence = GameData::Instance().GetDefenceHouseData();
    ASSERT_NE(defence, nullptr);
    // A local list, so its front is still the same survivor after the state change below.
    auto idle = GameData::Instance().GetNullTaskHeroList();
    ASSERT_FALSE(idle.empty());
    idle.front()->SetState(HState_Defence, defence->ID);
    defence->HeroIDList.push_back(idle.front()->ID);
}

// Overload picked on a non-const fixture, while const callers get the one built on ToastCount. It
// stops at the first match and needs a launched driver.
bool GameFixture::Toasted(int textId) {
    engine::GameObject* toasts = driver().FindAny("UIRoot_uipkg/Camera/UITips/PopWordUI");
    if (toasts == nullptr) return false;
    for (engine::Transform* child : toasts->transform()->children()) {
        auto* label = child->GetComponent<engine::UILabel>();
        if (child->gameObject()->activeSelf() && label && label->text == Language::GetLanguage(textId))
            return true;
    }
    return false;
}
