/*
 * Plays the battle from Open to the return callback on the launched game and checks its rules at
 * each stage. A test fills the roster in GameData, opens the playback through the BattleUI
 * singleton, then steps the driver and reads the singleton's lists and state. LineUp and
 * DrawFallLine are tested directly, without a panel. Where an exact draw matters, a ScriptedRandom
 * must be alive with its values queued before Open, since the zombies are placed while the
 * playback opens. The roster, the item list and BattleUI are shared, so the fixture empties the
 * two lists before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "scene/UnitTypes.h"
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/NoiseEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/TweenAlpha.h"
#include "scene/BattleHero.h"
#include "scene/EnemyController.h"
#include "screens/BattleUI.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

// Root of the panel's paths; a child is addressed by adding a slash and its path below the panel.
constexpr const char* kPanel = "UIRoot_uipkg/Camera/UIParent/BattleUI";
constexpr int kKnife = 2;     // a one-handed melee weapon of the item table
constexpr int kFlareGun = 9;  // a one-handed firearm

// The battle playback on the shipped game: survivors made in the run, the playback opened as the
// mission rules open it, stepped at 1/32 s.
class BattleTest : public GameFixture {
protected:
    // The seed comes before the launch, so draws that no script supplies repeat from run to run.
    // The lists are emptied after the launch, which leaves just the two weapons and the survivors
    // a test adds.
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::Seed(20261229u);
        ASSERT_TRUE(LaunchToTitle());
        GameData::Instance().HeroDataList.clear();
        GameData::Instance().EquipItemList.clear();
        GameData::Instance().EquipItemList.push_back(std::make_shared<EquipItem>(kKnife));
        GameData::Instance().EquipItemList.push_back(std::make_shared<EquipItem>(kFlareGun));
    }
    // Both lines come from asking for id 77, which the line-up test does on purpose. This answer
    // replaces the fixture's own and does not add to it.
    bool Expected(const std::string& message) const override {
        return message == "BattleUI: no survivor with id 77" ||
               message == "GetHeroDataByID not find herodata id=77";
    }

    // The weapon counts only when armed is true; otherwise EquipID2 keeps what the HeroData
    // constructor gave it. Ids are not checked for duplicates.
    static int AddHero(int id, bool armed, int weapon = kKnife) {
        auto hero = std::make_shared<HeroData>(id, 1);
        if (armed) hero->EquipID2 = weapon;
        GameData::Instance().HeroDataList.push_back(hero);
        return id;
    }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<HeroData>>& line) {
        std::vector<int> ids;
        for (const auto& h : line) ids.push_back(h->ID);
        return ids;
    }
    // A reference to the singleton, so what one battle leaves in it is still there when the same
    // test opens another.
    BattleUI& ui() { return BattleUI::Instance(); }
    // Opens the playback and steps until its panel stands.
    void Open(const std::vector<int>& ids, float difficulty, int mapid, bool win) {
        // The callback counts returns in this fixture, which therefore has to outlive the
        // playback. A failed ASSERT here leaves only this helper, and the calling test goes on to
        // its own checks.
        ui().Open(ids, difficulty, mapid, win, [this] { ++backs; }, 0);
        ASSERT_TRUE(driver().RunUntil([] { return BattleUI::Instance().mono.get() != nullptr; }, 10));
    }
    std::string Next() const { return std::string(kPanel) + "/AnchorB/Next"; }

    // Calls of the return callback. Tests read it again after extra time has run, so that a second
    // return would show as 2.
    int backs = 0;
};

// Armed survivors get their places first, in the order of the ids, and each unarmed one is then
// put at the front while there is room. With ids 1 to 5 and 4 and 5 unarmed, 4 goes before 1 and 5
// before 4, giving 5, 4, 1, 2, 3. Eight armed leave one place of nine: 9 gets it, and 10 and 11
// stay out although 10 is listed before 4.
TEST_F(BattleTest, TheLineHoldsNineTheUnarmedInFrontLastFirstAndSkipsUnknownIds) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> team;
        std::vector<int> ids;
        std::vector<int> line;
    };
    std::vector<std::pair<int, bool>> twelve;
    for (int i = 1; i <= 12; ++i) twelve.push_back({i, true});
    const Case cases[] = {
        {"12 armed", twelve, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {12, 11, 10, 9, 8, 7, 6, 5, 4}},
        {"3 armed + 2 unarmed", {{1, true}, {2, true}, {3, true}, {4, false}, {5, false}}, {1, 2, 3, 4, 5}, {5, 4, 1, 2, 3}},
        {"3", {{1, true}, {2, true}, {3, true}}, {1, 2, 3}, {1, 2, 3}},
        {"8 armed + 3 unarmed", {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}, {8, true},
                                 {9, false}, {10, false}, {11, false}},
         {9, 1, 2, 3, 10, 4, 5, 6, 7, 8, 11}, {9, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"an unknown id", {{1, false}, {2, true}}, {1, 77, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        // The cases reuse the same ids with other weapons, so the roster has to start empty each
        // time.
        GameData::Instance().HeroDataList.clear();
        for (auto [id, armed] : c.team) AddHero(id, armed);
        EXPECT_EQ(Ids(BattleUI::LineUp(c.ids)), c.line) << c.what;
    }
}

// The first draw, from 460 to 580, is made at every difficulty tested. Below 1 a second draw from
// 500 to 580 replaces it, above 1 one from 415 to 470, and at exactly 1 the first stands. At
// difficulty 2 the draws 579 and 415 give 415, so a script must queue the first value even though
// it is discarded.
TEST_F(BattleTest, ZombiesFallOnALineSetByTheDifficulty) {
    struct Case {
        float difficulty;
        std::vector<double> draws;
        float line;
        std::vector<std::pair<double, double>> ranges;
    };
    const Case cases[] = {
        {1, {460}, 460, {{460, 580}}},
        {1, {579}, 579, {{460, 580}}},
        {0.5f, {460, 500}, 500, {{460, 580}, {500, 580}}},
        {0.5f, {579, 579}, 579, {{460, 580}, {500, 580}}},
        {2, {579, 415}, 415, {{460, 580}, {415, 470}}},
        {3, {460, 469}, 469, {{460, 580}, {415, 470}}},
        {1.5f, {500, 415}, 415, {{460, 580}, {415, 470}}},
    };
    for (const Case& c : cases) {
        // A new script for each case, so that the requests counted below belong to this case
        // alone.
        engine::ScriptedRandom random;
        for (double d : c.draws) random.Queue(d);
        EXPECT_EQ(BattleUI::DrawFallLine(c.difficulty), c.line) << c.difficulty;
        // The number of requests is checked before the ranges: it catches a needless second draw
        // at difficulty 1 and keeps the loop below within the recorded requests.
        ASSERT_EQ(random.requests().size(), c.ranges.size()) << c.difficulty;
        for (size_t i = 0; i < c.ranges.size(); ++i) {
            EXPECT_EQ(random.requests()[i].min, c.ranges[i].first) << c.difficulty;
            EXPECT_EQ(random.requests()[i].max, c.ranges[i].second) << c.difficulty;
        }
    }
}

TEST_F(BattleTest, ALostShelterBattleMarksTheFirstFarZombiesAndAFinalRescueSendsThirty) {
    for (int i = 1; i <= 3; ++i) AddHero(i, true);
    {
        // The script lives only in this block; the thirty zombies of the second battle are drawn
        // without it.
        engine::ScriptedRandom random;
        // count 12, marked 4, then per zombie a, b, the line (twice at 0.5) and the kind.
        random.Queue({12, 4});
        // Eight places lie beyond 130 and four nearer. One place is queued for each zombie, so a
        // redraw for crowding would shift every later value; the closest two places are therefore
        // 55 apart.
        const std::vector<std::pair<int, int>> places = {{155, 1},  {155, 60}, {155, 120}, {155, 180},
                                                         {210, 1},  {210, 60}, {210, 120}, {210, 180},
                                                         {20, 1},   {20, 60},  {80, 120},  {80, 180}};
        for (auto [a, b] : places) random.Queue({double(a), double(b), 470, 520, 5});
        Open({1, 2, 3}, 0.5f, 1, false);
        ASSERT_EQ(ui().EnemyList.size(), places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            EnemyController* z = ui().EnemyList[i].get();
            ASSERT_NE(z, nullptr);
            // Eight zombies are far enough, but the second queued number, 4, limits the marks to
            // the first four.
            EXPECT_EQ(z->BDieUnit, i < 4) << i;
            // Kind 5 is queued for each zombie, yet those beyond 130 get kind 0 whatever was
            // drawn.
            EXPECT_EQ(z->ID, places[i].first > 130 ? 0 : 5) << i;
            // At 0.5 the second line draw, 520, replaces 470, and it is stored negated because the
            // zombies stand at negative x.
            EXPECT_EQ(z->DeadX, -520) << i;
            EXPECT_EQ(z->transform()->localPosition(),
                      engine::Vector3(float(-places[i].first), float(-places[i].second), 0));
            auto* sprite = z->transform()->Find("Sprite")->GetComponent<engine::SpriteRenderer>();
            // The order is twice the drawn depth: the place (155, 60) stands at y -60 with order
            // 120, so a zombie lower on the screen has the higher order.
            EXPECT_EQ(sprite->sortingOrder, 2 * places[i].second) << i;
        }
        EXPECT_FALSE(driver().FindAny(std::string(kPanel) + "/battle/map/enemyParent/EnemyItem")->activeSelf());
    }
    // The first battle must be gone before the next Open, whose wait would be met at once by a
    // panel still standing.
    ui().EffectClose(nullptr);
    driver().RunFor(1.0);
    EXPECT_EQ(backs, 1);

    // Also a lost battle, but on map 3 the number is thirty and no zombie is marked.
    Open({1, 2, 3}, 0.1f, 3, false);
    EXPECT_EQ(ui().EnemyList.size(), 30u);
    int marked = 0;
    for (auto& z : ui().EnemyList) marked += z->BDieUnit ? 1 : 0;
    EXPECT_EQ(marked, 0);
}

// The second zombie's first two places, 110 and 120, are too near the first at 100. The third,
// 130, is kept without a further try, although it is only 30 away on each axis.
TEST_F(BattleTest, ACrowdedPlaceIsDrawnAgainAndTheThirdIsKept) {
    engine::ScriptedRandom random;
    // Here the count is the only draw before the places; no number of marks follows it as in the
    // lost battle on map 1.
    random.Queue({10});
    random.Queue({100, 100, 500, 3});               // first zombie
    random.Queue({110, 110, 120, 120, 130, 130, 500, 3});  // crowded twice: the third pair stands
    Open({}, 1, 2, true);
    ASSERT_GE(ui().EnemyList.size(), 2u);
    EXPECT_EQ(ui().EnemyList[1]->transform()->localPosition(), engine::Vector3(-130, -130, 0));
}

TEST_F(BattleTest, AWonShelterBattlePlaysToTheEndAndReturnsOnce) {
    // Even ids get the firearm, so 2 and 4 are the two gunners counted at the end; survivor 5 is
    // unarmed.
    for (int i = 1; i <= 4; ++i) AddHero(i, true, i % 2 == 0 ? kFlareGun : kKnife);
    AddHero(5, false);
    Open({1, 2, 3, 4, 5}, 1, 1, true);
    const size_t count = ui().EnemyList.size();
    EXPECT_GE(count, 10u);
    EXPECT_LE(count, 17u);
    EXPECT_FALSE(driver().IsShown(Next()));
    bool shot = false;
    size_t heroes = 0;
    int gunners = 0;
    ASSERT_TRUE(driver().RunUntilSeconds(
        [&] {
            // The list can be empty by the time the battle returns, so the figures are taken while
            // it is filled and the last reading stays for the checks after the run.
            if (!ui().BattleHeroList.empty()) {
                heroes = ui().BattleHeroList.size();
                gunners = 0;
                for (auto& h : ui().BattleHeroList) gunners += h->shotsFired > 0 ? 1 : 0;
            }
            // The picture is taken inside the wait, because a muzzle flash may be gone again by
            // the time the wait ends. The flag keeps it to one picture.
            if (!shot && ui().bShoot) {
                int fallen = 0;
                for (auto& z : ui().EnemyList) fallen += z && z->action.Dead ? 1 : 0;
                bool flash = false;
                for (auto& h : ui().BattleHeroList) flash = flash || (h->muzzleFlash && h->muzzleFlash->activeSelf());
                if (fallen >= 2 && flash) {
                    EXPECT_TRUE(engine::Screenshot::Save(driver().Draw(), ShotFile("battle-won.png")));
                    shot = true;
                }
            }
            return backs > 0;
        },
        60));
    EXPECT_EQ(ui().AttackIndex, 0);  // every zombie fell before it reached the line
    size_t deaths = 0;
    for (const auto& play : driver().Sounds().Plays()) deaths += play.clip.find("snd_zombieDead") != std::string::npos;
    EXPECT_GE(deaths, count);
    // The two with firearms fired, the others held their fire; the line was five strong.
    EXPECT_EQ(heroes, 5u);
    EXPECT_EQ(gunners, 2);
    EXPECT_GT(driver().Sounds().CountOf(BattleHero::kShotSound), 0u);
    EXPECT_TRUE(shot);  // a moment of the fight with a flash at a muzzle
    driver().RunFor(2.0);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(driver().FindAny(kPanel), nullptr);
}

TEST_F(BattleTest, ALostFinalRescueEndsAfterElevenAttacksAndReturnsOnce) {
    for (int i = 1; i <= 2; ++i) AddHero(i, false);
    Open({1, 2}, 0.1f, 3, false);
    // The battle has state 1 while the fight runs, so any other value means it is decided. The
    // return comes later and has its own wait below.
    ASSERT_TRUE(driver().RunUntilSeconds([&] { return ui().battleState != 1; }, 60));
    EXPECT_GT(ui().AttackIndex, 10);
    EXPECT_FALSE(driver().IsShown(std::string(kPanel) + "/battle/map/1"));
    for (auto& z : ui().EnemyList) EXPECT_FALSE(z->action.Dead);
    ASSERT_TRUE(driver().RunUntilSeconds([&] { return backs > 0; }, 3));
    driver().RunFor(2.0);
    EXPECT_EQ(backs, 1);
}

TEST_F(BattleTest, TheSkipButtonComesAfterTwoSecondsAndClosesOnce) {
    AddHero(1, true);
    Open({1}, 1, 2, true);
    for (const char* path : {BattleUI::kMap, BattleUI::kForeground, BattleUI::kHeroParent, BattleUI::kEnemyParent,
                             BattleUI::kEnemyItem, BattleUI::kCamera, BattleUI::kTextureLeft, BattleUI::kTextureRight,
                             BattleUI::kNext, BattleUI::kNextLabel}) {
        EXPECT_NE(driver().FindAny(std::string(kPanel) + "/" + path), nullptr) << path;
    }
    auto* noise = driver().FindAny(std::string(kPanel) + "/" + BattleUI::kCamera)->GetComponent<engine::NoiseEffect>();
    ASSERT_NE(noise, nullptr);
    EXPECT_TRUE(noise->firstSwitch);
    // The camera's noise swaps its switches within the first 0.65 s.
    driver().RunFor(0.65);
    EXPECT_FALSE(noise->firstSwitch);
    EXPECT_TRUE(noise->secondSwitch);
    // This makes 1.9 s since the panel stood, just short of the two seconds; the 0.2 s further
    // down takes it to 2.1 s.
    driver().RunFor(1.25);
    EXPECT_FALSE(driver().IsShown(Next()));
    EXPECT_FALSE(driver().Tap(Next()));
    driver().RunFor(0.2);
    ASSERT_TRUE(driver().IsShown(Next()));
    EXPECT_EQ(driver().LabelText(Next() + "/Label"), "跳过");
    ASSERT_TRUE(driver().Tap(Next()));
    // Closing sets state 10, hides the button at once and sets the noise back to its first switch.
    // The hidden button is what keeps a second tap from closing again during the fade.
    EXPECT_EQ(ui().battleState, 10);
    EXPECT_FALSE(driver().IsShown(Next()));
    EXPECT_TRUE(noise->firstSwitch);
    EXPECT_FALSE(noise->secondSwitch);
    auto* fade = driver().FindAny(kPanel)->GetComponent<engine::TweenAlpha>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->enabled());
    // At 0.35 s the panel is part faded; at 0.6 s in all the return has been called.
    driver().RunFor(0.35);
    EXPECT_LT(fade->value(), 1.0f);
    driver().RunFor(0.25);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(driver().Tap(Next()));  // gone with its panel
    driver().RunFor(1.0);
    EXPECT_EQ(backs, 1);
}

TEST_F(BattleTest, AvatarsStandInTheirPlacesFacingTheZombiesAndRunWhenTheBattleIsLost) {
    for (int i = 1; i <= 3; ++i) AddHero(i, true, kFlareGun);
    Open({1, 2, 3}, 0.1f, 2, false);
    // An entry can be in the list before its avatar has a root, so the wait asks for the last
    // avatar's root too.
    ASSERT_TRUE(driver().RunUntil([&] { return ui().BattleHeroList.size() == 3 && ui().BattleHeroList[2]->RootTrans(); }, 10));
    // A line of three is spaced as one of five.
    EXPECT_FLOAT_EQ(ui().heroOffsetx, 0.2f);
    EXPECT_FLOAT_EQ(ui().heroOffsety, -0.64f);
    for (int k = 0; k < 3; ++k) {
        engine::Transform* root = ui().BattleHeroList[static_cast<size_t>(k)]->RootTrans();
        const engine::Vector3 p = root->localPosition();
        // Across, an avatar may stand up to 0.5 off its step, with a little added for float
        // rounding, while height and depth are exact. The third place, k = 2, is 0.4 give or take
        // 0.5 across, -1.28 up and -20 deep.
        EXPECT_NEAR(p.x, 0.2f * float(k), 0.5f + 1e-5f) << k;
        EXPECT_FLOAT_EQ(p.y, -0.64f * float(k)) << k;
        EXPECT_FLOAT_EQ(p.z, -10.0f * float(k)) << k;
        EXPECT_EQ(root->localScale().x, -1) << k;
        EXPECT_EQ(root->parent(), ui().GetHeroParent());
    }
    ASSERT_TRUE(driver().RunUntilSeconds([&] { return ui().battleState != 1; }, 60));
    const float before = ui().BattleHeroList[0]->RootTrans()->localPosition().x;
    driver().RunFor(1.1);  // the longest escape delay is 1 s; the panel closes 1.5 s after the cue
    for (auto& hero : ui().BattleHeroList) {
        EXPECT_EQ(hero->m_eUnitState, ELifeState::Move);
        EXPECT_EQ(hero->RootTrans()->localScale().x, 1);
        EXPECT_FALSE(hero->fireButtonPressed);
    }
    // Scale -1 faced the zombies on the negative side; the avatars have turned to 1 and run toward
    // larger x, away from them.
    EXPECT_GT(ui().BattleHeroList[0]->RootTrans()->localPosition().x, before);
}

// A team of four reads as four figures on the screen: each avatar keeps its size, and the places
// step far enough apart that no two stand on one spot (the two side by side, or one wholly above
// the other's shoulders).
TEST_F(BattleTest, EachSurvivorOfTheLineStandsApartOnTheScreen) {
    constexpr int kTeam = 4;
    for (int i = 1; i <= kTeam; ++i) AddHero(i, true, kFlareGun);
    Open({1, 2, 3, 4}, 1.0f, 2, true);
    ASSERT_TRUE(driver().RunUntil(
        [&] { return ui().BattleHeroList.size() == kTeam && ui().BattleHeroList[kTeam - 1]->RootTrans(); }, 10));
    // The draw commands carry object paths, so each root gets a name with its place by which its
    // commands are found.
    for (int k = 0; k < kTeam; ++k) ui().BattleHeroList[static_cast<size_t>(k)]->RootTrans()->gameObject()->SetName(
        "avatar" + std::to_string(k));
    driver().Step();
    // Each avatar's drawn bounds, from what the screen draws below its root.
    std::vector<engine::DrawRect> boxes(kTeam);
    std::vector<bool> drawn(kTeam, false);
    for (const engine::DrawCommand& c : driver().Draw().commands) {
        for (int k = 0; k < kTeam; ++k) {
            if (c.object.find("/heroParent/avatar" + std::to_string(k) + "/") == std::string::npos) continue;
            // A flash or an empty rectangle would stretch the box beyond the figure itself.
            if (c.object.find("MuzzleFlash") != std::string::npos || c.rect.w <= 0 || c.rect.h <= 0) continue;
            engine::DrawRect& b = boxes[static_cast<size_t>(k)];
            // The first rectangle becomes the box as it is; joined to the default one, it could
            // take in space where nothing is drawn.
            if (!drawn[static_cast<size_t>(k)]) {
                b = c.rect;
                drawn[static_cast<size_t>(k)] = true;
                continue;
            }
            b.Enclose(c.rect);
        }
    }
    for (int k = 0; k < kTeam; ++k) {
        ASSERT_TRUE(drawn[static_cast<size_t>(k)]) << "avatar " << k << " draws nothing";
        const engine::DrawRect& b = boxes[static_cast<size_t>(k)];
        EXPECT_GT(b.h, 90.0f) << "avatar " << k << " is drawn at its size";
        EXPECT_LT(b.h, 200.0f) << "avatar " << k << " is drawn at its size";
    }
    driver().Screenshot(ShotFile("battle-team-1280x720.png"));
    for (int k = 1; k < kTeam; ++k) {
        const engine::DrawRect& a = boxes[static_cast<size_t>(k - 1)];
        const engine::DrawRect& b = boxes[static_cast<size_t>(k)];
        // Distance between the middles across and between the tops down; either one is enough. For
        // a figure 40 wide and 120 high, the neighbour must be 28 across or 72 down.
        const float dx = std::abs((a.x + a.w / 2) - (b.x + b.w / 2));
        const float dy = std::abs(a.y - b.y);
        // The line stands on the road, only a little deeper at each place: figures a head apart in
        // depth but on one spot across read as one with two heads.
        EXPECT_TRUE(dy >= a.h * 0.6f || dx >= a.w * 0.7f)
            << "places " << k - 1 << " and " << k << " are " << dx << " across and " << dy << " down";
    }
}

TEST_F(BattleTest, APendingCueDiesWithItsAvatar) {
    AddHero(1, true, kFlareGun);
    Open({1}, 1, 1, true);
    ASSERT_TRUE(driver().RunUntil([&] { return !ui().BattleHeroList.empty() && ui().BattleHeroList[0]->RootTrans(); }, 10));
    // A weak pointer does not keep the avatar alive, so it shows whether a pending cue does.
    std::weak_ptr<BattleHero> hero = ui().BattleHeroList[0];
    // Many cues are left waiting with their own delays, and the list is cleared before time moves
    // on. The 1.5 s below outlasts the longest delay of 1 s.
    for (int i = 0; i < 20; ++i) ui().BattleHeroList[0]->Escape();
    ui().BattleHeroList.clear();
    EXPECT_TRUE(hero.expired());
    driver().RunFor(1.5);  // every cue falls due on nothing
    // Closing has to work with an empty line as well, and still return once.
    ui().EffectClose(nullptr);
    driver().RunFor(1.0);
    EXPECT_EQ(backs, 1);
}

TEST_F(BattleTest, TheCallersListIsCopied) {
    AddHero(1, true);
    AddHero(2, true);
    std::vector<int> team = {1, 2};
    // Opened directly and not stepped: the copy has to be made within the call, before the caller
    // changes its list.
    ui().Open(team, 1, 1, true, [this] { ++backs; }, 0);
    team.push_back(3);
    EXPECT_EQ(ui().heroIDList, (std::vector<int>{1, 2}));
}

}  // namespace
