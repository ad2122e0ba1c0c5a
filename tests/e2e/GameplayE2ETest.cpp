#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/CharacterRig.h"
#include "engine/testing/Scenario.h"
#include "engine/testing/ScenarioStep.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UITexture.h"
#include "flow/GameRun.h"
#include "scene/GameCamera.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/JourneySteps.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

using engine::ScenarioStep;
using J = JourneySteps;

const std::string kSheet = "UIRoot_uipkg/Camera/UIParent/HeroInfoUI/";
const std::string kPicker = "UIRoot_uipkg/Camera/UIParent/SelectEquipUI/";
constexpr const char* kSurvivorModel = "MapRoot_uipkg/heros/herobase/Hero_modelpkg";
constexpr int kRiotHelmet = 30;

GameData& Game() {
    return GameData::Instance();
}

// The actor whose model the survivor path reaches.
Hero* FirstActor(engine::TestDriver& d) {
    engine::GameObject* model = d.FindAny(kSurvivorModel);
    for (const auto& h : HeroManager::Instance().HeroList)
        if (model != nullptr && h->ModelTrans() == model->transform()) return h.get();
    return nullptr;
}

}  // namespace

// Days of the run played through the shipped screens from the title, checking the run's state at
// each step.
class GameplayE2ETest : public GameFixture {
protected:
    bool Expected(const std::string& message) const override { return message.rfind("dangelvalue=", 0) == 0; }
};

// A new game, the intro and the HUD; the day's gear: a survivor tapped in the shelter gets the
// store's riot helmet through its sheet and the picker, and the menu shows it worn.
TEST_F(GameplayE2ETest, AScriptedDay) {
    Language::Type = 1;
    ASSERT_TRUE(LaunchAsShipped());
    std::shared_ptr<HeroData> hero;
    std::string slotPath;
    const auto steps = J::Script({
        J::NewGameSteps(),
        J::IntroEntered(),
        J::HudShows(1),
        {
            J::Expect("the new run is saved in slot 1",
                      [&] {
                          slotPath = SlotPath();
                          return GameRun::Instance().Live() && Game().LoadIndex == 1 &&
                                 std::filesystem::file_size(slotPath) > 0;
                      }),
            ScenarioStep::RunUntil(
                "every survivor stands in the shelter",
                [] {
                    for (const auto& h : HeroManager::Instance().HeroList)
                        if (h->RootTrans() == nullptr) return false;
                    return !HeroManager::Instance().HeroList.empty();
                },
                80),
            ScenarioStep::Check("a survivor in view and a helmet in the store",
                                [&](engine::TestDriver& d) -> ::testing::AssertionResult {
                                    Hero* actor = FirstActor(d);
                                    if (actor == nullptr) return ::testing::AssertionFailure() << "no actor";
                                    hero = actor->herodata;
                                    if (hero->EquipID1 > 0) Game().WearOffEquip(hero->ID, 1);
                                    actor->SetHelmet(0);
                                    HeroManager::Instance().BUpdate = false;  // it stands under the finger
                                    actor->SetPosition({-180, 0, 0});
                                    if (!Game().AddEquipItem(kRiotHelmet))
                                        return ::testing::AssertionFailure() << "no riot helmet";
                                    return ::testing::AssertionSuccess();
                                }),
            ScenarioStep::Check("tap the survivor",
                                [](engine::TestDriver& d) {
                                    return d.TapObject(kSurvivorModel, GameCamera::Instance->GetCamera());
                                }),
            ScenarioStep::RunUntilShown(kSheet + "info/close", 20),
            ScenarioStep::Wait(16),
            ScenarioStep::Check(
                "the sheet names the survivor",
                [&](engine::TestDriver& d) { return d.ExpectText(kSheet + "info/name", hero->GetName()); }),
            ScenarioStep::Tap(kSheet + "info/1"),
            ScenarioStep::RunUntilShown(kPicker + "ok", 20),
            ScenarioStep::Wait(16),
            ScenarioStep::ExpectShown(kPicker + "ScrollView/Grid/" + std::to_string(kRiotHelmet)),
            ScenarioStep::Tap(kPicker + "ScrollView/Grid/" + std::to_string(kRiotHelmet)),
            ScenarioStep::Tap(kPicker + "ok"),
            J::Expect("the survivor wears the helmet, record and actor",
                      [&] {
                          Hero* actor = HeroManager::Instance().GetHeroByID(hero->ID);
                          return hero->EquipID1 == kRiotHelmet &&
                                 Game().GetWearEquipItem(kRiotHelmet, hero->ID) != nullptr &&
                                 actor != nullptr && actor->Character->Get("Helmet") != nullptr;
                      }),
            ScenarioStep::RunUntil(
                "the picker closes", [] { return engine::GameObject::Find(kPicker + "ok") == nullptr; }, 40),
            ScenarioStep::Check("the sheet's attributes count the helmet",
                                [&](engine::TestDriver& d) {
                                    return d.ExpectText(kSheet + "info/att/1",
                                                        std::to_string(hero->GetAttValue(0)));
                                }),
            ScenarioStep::Tap(kSheet + "info/close"),
            ScenarioStep::RunUntil(
                "the sheet closes", [] { return engine::GameObject::Find(kSheet + "info/close") == nullptr; },
                40),
            J::Expect("the walkers walk again", [] { return HeroManager::Instance().BUpdate; }),
            ScenarioStep::Tap(J::kHud + "AnchorB/right/Button3"),
            ScenarioStep::RunUntilShown(J::kMenu + "close", 40),
            ScenarioStep::Wait(16),
            ScenarioStep::Check(
                "the menu shows the helmet worn",
                [&](engine::TestDriver& d) -> ::testing::AssertionResult {
                    const std::string entry = J::kMenu + "info/heroGrid/" + std::to_string(hero->ID);
                    auto r = d.ExpectText(entry + "/att/1", std::to_string(hero->GetAttValue(0)));
                    if (!r) return r;
                    engine::GameObject* icon = d.FindAny(entry + "/1/icon");
                    auto* tex = icon ? icon->GetComponent<engine::UITexture>() : nullptr;
                    if (tex &&
                        tex->texture.find(Game().GetEquipItem(kRiotHelmet)->GetIcon()) != std::string::npos)
                        return ::testing::AssertionSuccess();
                    return ::testing::AssertionFailure() << "the menu's helmet slot is empty";
                }),
            ScenarioStep::Tap(J::kMenu + "close"),
        },
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}
