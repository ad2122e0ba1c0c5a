/*
 * Plays single nights through PassiveNight::Play and checks what it returns, what it leaves in the
 * run and which screens it opened. Each test places survivors, teams and the day in the shared
 * singletons first, then scripts the random draws, then plays. Script answers are used up in the
 * order in which the night draws, so a rule that draws earlier or once more shifts the answers
 * behind it. StrongGuard keeps the shelter's danger at 0 where a test is about teams rather than
 * the attack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/PassiveNight.h"
#include "world/TaskData.h"
#include "world/TrapManager.h"
#include "world/WorldTypes.h"

namespace {

// One night through the director, answered as a player who takes nothing up.
class PassiveNightTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        run().InitHouse();
        run().LaderIndex = 1;
        run().metal = 50;
        for (int id : {101, 102, 93}) State(id);
    }
    GameData& run() { return GameData::Instance(); }
    GameEventManager& ev() { return GameEventManager::Instance(); }

    std::shared_ptr<HeroData> Hero(int attack) {
        // The ID follows the list's length, 100 for the first and 101 for the next, so it stays
        // unique only while nobody is removed between two calls.
        auto h = std::make_shared<HeroData>(100 + static_cast<int>(run().HeroDataList.size()), 10);
        h->Level = 1;
        h->Att = {attack * 2, 0, 0, 0};
        run().HeroDataList.push_back(h);
        return h;
    }
    // A guard strong enough that the shelter's danger is 0.
    void StrongGuard() {
        auto h = Hero(1000);
        h->SetState(HState_Defence, 10);
        run().GetDefenceHouseData()->HeroIDList = {h->ID};
    }
    std::shared_ptr<TaskData> Away(int scene, int type, int day, int attack = 1000) {
        auto h = Hero(attack);
        // Relies on the task states standing in the same order as the task types, which start at
        // 1: ETask_Call is 3 and gives HState_Task_See + 2.
        h->SetState(HState_Task_See + type - 1, 0);
        auto t = std::make_shared<TaskData>();
        t->SceneID = scene;
        t->TaskType = type;
        t->Day = day;
        t->HeroIDList = {h->ID};
        run().TaskDataList.push_back(t);
        return t;
    }
    void State(int id) {
        auto s = std::make_shared<MapSceneData>(id);
        s->food_num = 10;
        MapDataManager::Instance().MapSceneDataList.push_back(s);
    }
};

TEST_F(PassiveNightTest, AQuietNightOnlyCountsTheTeamsDown) {
    StrongGuard();
    run().day = 2;
    // Three countdowns in one night: 1 reaches 0 and is resolved, 2 drops to 1 and waits, and -100
    // drops to -101 without coming due. A team is due at exactly 0, not at 0 or below.
    auto due = Away(101, ETask_Search, 1);
    auto later = Away(101, ETask_See, 2);
    auto robbed = Away(102, ETask_Search, -100);
    Script({1});  // the attack draw at danger 0 misses
    const auto night = PassiveNight::Play();
    EXPECT_EQ(night.events, 0);
    EXPECT_EQ(night.attacks, 0);
    ASSERT_EQ(night.resolved.size(), 1u);
    EXPECT_EQ(night.resolved[0], due);
    EXPECT_EQ(due->Day, 0);
    EXPECT_EQ(due->ResultType, ETaskResult_Success);
    EXPECT_EQ(later->Day, 1);
    EXPECT_EQ(later->ResultType, ETaskResult_null);
    EXPECT_EQ(robbed->Day, -101);
    EXPECT_EQ(views_.calls, std::vector<std::string>{});
}

TEST_F(PassiveNightTest, EventsAreDeclinedAndTheNightGoesOnToTheCountdown) {
    StrongGuard();
    run().day = 3;
    // Attack 1 in place of the default 1000 makes the team too weak, so its result can fail.
    auto ambushed = Away(102, ETask_Search, 1, 1);
    // The notice of day 3, the ambush (99 is below d + 40), then the attack draw misses; the
    // ambushed team's result is rolled again in the countdown (99: failed again).
    Script({99, 1, 99});
    const auto night = PassiveNight::Play();
    EXPECT_EQ(night.events, 2);
    EXPECT_EQ(night.attacks, 0);
    // The whole list is compared, so the order counts too: the day's notice opens before the
    // ambush is shown.
    EXPECT_EQ(views_.calls, (std::vector<std::string>{"EventUI.Open 8", "NightUI.AddTaskEvent 102 true"}));
    ASSERT_EQ(night.resolved.size(), 1u);
    EXPECT_EQ(ambushed->ResultType, ETaskResult_Fail);
    EXPECT_FALSE(ambushed->BSendRecude) << "a declined rescue sends nobody";
    EXPECT_LT(run().GetHeroDataByID(ambushed->HeroIDList[0])->HP, 1);
}

TEST_F(PassiveNightTest, TheShelterAttackIsFoughtByTheNightsRules) {
    // Nobody guards on a tide night: danger 100, a room goes and idle survivors die.
    run().day = 6;
    // Gives room 11 a type so that a built room stands there; the same id is expected in the
    // recorded call below.
    run().GetHouseData(11)->HouseType = EHouseType_kitchen;
    for (int i = 0; i < 4; ++i) Hero(10);
    ASSERT_TRUE(TrapManager::Instance().AddTrap(1));
    const auto night = PassiveNight::Play();
    EXPECT_EQ(night.events, 1);
    EXPECT_EQ(night.attacks, 1);
    EXPECT_EQ(night.dead, 4);
    EXPECT_TRUE(ev().bSafeHouseAttacked);
    // False although four died and a room went: the success meant here is the shelter's, not the
    // attackers'.
    EXPECT_FALSE(ev().bSafeHouseAttackedSuccess);
    EXPECT_EQ(ev().SafeHouseBattleDieHero, 4);
    EXPECT_EQ(ev().SafeHouseBattleDestroyHouse, 1);
    EXPECT_EQ(views_.Count("EventUI.Open 6"), 1);
    EXPECT_EQ(views_.Count("House.XiaohuiConfimBack 11"), 1);
    // The trap wore by one battle.
    ASSERT_EQ(TrapManager::Instance().TrapList.size(), 1u);
    EXPECT_EQ(TrapManager::Instance().TrapList[0].Day, 1);
}

TEST_F(PassiveNightTest, TheFinalRescueCallDeclinedFailsTheTeamThatNight) {
    StrongGuard();
    MapDataManager::Instance().MapOpenIDList = {32, 31, 1, 2, 3, 4, 5};
    run().day = 20;
    // Three days are left, so the ordinary countdown would not end tonight. Day 0 and a result
    // after one night come from the declined call.
    auto rescue = Away(93, ETask_Search, 3);
    Script({99, 99, 99, 99, 1});  // no help call, robbers, trader or broadcast; no attack
    const auto night = PassiveNight::Play();
    EXPECT_EQ(views_.Count("NightUI.AddTaskEventPH 93"), 1);
    EXPECT_EQ(night.events, 1);
    ASSERT_EQ(night.resolved.size(), 1u);
    EXPECT_EQ(night.resolved[0], rescue);
    EXPECT_EQ(rescue->ResultType, ETaskResult_Fail);
    // Unlike the declined ambush, which leaves this flag false, the final call sets it and records
    // a lost battle.
    EXPECT_TRUE(rescue->BSendRecude);
    EXPECT_FALSE(rescue->BBattleSuccess);
    EXPECT_EQ(rescue->Day, 0);
    EXPECT_LT(run().GetHeroDataByID(rescue->HeroIDList[0])->HP, 1);
}

}  // namespace
