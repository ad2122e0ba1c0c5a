/*
 * Drives the shipped game through the expedition screens and prepares the run data those screens
 * read. SetUp launches the game to its title, StartRun plays the menus through to the HUD, and the
 * other helpers then either change the game's singletons directly or work one screen through the
 * driver. The data helpers need the run that StartRun begins. A failed ASSERT_ returns from the
 * helper it stands in, not from the calling test, which goes on unless it checks for a fatal
 * failure.
 */
#include "tests/e2e/ExpeditionFixture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "scene/HeroManager.h"
#include "screens/ChoiceTaskUI.h"
#include "screens/SetTeamUI.h"
#include "tables/Language.h"
#include "ui/PopWordUI.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/WorldTypes.h"

namespace {

constexpr const char* kTitleNew = "UIRoot_uipkg/Camera/UIParent/LoginUI/Grid/new";
constexpr const char* kHudDay = "UIRoot_uipkg/Camera/UIParent/MainUI/AnchorT/Label";
constexpr const char* kIntroNext = "UIRoot_uipkg/Camera/UIParent/StartGameUI/next";

}  // namespace

void ExpeditionFixture::SetUp() {
    GameFixture::SetUp();
    // Seeded ahead of the launch so that random draws made while the game boots are covered too.
    engine::Random::Seed(4242u);
    ASSERT_TRUE(LaunchAsShipped());
    ASSERT_TRUE(driver().RunUntilShown(kTitleNew, 400));
}

void ExpeditionFixture::StartRun(int language) {
    engine::Settings::SetInt(Language::LanguageTag, language);
    // SetUp has already booted the game by now, so the live value is set along with the stored
    // setting.
    Language::Type = language;
    // A new game in slot 1 named Team with leader 1, as a player starts one on the title.
    const std::string title = "UIRoot_uipkg/Camera/UIParent/LoginUI/";
    const std::string leaders = "UIRoot_uipkg/Camera/UIParent/ChoiceLeaderUI/";
    ASSERT_TRUE(driver().Tap(title + "Grid/new"));
    ASSERT_TRUE(driver().Tap(title + "info/Grid/1"));
    ASSERT_TRUE(driver().Type(title + "newName/Input", "Team"));
    ASSERT_TRUE(driver().Tap(title + "newName/ok"));
    ASSERT_TRUE(driver().RunUntilShown(leaders + "info/2/box", 40));
    ASSERT_TRUE(driver().Tap(leaders + "info/2/box"));
    ASSERT_TRUE(driver().Tap(leaders + "choice/ok"));
    ASSERT_TRUE(driver().WaitFor(
        "the run starts", [] { return GameRun::Instance().Live(); }, 80));
    // Day 1 opens with the intro over the HUD.
    ASSERT_TRUE(driver().RunUntilShown(kIntroNext, 80));
    driver().Step(48);
    ASSERT_TRUE(driver().Tap(kIntroNext));
    ASSERT_TRUE(driver().WaitFor(
        "the intro closes", [] { return engine::GameObject::Find(kIntroNext) == nullptr; }, 60));
    ASSERT_TRUE(driver().RunUntilShown(kHudDay, 80));
    driver().Step(4);
}

std::shared_ptr<MapSceneData> ExpeditionFixture::Point(bool scouted, int people, int metal, int food,
                                                       int items) {
    MapDataManager& maps = MapDataManager::Instance();
    auto safe = maps.GetSafeHouseData();
    std::shared_ptr<MapSceneData> point;
    for (int map : maps.MapOpenIDList) {
        // The first point outside the shelter wins, and the check on `point` keeps later maps from
        // replacing it. The pointer is shared with the list, so the writes below change the run's
        // own entry, and a second call that finds the same point overwrites the first call's
        // state.
        for (const auto& s : maps.GetSceneDataListByMapId(map))
            if (!s->BSafeHouse && !point) point = s;
    }
    EXPECT_NE(point, nullptr) << "an open map has a point besides the shelter";
    if (!point) return nullptr;
    point->BSee = scouted;
    point->people_num = people;
    point->metal_num = metal;
    point->food_num = food;
    point->item_num = items;
    return point;
}

void ExpeditionFixture::IdleSurvivors(int count) {
    GameData& run = GameData::Instance();
    // A posting is held twice, in the room's hero list and in the hero's state, so both are
    // cleared here.
    for (const auto& house : run.HouseDataList) {
        if (house) house->HeroIDList.clear();
    }
    for (const auto& hero : run.HeroDataList) {
        hero->SetState(HState_null, 0);
        hero->AP = 0;
        hero->EquipID2 = 0;
        hero->EquipID1 = 0;
        hero->Att = {0, 0, 0, 0};
    }
    // Trims from the back, so the earliest entries stay: with 5 survivors and a count of 3 the
    // last two go. The ID is read first because the actor is removed by ID before its data is
    // popped. The count must not be negative, as back() needs a non-empty list.
    while (run.GetHeroTotleNum() > count) {
        const int id = run.HeroDataList.back()->ID;
        HeroManager::Instance().RemoveHero(id);
        run.HeroDataList.pop_back();
    }
    while (run.GetHeroTotleNum() < count) AddSurvivor(0);
}

std::shared_ptr<HeroData> ExpeditionFixture::AddSurvivor(int attack, int weapon) {
    GameData& run = GameData::Instance();
    const int id = run.AddAHero();
    auto hero = run.GetHeroDataByID(id);
    EXPECT_NE(hero, nullptr);
    if (!hero) return nullptr;
    // The attack is stored doubled in the first attribute: 3 gives {6, 0, 0, 0}.
    hero->Att = {attack * 2, 0, 0, 0};
    hero->Level = 1;
    if (weapon > 0) {
        // The item joins the run's equipment list first, then is put on by its ID.
        run.EquipItemList.push_back(std::make_shared<EquipItem>(weapon));
        run.WearEquip(id, weapon);
    }
    HeroManager::Instance().AddAHero(id);
    // A timeout is recorded as a failure, yet the survivor is still returned, without a usable
    // actor.
    EXPECT_TRUE(driver().WaitFor(
        "the survivor's actor", [id] { return HeroManager::Instance().GetHeroByID(id) != nullptr; }, 20));
    return hero;
}

void ExpeditionFixture::PostGuard(const std::shared_ptr<HeroData>& hero) {
    auto defence = GameData::Instance().GetDefenceHouseData();
    ASSERT_NE(defence, nullptr);
    // Writes both halves of the posting, the same two that IdleSurvivors clears.
    hero->SetState(HState_Defence, defence->ID);
    defence->HeroIDList.push_back(hero->ID);
}

void ExpeditionFixture::OpenTaskChoice(int point) {
    ChoiceTaskUI::Instance().Open(point);
    ASSERT_TRUE(driver().RunUntilShown(std::string(kChoice) + "info/1", 20));
}

::testing::AssertionResult ExpeditionFixture::TeamShown() {
    // The button can be visible while the panel is still moving, so a further 0.5 is run before
    // success is reported. A failed wait is passed back with its own message.
    auto shown = driver().RunUntilShown(std::string(kTeam) + "info/team/ButtonGo", 20);
    if (!shown) return shown;
    driver().RunFor(0.5);
    return ::testing::AssertionSuccess();
}

std::string ExpeditionFixture::SpriteAt(const std::string& path) {
    engine::GameObject* go = driver().FindAny(path);
    auto* sprite = go != nullptr ? go->GetComponent<engine::UISprite>() : nullptr;
    // A missing object and an object without a sprite both give "(none)", while a sprite with no
    // name set gives an empty string.
    return sprite != nullptr ? sprite->spriteName : std::string("(none)");
}

bool ExpeditionFixture::Gone(const std::string& panel) {
    // Also true for a panel that was never opened, so wait for it to show before relying on this.
    return !driver().IsShown(panel);
}

bool ExpeditionFixture::Expected(const std::string& message) const {
    for (const auto& line : allowed_)
        if (message == line) return true;
    // rfind from position 0 is a prefix test: "dangelvalue=7" is accepted, "x dangelvalue=7" is
    // not. Lines in allowed_ must match whole.
    return message.rfind("dangelvalue=", 0) == 0;
}
