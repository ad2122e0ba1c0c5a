/*
 * Runs the events of a night on the shared game state: attacks on the shelter, relief and help
 * calls, rescues, expedition countdowns and the trader. GameData and MapDataManager are reached
 * through Instance(), so the rows of a table share their state, and the table loops that add
 * survivors clear the list first. The helpers add survivors, guards and expeditions to those lists
 * and the tests read the effects from the same objects. Random draws are fed in through Script and
 * the requested ranges read back through Draws, while views_ counts the calls made to the views.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/world/WorldFixture.h"
#include "world/FinalRescue.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HelpCall.h"
#include "world/HelpDispatch.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/NightCountdown.h"
#include "world/SafeHouseBattle.h"
#include "world/TaskData.h"
#include "world/TeamRescue.h"
#include "world/TraderDeal.h"
#include "world/WorldTypes.h"

namespace {

class MissionTest : public WorldTest {
protected:
    // InitHouse has to run before the test bodies, because they and Guards look up the defence
    // house and rooms by number.
    void SetUp() override {
        WorldTest::SetUp();
        run().InitHouse();
        run().day = 17;
    }
    GameData& run() { return GameData::Instance(); }

    // An unarmed survivor of level 1 whose attack value is `attack`.
    std::shared_ptr<HeroData> Hero(int id, int attack, int state = HState_null, int hp = 100) {
        auto h = std::make_shared<HeroData>(id, 10);
        h->Level = 1;
        // The attack value is half of the first entry here, so it is doubled going in. That keeps
        // odd values exact, which totals such as 401 and 1499 depend on.
        h->Att = {attack * 2, 0, 0, 0};
        h->State = state;
        h->HP = hp;
        run().HeroDataList.push_back(h);
        return h;
    }
    std::vector<int> Ids(int first, int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) ids.push_back(first + i);
        return ids;
    }
    // `count` guards (ids 1..), the first carrying the whole attack that makes the danger `a`.
    void Guards(int count, int a) {
        auto defence = run().GetDefenceHouseData();
        // A guard is recorded in two places, the survivor's state and the list of the defence
        // house, and both are set here.
        for (int id : Ids(1, count)) {
            Hero(id, 0, HState_Defence);
            defence->HeroIDList.push_back(id);
        }
        // Without guards there is nobody to carry the attack, and a danger of 100 needs none.
        if (count == 0 || a == 100) return;
        auto lead = run().GetHeroDataByID(1);
        int lo = 1;
        int hi = 100000;
        // Halves the range, starting with a probe at 50000, to find the smallest attack whose
        // danger is `a` or less. This relies on danger never rising as attack grows. Danger could
        // jump past `a`, so the value found is checked at the end.
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            lead->Att[0] = mid * 2;
            if (run().GetSafeHouseDangerPct() <= a) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        // The last probe may have left a different attack in place, so the value found is written
        // again before the check.
        lead->Att[0] = lo * 2;
        ASSERT_EQ(run().GetSafeHouseDangerPct(), a) << "no guard attack gives this danger";
    }
    // Ids start at 100 to stay clear of the guards, who count up from 1, and of survivor 90. The
    // shelter test uses that bound to count the idle dead.
    void IdleSurvivors(int count) {
        for (int id : Ids(100, count)) Hero(id, 1);
    }
    std::shared_ptr<TaskData> Expedition(int scene, int type, const std::vector<int>& team) {
        auto t = std::make_shared<TaskData>();
        t->SceneID = scene;
        t->TaskType = type;
        // Two nights are left, so one countdown brings it to 1 and the next to 0. The states of
        // the members are not touched; callers set them through Hero.
        t->Day = 2;
        t->HeroIDList = team;
        run().TaskDataList.push_back(t);
        return t;
    }
    std::shared_ptr<MapSceneData> Point(int id) {
        auto s = std::make_shared<MapSceneData>(id);
        s->BSee = true;
        MapDataManager::Instance().MapSceneDataList.push_back(s);
        return s;
    }
};

TEST_F(MissionTest, ShelterAttackBands) {
    struct Case {
        const char* name;
        int guards;
        int danger;
        int idle;
        std::vector<int> draws;
        bool won;
        float difficulty;
        int dead;
        int idleDead;
        bool roomLost;
    };
    // `dead` covers guards and idle together. At danger 40, three guards die with three idle
    // survivors, 6 in all, while with nine guards the killing stops at eight and spares the idle.
    // At danger 20 a draw of 19 costs one life and a draw of 20 none, which fixes the edge of the
    // roll.
    const Case cases[] = {
        {"nobody defends", 0, 100, 13, {}, false, 0.5f, 11, 11, true},
        {"46 with ten guards spares the idle", 10, 46, 5, {}, false, 0.5f, 10, 0, true},
        {"46 with nine guards", 9, 46, 5, {}, false, 0.5f, 11, 2, true},
        {"40 with three guards", 3, 40, 5, {}, false, 0.5f, 6, 3, false},
        {"40 with six guards", 6, 40, 5, {}, false, 0.5f, 7, 1, false},
        {"40 with seven guards", 7, 40, 5, {}, false, 0.5f, 7, 0, false},
        {"40 stops after the eighth", 9, 40, 5, {}, false, 0.5f, 8, 0, false},
        {"25 at most three", 5, 25, 5, {}, false, 1.0f, 3, 0, false},
        {"20 loses one on a low draw", 3, 20, 5, {19}, true, 1.0f, 1, 0, false},
        {"20 keeps all on a high draw", 3, 20, 5, {20}, true, 1.0f, 0, 0, false},
        {"10 has no roll", 3, 10, 5, {}, true, 1.0f, 0, 0, false},
        {"3 is difficulty two", 3, 3, 5, {}, true, 2.0f, 0, 0, false},
        {"0 is difficulty three", 3, 0, 5, {}, true, 3.0f, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Survivors and rooms are rebuilt for each row, as the previous attack killed people and
        // may have demolished the kitchen. The kitchen must follow InitHouse, which sets up the
        // rooms.
        run().HeroDataList.clear();
        run().HouseDataList.clear();
        run().InitHouse();
        run().GetHouseData(12)->HouseType = EHouseType_kitchen;
        Guards(c.guards, c.danger);
        // A failed ASSERT inside Guards returns only from Guards, so the test looks for it here
        // before going on with the wrong danger.
        if (HasFatalFailure()) return;
        IdleSurvivors(c.idle);
        // A relief member lost earlier tonight: idle, already dead, never counted again.
        Hero(90, 1, HState_null, 0);
        // An id that names no survivor does not count as a guard.
        run().GetDefenceHouseData()->HeroIDList.push_back(999);
        // The counts below must cover this attack alone, so the records of set-up and earlier rows
        // are dropped first.
        views_.calls.clear();
        random_->ClearRequests();
        Script(c.draws);

        const auto out = SafeHouseBattle::Go();
        EXPECT_EQ(out.danger, c.danger);
        EXPECT_EQ(out.battle.won, c.won);
        EXPECT_FLOAT_EQ(out.battle.difficulty, c.difficulty);
        EXPECT_EQ(out.battle.mapid, 1);
        EXPECT_EQ(out.battle.heroIds, Ids(1, c.guards));
        EXPECT_EQ(out.dead, c.dead);
        auto& ev = GameEventManager::Instance();
        EXPECT_EQ(ev.SafeHouseBattleDieHero, c.dead);
        EXPECT_EQ(ev.bSafeHouseAttackedSuccess, c.won);
        EXPECT_EQ(ev.SafeHouseBattleDestroyHouse, c.roomLost ? 1 : 0);
        EXPECT_EQ(run().GetHouseData(12)->HouseType, c.roomLost ? 0 : EHouseType_kitchen);
        EXPECT_EQ(views_.Count("House.XiaohuiConfimBack 12"), c.roomLost ? 1 : 0);
        int idleDead = 0;
        int dead = 0;
        for (const auto& h : run().HeroDataList) {
            // Survivor 90 was dead before the attack, so he must not add to the losses.
            if (h->ID == 90) continue;
            if (h->HP < 1) ++dead;
            if (h->HP < 1 && h->ID >= 100) ++idleDead;
        }
        EXPECT_EQ(idleDead, c.idleDead);
        if (c.danger < 46) {
            EXPECT_EQ(dead, c.dead);
        }
        EXPECT_EQ(std::count(out.killed.begin(), out.killed.end(), 90), 0);
        EXPECT_EQ(std::count(out.killed.begin(), out.killed.end(), 999), 0);
        // A roll is requested only when danger lies from 11 to 20; outside that band the list of
        // draws must be empty.
        EXPECT_EQ(Draws(), c.danger > 10 && c.danger <= 20 ? std::vector<std::string>{"0,100"}
                                                           : std::vector<std::string>{});
    }
}

TEST_F(MissionTest, DemolishedRoomsWorkersAreAmongTheIdleWhoDie) {
    run().GetHouseData(11)->HouseType = EHouseType_kitchen;
    // The cook is on duty, not idle, when the attack starts. With nobody on guard his room falls,
    // which clears its worker list and sets his house to 0, and he dies with the two idle
    // survivors, making 3.
    auto cook = Hero(50, 1, HState_Oduty);
    cook->HouseID = 11;
    run().GetHouseData(11)->HeroIDList = {50};
    IdleSurvivors(2);
    const auto out = SafeHouseBattle::Go();
    EXPECT_EQ(out.destroyedHouseId, 11);
    EXPECT_TRUE(run().GetHouseData(11)->HeroIDList.empty());
    EXPECT_EQ(cook->HouseID, 0);
    EXPECT_LT(cook->HP, 1);
    EXPECT_EQ(out.dead, 3);
}

TEST_F(MissionTest, ReliefOnAnExpeditionIsNotAtHomeForTheAttack) {
    Hero(7, 300, HState_Defence);
    run().GetDefenceHouseData()->HeroIDList = {7};
    Hero(8, 10, HState_Task_Search);
    auto t = Expedition(102, ETask_Search, {8});
    // This is exactly the price of one dispatch, so Send brings both stocks to 0 and a second
    // dispatch cannot be paid.
    run().metal = 20;
    run().food = 5;
    ASSERT_TRUE(HelpDispatch::CanPay());
    Script({3});
    int mapid = 0;
    // The map number is drawn from 2 to 4 and the script answers 3. Id 404 names nobody, so it is
    // logged and left out while survivor 7 still goes.
    EXPECT_EQ(HelpDispatch::Send({7, 404}, t, mapid), std::vector<int>{7});
    EXPECT_EQ(mapid, 3);
    EXPECT_EQ(Draws(), std::vector<std::string>{"2,4"});
    EXPECT_EQ(t->HeroIDList, (std::vector<int>{8, 7}));
    // The new state is the task type plus 2. He leaves the defence list as well, and that is why
    // the attack below finds a danger of 100.
    EXPECT_EQ(run().GetHeroDataByID(7)->State, ETask_Search + 2);
    EXPECT_TRUE(run().GetDefenceHouseData()->HeroIDList.empty());
    EXPECT_EQ(views_.Count("HeroManager.Hide 7"), 1);
    EXPECT_EQ(run().metal, 0);
    EXPECT_EQ(run().food, 0);
    EXPECT_FALSE(HelpDispatch::CanPay());
    EXPECT_TRUE(log_->Contains("HelpDispatch.Send no survivor id=404"));

    // Nobody guards now: the shelter falls, but the relief is away.
    const auto out = SafeHouseBattle::Go();
    EXPECT_EQ(out.danger, 100);
    EXPECT_EQ(std::count(out.killed.begin(), out.killed.end(), 7), 0);
    EXPECT_EQ(run().GetHeroDataByID(7)->HP, 100);
}

TEST_F(MissionTest, DispatchCostAndFoodCheck) {
    struct Case {
        int metal;
        int food;
        bool pays;
    };
    // Each stock has to reach its own price, 20 metal and 5 food. The last row shows that 99 food
    // cannot make up for missing metal.
    for (const Case& c : {Case{20, 5, true}, Case{20, 4, false}, Case{19, 5, false}, Case{15, 99, false}}) {
        run().metal = c.metal;
        run().food = c.food;
        EXPECT_EQ(HelpDispatch::CanPay(), c.pays) << c.metal << "/" << c.food;
    }
}

TEST_F(MissionTest, HelpCallThresholds) {
    struct Case {
        int people;
        std::vector<int> attacks;
        bool won;
        float difficulty;
    };
    // The attacks are added up and must exceed a limit, not just meet it: for one person 100 loses
    // and 101 wins, for three 400 loses and 401 wins. The difficulties match the total divided by
    // the limit and rounded down, with a limit of 200 for two people: 450 gives 2, and 399 against
    // 400 gives 0.
    const Case cases[] = {
        {1, {100}, false, 1.0f}, {1, {101}, true, 1.0f},           {2, {200}, false, 1.0f},
        {2, {450}, true, 2.0f},  {3, {200, 200}, false, 1.0f},     {3, {200, 201}, true, 1.0f},
        {3, {399}, false, 0.0f}, {3, {300, 300, 300}, true, 2.0f},
    };
    for (const auto& c : cases) {
        run().HeroDataList.clear();
        std::vector<int> relief;
        for (size_t i = 0; i < c.attacks.size(); ++i) {
            Hero(static_cast<int>(i) + 1, c.attacks[i]);
            relief.push_back(static_cast<int>(i) + 1);
        }
        const auto order = HelpCall::Resolve(relief, c.people, 2);
        EXPECT_EQ(order.won, c.won) << c.people << " people";
        EXPECT_FLOAT_EQ(order.difficulty, c.difficulty) << c.people << " people";
        EXPECT_EQ(order.heroIds, relief);
    }
}

TEST_F(MissionTest, HelpCallPlaybackShowsTheLivingRelief) {
    // Won: three join even in a full shelter; the relief are wounded and shown again.
    run().HouseFloor = 1;
    for (int id : Ids(200, 25)) Hero(id, 1);
    // 300 and 200 make 500, above the 400 to beat for three people. Survivor 2 starts with only 5
    // HP, as much as survivor 1 loses in going from 100 to 95, and so is missing from those shown.
    Hero(1, 300);
    Hero(2, 200, HState_null, 5);
    auto order = HelpCall::Resolve({1, 2}, 3, 2);
    ASSERT_TRUE(order.won);
    const auto won = HelpCall::PlaybackEnded(order, 3);
    EXPECT_EQ(won.nextEvent, Event_HelpTeamBack);
    EXPECT_EQ(won.recruits.size(), 3u);
    // 25 in the shelter, 2 relief and 3 recruits; survivor 2 is still in this count.
    EXPECT_EQ(run().GetHeroTotleNum(), 30);
    EXPECT_EQ(won.show, std::vector<int>{1});
    EXPECT_EQ(run().GetHeroDataByID(1)->HP, 95);
    for (int id : won.recruits) EXPECT_EQ(views_.Count("HeroManager.AddAHero " + std::to_string(id)), 1);

    // Lost: the relief die, nobody joins, nobody is shown.
    Hero(3, 10);
    // An attack of 10 is far below the 100 to beat for one person.
    order = HelpCall::Resolve({3}, 1, 3);
    ASSERT_FALSE(order.won);
    const auto lost = HelpCall::PlaybackEnded(order, 1);
    EXPECT_EQ(lost.nextEvent, Event_HelpTeamLost);
    EXPECT_TRUE(lost.recruits.empty());
    EXPECT_TRUE(lost.show.empty());
    EXPECT_LT(run().GetHeroDataByID(3)->HP, 1);
}

TEST_F(MissionTest, RescueAtAPowerStationClaimsIt) {
    Point(55);
    Hero(1, 5000, HState_Task_Search);
    auto t = Expedition(55, ETask_Search, {1});
    t->BAttacked = true;
    const auto out = TeamRescue::Resolve(Event_PH_take, t, 2);
    EXPECT_TRUE(out.battle.won);
    EXPECT_TRUE(t->BSendRecude);
    EXPECT_TRUE(t->BBattleSuccess);
    EXPECT_EQ(run().PowerMTake, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(views_.Count("MainUI.bShowNewHouse"), 1);
    EXPECT_EQ(out.toastTexts, (std::vector<int>{TeamRescue::kTextPower, TeamRescue::kTextSuccess}));
    EXPECT_FLOAT_EQ(out.battle.difficulty, 1.0f);

    // The night's countdown brings it home with the recorded win.
    t->Day = 1;
    // Day drops from 1 to 0, which puts the expedition in the returned list.
    const auto back = NightCountdown::CountDown();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->ResultType, ETaskResult_Success);
    EXPECT_EQ(t->Day, 0);
}

TEST_F(MissionTest, FinalRescueNeedsSevenAndFifteenHundred) {
    struct Case {
        int members;
        int total;
        bool won;
    };
    // Both conditions must hold: 3000 with six members loses, and so does 1499 with seven, while
    // exactly 1500 is enough. The team of six also lists id 999, seven ids in all, so counting ids
    // instead of survivors would let it win.
    for (const Case& c : {Case{6, 3000, false}, Case{7, 1499, false}, Case{7, 1500, true}}) {
        SCOPED_TRACE(std::to_string(c.members) + "/" + std::to_string(c.total));
        run().HeroDataList.clear();
        run().TaskDataList.clear();
        std::vector<int> team;
        for (int i = 0; i < c.members; ++i) {
            // Splits the total without loss by giving the remainder to the first members, one
            // point each: 1500 over 7 is 215 twice and 214 five times.
            const int share = c.total / c.members + (i < c.total % c.members ? 1 : 0);
            Hero(i + 1, share, HState_Task_Search);
            team.push_back(i + 1);
        }
        // An id that names no survivor is no member.
        team.push_back(999);
        auto t = Expedition(93, ETask_Search, team);
        auto other = Expedition(40, ETask_Search, {});
        other->Day = 3;
        const auto order = FinalRescue::Resolve(t, 2);
        EXPECT_EQ(order.won, c.won);
        EXPECT_FLOAT_EQ(order.difficulty, c.won ? 1.0f : 0.1f);
        // The expedition carries the same flags after a win and a loss; even a won rescue leaves
        // it marked as failed.
        EXPECT_TRUE(t->BAttacked && t->BSendRecude && !t->BBattleSuccess);
        EXPECT_EQ(t->ResultType, ETaskResult_Fail);
        // Won: the team leaves and tonight's countdown ran here; lost: the night goes on.
        EXPECT_EQ(t->Day, c.won ? 0 : 1);
        // A loss cuts the team's own Day from 2 to 1, so the next countdown brings it home, and
        // leaves the other expedition at 3.
        EXPECT_EQ(other->Day, c.won ? 2 : 3);
        EXPECT_EQ(run().GetHeroDataByID(1)->HP < 1, c.won);
        EXPECT_EQ(order.heroIds, Ids(1, c.members));
    }
}

TEST_F(MissionTest, WonFinalRescueEndsWithTheEndingOnly) {
    struct Case {
        const char* name;
        bool othersAtHome;
        FinalRescue::Ending ending;
    };
    for (const Case& c : {Case{"survivors remain", true, FinalRescue::Ending::Saved},
                          Case{"nobody remains", false, FinalRescue::Ending::RunLost}}) {
        SCOPED_TRACE(c.name);
        run().HeroDataList.clear();
        run().TaskDataList.clear();
        run().food = 100;
        // A save left by the previous row would satisfy the existence check below, so it is
        // removed first.
        std::filesystem::remove(SavePath());
        std::vector<int> team;
        for (int i = 1; i <= 7; ++i) {
            // Seven times 300 is 2100, above the 1500 needed, so both rows win. A win takes the
            // whole team out of the run, and survivor 50 alone decides whether anyone is left.
            Hero(i, 300, HState_Task_Search);
            team.push_back(i);
        }
        if (c.othersAtHome) Hero(50, 1);
        auto t = Expedition(93, ETask_Search, team);
        ASSERT_TRUE(FinalRescue::Resolve(t, 2).won);
        views_.calls.clear();
        EXPECT_EQ(FinalRescue::PlaybackEnded(), c.ending);
        EXPECT_TRUE(run().TaskDataList.empty());
        // Even a lost run opens no game over screen here. The returned ending tells the two apart,
        // and a save exists only if someone remains.
        EXPECT_EQ(views_.Count("GameOverUI.Open"), 0);
        EXPECT_EQ(std::filesystem::exists(SavePath()), c.othersAtHome);
    }
}

TEST_F(MissionTest, TraderDeals) {
    struct Case {
        int metal;
        int shop;
        bool canPay;
        bool given;
        int metalAfter;
        int foodAfter;
    };
    // The price is 70 metal; shop 1 gives 70 food and shop 0 the item. The item row comes last
    // because the item stays in GameData and would upset the check of a later row that expects
    // none.
    for (const Case& c :
         {Case{70, 1, true, true, 0, 70}, Case{69, 1, false, true, 0, 70}, Case{80, 0, true, true, 10, 0}}) {
        run().metal = c.metal;
        run().food = 0;
        EXPECT_EQ(TraderDeal::CanPay(), c.canPay) << c.metal;
        // Buy is called only when the price can be paid, so the row with 69 metal ends at the
        // refusal.
        if (!c.canPay) continue;
        EXPECT_EQ(TraderDeal::Buy(c.shop), c.given);
        EXPECT_EQ(run().metal, c.metalAfter);
        EXPECT_EQ(run().food, c.foodAfter);
        EXPECT_EQ(run().GetNotWearEquipItem(TraderDeal::kItem) != nullptr, c.shop == 0);
    }
}

}  // namespace

namespace {

class CountdownTest : public WorldTest {};

TEST_F(CountdownTest, OnlyTheLastNightsExpeditionsAreResolved) {
    GameData& run = GameData::Instance();
    auto s = std::make_shared<MapSceneData>(101);
    MapDataManager::Instance().MapSceneDataList.push_back(s);
    std::vector<std::shared_ptr<TaskData>> tasks;
    for (int day : {3, 1, 2, 1}) {
        // The position in the list keeps the ids unique: the two expeditions with one night left
        // get 21 and 23, where the day alone would give both 20.
        auto h = std::make_shared<HeroData>(10 + day * 10 + static_cast<int>(tasks.size()), 10);
        h->Level = 1;
        h->Att = {4000, 0, 0, 0};
        run.HeroDataList.push_back(h);
        auto t = std::make_shared<TaskData>();
        t->SceneID = 101;
        t->TaskType = ETask_See;
        t->Day = day;
        t->HeroIDList = {h->ID};
        run.TaskDataList.push_back(t);
        tasks.push_back(t);
    }
    const auto resolved = NightCountdown::CountDown();
    // Expeditions that reach 0 are returned in list order, here the second and the fourth. The
    // others only lose a night: 3 becomes 2 and 2 becomes 1.
    EXPECT_EQ(resolved, (std::vector<std::shared_ptr<TaskData>>{tasks[1], tasks[3]}));
    EXPECT_EQ(tasks[0]->Day, 2);
    EXPECT_EQ(tasks[2]->Day, 1);
    EXPECT_EQ(tasks[0]->ResultType, ETaskResult_null);
    EXPECT_EQ(tasks[1]->ResultType, ETaskResult_Success);
    EXPECT_TRUE(s->BSee);
    // A second night resolves the one that was at 2.
    EXPECT_EQ(NightCountdown::CountDown(), std::vector<std::shared_ptr<TaskData>>{tasks[2]});
}

}  // namespace
