/*
 * Resolves expeditions against a small built world and checks what they do to heroes, map points
 * and the run's stocks. A test places points and heroes, builds a task from their ids, queues
 * random results with Script and calls CheckResult or one of its parts; Draws then shows which
 * ranges were asked for, in order. GameData and MapDataManager are shared singletons, so loops
 * over cases clear them between rounds. Points must exist before the task is built, since its
 * length depends on them, and draws must be queued before the call that uses them.
 */
#include <gtest/gtest.h>

#include "tables/DataManager.h"
#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

namespace {

// Tasks name their heroes and point by id, so the helpers register what they create in the
// singletons and also return the shared pointer, which lets a test watch the same object change.
class TaskTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameData::Instance().day = 20;  // no day reduction: a point's danger is DangerValue - 10
    }
    GameData& run() { return GameData::Instance(); }

    // An unarmed survivor with fighting value `attack` and attribute 4 `a4`.
    std::shared_ptr<HeroData> Hero(int id, int attack, int a4 = 40) {
        auto h = std::make_shared<HeroData>(id, 10);
        h->Level = 1;
        // The fighting value is half of the first attribute, hence the doubling.
        h->Att = {attack * 2, 30, 30, a4};
        run().HeroDataList.push_back(h);
        return h;
    }
    // A point state of map `map` whose danger for expeditions is `danger` (DangerValue - 10).
    std::shared_ptr<MapSceneData> Point(int id, int danger, int food = 0, int metal = 0, int people = 0,
                                        int items = 0, bool seen = true) {
        auto s = std::make_shared<MapSceneData>(id);
        // Adds back the 10 that is taken off on day 20, so a test can give the danger it wants to
        // work with: 100 is stored as 110.
        s->DangerValue = danger + 10;
        s->food_num = food;
        s->metal_num = metal;
        s->people_num = people;
        s->item_num = items;
        s->BSee = seen;
        MapDataManager::Instance().MapSceneDataList.push_back(s);
        return s;
    }
    std::shared_ptr<TaskData> Task(int scene, int type, std::vector<int> members) {
        // The task is not added to any list here; tests resolve it by calling its methods
        // directly.
        auto t = std::make_shared<TaskData>(scene, type);
        t->SetHeroList(members);
        return t;
    }
};

// Scouting takes one night whether or not the point was seen before. Searching and recruiting take
// two nights at a scouted point and three at an unscouted one, so the BSee flag has to be set
// before the task is constructed.
TEST_F(TaskTest, NightsAwayByKindAndScouting) {
    Point(101, 100, 0, 0, 0, 0, true);
    Point(102, 100, 0, 0, 0, 0, false);
    EXPECT_EQ(TaskData(101, ETask_See).Day, 1);
    EXPECT_EQ(TaskData(102, ETask_See).Day, 1);
    EXPECT_EQ(TaskData(101, ETask_Search).Day, 2);
    EXPECT_EQ(TaskData(102, ETask_Search).Day, 3);
    EXPECT_EQ(TaskData(101, ETask_Call).Day, 2);
    EXPECT_EQ(TaskData(102, ETask_Call).Day, 3);
    TaskData t(102, ETask_Call);
    EXPECT_EQ(t.ResultType, ETaskResult_null);
    EXPECT_FALSE(t.BAttacked || t.BSendRecude || t.BBattleSuccess);
    EXPECT_EQ(t.GetTaskName(), TestText(6));
    EXPECT_EQ(TaskData(102, ETask_Search).GetTaskName(), TestText(5));
    EXPECT_EQ(TaskData(102, ETask_See).GetTaskName(), TestText(4));
}

TEST_F(TaskTest, DangerPercentage) {
    // Point danger 124: DangerValue 80, one map open (10 %), day 12.
    run().day = 12;
    MapDataManager::Instance().MapOpenIDList = {1};
    auto s = std::make_shared<MapSceneData>(102);
    MapDataManager::Instance().MapSceneDataList.push_back(s);
    // Stops here if the base danger is off, because the percentages below are all computed from
    // 124.
    ASSERT_EQ(MapDataManager::Instance().GetSceneDangerValue(102), 124);
    Hero(5, 100);
    Hero(6, 50);
    Hero(7, 100);
    Hero(8, 0);
    // The percentage is (danger - party strength) * 100 / danger with the fraction cut toward
    // zero: 24 of 124 is 19.35 and gives 19, 74 of 124 gives 59, and a party of 200 gives -61. No
    // strength, or no members, gives 100.
    EXPECT_EQ(Task(102, ETask_Search, {5})->GetTaskDangerPct(), 19);
    EXPECT_EQ(Task(102, ETask_Search, {6})->GetTaskDangerPct(), 59);
    EXPECT_EQ(Task(102, ETask_Search, {5, 7})->GetTaskDangerPct(), -61);
    EXPECT_EQ(Task(102, ETask_Search, {8})->GetTaskDangerPct(), 100);
    EXPECT_EQ(Task(102, ETask_Search, {})->GetTaskDangerPct(), 100);
}

TEST_F(TaskTest, FailureRollByDangerBand) {
    Point(101, 100);
    struct Case {
        int d, r;
        bool fail;
    };
    // Each pair of rows brackets the failure limit of a band; the roll fails when it is below the
    // limit. Above 30 the limit is d + 40 (31 gives 71), from 21 to 30 it is d + 30 (25 gives 55),
    // from 11 to 20 it is d / 2 (15 gives 7) and from 6 to 10 it is d / 3 (8 gives 2), in whole
    // numbers.
    const Case cases[] = {
        {60, 99, true},  {31, 70, true}, {31, 71, false}, {30, 59, true}, {30, 60, false}, {25, 54, true},
        {25, 55, false}, {21, 50, true}, {21, 51, false}, {20, 9, true},  {20, 10, false}, {15, 6, true},
        {15, 7, false},  {11, 4, true},  {11, 5, false},  {10, 2, true},  {10, 3, false},  {8, 1, true},
        {8, 2, false},   {6, 1, true},   {6, 2, false},
    };
    for (const auto& c : cases) {
        run().HeroDataList.clear();
        // With a point danger of 100, a strength of 100 - d makes the danger percentage exactly d.
        Hero(5, 100 - c.d);
        auto t = Task(101, ETask_Search, {5});
        ASSERT_EQ(t->GetTaskDangerPct(), c.d);
        Script(std::vector<int>{c.r});
        t->ChectResultType();
        EXPECT_EQ(Draws(), std::vector<std::string>{"0,100"}) << "d " << c.d;
        EXPECT_EQ(t->ResultType, c.fail ? ETaskResult_Fail : ETaskResult_Success)
            << "d " << c.d << " r " << c.r;
    }
}

TEST_F(TaskTest, DecisionRulesWithoutADraw) {
    Point(101, 100);
    Hero(5, 95);  // d = 5: never fails
    auto t = Task(101, ETask_Search, {5});
    t->ChectResultType();
    EXPECT_TRUE(Draws().empty());
    EXPECT_EQ(t->ResultType, ETaskResult_Success);

    run().HeroDataList.clear();
    Hero(5, 10);  // d = 90
    auto won = Task(101, ETask_Search, {5});
    // A success already set is final, even at a danger of 90; later tests use this to skip the
    // roll.
    won->ResultType = ETaskResult_Success;
    won->ChectResultType();
    EXPECT_EQ(won->ResultType, ETaskResult_Success);

    auto rescued = Task(101, ETask_Search, {5});
    // Once an attacked party has been sent help, the battle alone decides the result and no number
    // is drawn.
    rescued->BAttacked = rescued->BSendRecude = true;
    rescued->BBattleSuccess = true;
    rescued->ChectResultType();
    EXPECT_EQ(rescued->ResultType, ETaskResult_Success);
    // BBattleSuccess keeps its initial false, which counts as a lost battle.
    auto lost = Task(101, ETask_Search, {5});
    lost->BAttacked = lost->BSendRecude = true;
    lost->ChectResultType();
    EXPECT_EQ(lost->ResultType, ETaskResult_Fail);
    EXPECT_TRUE(Draws().empty());

    // A failure is rolled again.
    auto again = Task(101, ETask_Search, {5});
    again->ResultType = ETaskResult_Fail;
    Script({99});  // 99 < 90 + 40
    again->ChectResultType();
    EXPECT_EQ(Draws().size(), 1u);
}

TEST_F(TaskTest, FailureWoundsEveryMemberMortally) {
    auto s = Point(101, 100, 30, 30, 2, 2);
    auto a = Hero(5, 10);
    auto b = Hero(6, 10);
    auto t = Task(101, ETask_Search, {5, 6});
    // Strength 20 against 100 gives d = 80, so a roll of 0 fails. One roll covers the whole party.
    Script({0});
    t->CheckResult();
    EXPECT_EQ(t->ResultType, ETaskResult_Fail);
    // Health starts at 100 and is not stopped at zero.
    EXPECT_EQ(a->HP, 100 - 10000);
    EXPECT_EQ(b->HP, 100 - 10000);
    // A failed search leaves the point's stock as it was and brings no loot.
    EXPECT_EQ(s->food_num, 30);
    EXPECT_TRUE(t->EquipIdList.empty());
    EXPECT_TRUE(run().EquipItemList.empty());
}

TEST_F(TaskTest, ScoutingMarksThePointAndOpensNeighboursOnceAllAreScouted) {
    MapDataManager::Instance().MapOpenIDList = {2};
    auto p1 = Point(201, 100, 10, 10, 1, 0, false);
    auto p2 = Point(202, 100, 10, 10, 1, 0, false);
    Hero(5, 200);  // d = -100: no roll, no wounds
    Task(201, ETask_See, {5})->CheckResult();
    EXPECT_TRUE(p1->BSee);
    // One point of the map is still unscouted, so nothing opens yet.
    EXPECT_EQ(MapDataManager::Instance().MapOpenIDList, (std::vector<int>{2}));
    Task(202, ETask_See, {5})->CheckResult();
    // The second scouting completes the map and appends its neighbour. Both points still hold
    // stock, so being scouted is enough.
    EXPECT_EQ(MapDataManager::Instance().MapOpenIDList, (std::vector<int>{2, 1}));
}

TEST_F(TaskTest, RecruitOfferByPartySize) {
    struct Case {
        std::vector<int> a4;
        int people;
        int want;
    };
    // Three, four and five members offer one, two and three recruits, limited by the people at the
    // point; one or six members offer none. For a pair, attribute 4 matters: 51 with 40 brings one
    // recruit, but 50 with 50 brings none although its sum is higher.
    const Case cases[] = {
        {{40}, 3, 0},
        {{50, 50}, 3, 0},
        {{51, 40}, 3, 1},
        {{40, 40, 40}, 3, 1},
        {{40, 40, 40, 40}, 3, 2},
        {{40, 40, 40, 40, 40}, 3, 3},
        {{40, 40, 40, 40, 40}, 2, 2},
        {{40, 40, 40, 40, 40, 40}, 3, 0},
    };
    for (const auto& c : cases) {
        // Recruits from the previous round join the hero list, so heroes, points and recorded view
        // calls all have to be emptied before anything is counted again.
        run().HeroDataList.clear();
        MapDataManager::Instance().ClearData();
        views_.calls.clear();
        auto s = Point(301, 100, 5, 5, c.people);
        std::vector<int> ids;
        for (size_t i = 0; i < c.a4.size(); ++i) {
            // A strength of at least 200 against a danger of 100 keeps the failure roll out of
            // these cases.
            Hero(static_cast<int>(5 + i), 200, c.a4[i]);
            ids.push_back(static_cast<int>(5 + i));
        }
        auto t = Task(301, ETask_Call, ids);
        t->CheckResult();
        EXPECT_EQ(static_cast<int>(t->CallHeroIDList.size()), c.want) << c.a4.size() << " members";
        // Recruits leave the point and enter the hero list, so both counts move by the same
        // number.
        EXPECT_EQ(s->people_num, c.people - c.want);
        EXPECT_EQ(run().GetHeroTotleNum(), static_cast<int>(c.a4.size()) + c.want);
        for (int id : t->CallHeroIDList) {
            EXPECT_NE(run().GetHeroDataByID(id), nullptr);
            // The view must be told of each recruit exactly once.
            EXPECT_EQ(views_.Count("HeroManager.AddAHero " + std::to_string(id)), 1);
        }
    }
}

TEST_F(TaskTest, RecruitsAreCutToTheShelterRoom) {
    auto s = Point(301, 100, 5, 5, 3);
    // Twenty heroes at home and four travelling make 24. A party of four offers two recruits, but
    // the shelter holds 25, so just one may join.
    for (int i = 0; i < 20; ++i) Hero(100 + i, 0);
    for (int i = 0; i < 4; ++i) Hero(5 + i, 200);
    auto t = Task(301, ETask_Call, {5, 6, 7, 8});
    t->CheckResult();
    EXPECT_EQ(t->CallHeroIDList.size(), 1u);
    EXPECT_EQ(s->people_num, 2);
    EXPECT_EQ(run().GetHeroTotleNum(), 25);

    auto full = Task(301, ETask_Call, {5, 6, 7, 8});
    full->CheckResult();
    EXPECT_TRUE(full->CallHeroIDList.empty());
    // With the shelter full, the people at the point stay there and can be recruited later.
    EXPECT_EQ(s->people_num, 2);
}

TEST_F(TaskTest, SearchOverCarryingRoomBringsNegativeMetal) {
    auto s = Point(301, 100, 30, 40, 0, 1);
    Hero(5, 200, 60);
    run().metal = 20;
    // 25 is the food taken; each piece of loot then uses two draws, one from 0 to 2 and one for
    // the item id.
    Script({25, 0, 5});  // food draw, loot: id from 1 to 13, item 5
    auto t = Task(301, ETask_Search, {5});
    t->CheckResult();
    EXPECT_EQ(Draws(), (std::vector<std::string>{"10,80", "0,3", "1,14"}));
    EXPECT_EQ(t->food_num, 25);
    // Metal gets the room left after loot, at 15 a piece, and food. The figures correspond to a
    // room of 10: 10 - 15 - 25 = -30.
    EXPECT_EQ(t->metal_num, -30);
    EXPECT_EQ(t->EquipIdList, std::vector<int>{5});
    EXPECT_EQ(run().food, 25);
    // 20 - 30 would be -10, so the run's stock stops at zero.
    EXPECT_EQ(run().metal, 0);
    EXPECT_EQ(s->food_num, 5);
    // The point's stock is reduced by the same signed amount: 40 - (-30) = 70.
    EXPECT_EQ(s->metal_num, 70);
    EXPECT_EQ(s->item_num, 0);
}

TEST_F(TaskTest, SearchTakesEverythingWhenItFits) {
    auto s = Point(301, 100, 20, 30, 0, 2);
    Hero(5, 200, 80);
    Hero(6, 200, 80);
    Hero(7, 200, 80);
    // No food amount is queued: 20 food, 30 metal and two pieces at 15 need 80, which fits the
    // party's room, so nothing has to be rationed.
    Script({0, 1, 0, 2});  // two pieces: ids 1 and 2
    auto t = Task(301, ETask_Search, {5, 6, 7});
    t->CheckResult();
    auto draws = Draws();
    draws.resize(4);  // then the cleared map opens its neighbour, whose points are rolled
    EXPECT_EQ(draws, (std::vector<std::string>{"0,3", "1,14", "0,3", "1,14"}));
    EXPECT_EQ(t->food_num, 20);
    EXPECT_EQ(t->metal_num, 30);
    EXPECT_EQ(t->EquipIdList, (std::vector<int>{1, 2}));
    EXPECT_EQ(s->food_num + s->metal_num + s->item_num, 0);
    EXPECT_EQ(run().EquipItemList.size(), 2u);
}

// When the stock exceeds the room, a draw from 0 to 9 decides about the items: 4 halves three
// pieces to one, and 5 keeps all three. The two cases sit on either side of that limit.
TEST_F(TaskTest, SearchMayHalveTheItemsWhenTheStockIsLarge) {
    struct Case {
        int draw;
        size_t items;
    };
    for (const Case c : {Case{4, 1u}, Case{5, 3u}}) {
        run().HeroDataList.clear();
        run().EquipItemList.clear();
        MapDataManager::Instance().ClearData();
        Point(301, 100, 40, 50, 0, 3);
        for (int i = 0; i < 5; ++i) Hero(5 + i, 200, 40);  // sum 200, cap 80, items min(3, 4)
        // The first number settles the halving, the second is the food taken.
        Script({static_cast<double>(c.draw), 30});
        // Queues two draws for each expected piece and no more, since the number of draws depends
        // on the halving.
        for (size_t i = 0; i < c.items; ++i) Script({0, 3});
        auto t = Task(301, ETask_Search, {5, 6, 7, 8, 9});
        t->CheckResult();
        EXPECT_EQ(Draws()[0], "0,10");
        EXPECT_EQ(t->EquipIdList.size(), c.items) << "draw " << c.draw;
        EXPECT_EQ(t->food_num, 30);
        // The room of 80 is filled by items first, then food, then metal: one piece leaves 80 - 15
        // - 30 = 35 metal, three leave 80 - 45 - 30 = 5.
        EXPECT_EQ(t->metal_num, std::min(50, 80 - 15 * static_cast<int>(c.items) - 30));
    }
}

TEST_F(TaskTest, RefusedLootIsNotReported) {
    Point(301, 100, 20, 30, 0, 1);
    Hero(5, 200, 200);
    // The draw will pick id 7, which now has no table row, so adding the item is refused. The
    // task's own list must then leave it out too, or it would report loot the player does not
    // have.
    RemoveItemRow(7);
    Script({0, 7});
    auto t = Task(301, ETask_Search, {5});
    t->CheckResult();
    // Puts the table row back before the checks, so the change does not outlast the resolution it
    // was made for.
    RestoreTestTables();
    EXPECT_TRUE(t->EquipIdList.empty());
    EXPECT_TRUE(run().EquipItemList.empty());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "AddEquipItem  data=null id=7"));
}

TEST_F(TaskTest, ClaimsOnHospitalAndPowerStations) {
    MapDataManager::Instance().MapOpenIDList = {3, 4, 31};
    // The points hold no stock, so the claims below come from the successful search itself and not
    // from anything carried home.
    Point(73, 100, 0, 0, 0, 0);
    Point(55, 100, 0, 0, 0, 0);
    Point(40, 100, 0, 0, 0, 0);
    // A strength of 1000 against 100 rules out failure rolls and wounds, so the same hero can make
    // every trip.
    Hero(5, 1000, 100);
    Task(73, ETask_Search, {5})->CheckResult();
    EXPECT_EQ(run().HospitalTake, 1);
    EXPECT_EQ(views_.Count("MainUI.bShowNewHouse"), 1);
    // A second search of a place already claimed must not announce the new house again.
    Task(73, ETask_Search, {5})->CheckResult();
    EXPECT_EQ(views_.Count("MainUI.bShowNewHouse"), 1);
    Task(40, ETask_Search, {5})->CheckResult();
    // Each station has its own slot: point 40 fills slot 1 and point 55 fills slot 0.
    EXPECT_EQ(run().PowerMTake, (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(views_.Count("MainUI.bShowNewHouse"), 2);
    Task(55, ETask_Search, {5})->CheckResult();
    EXPECT_EQ(run().PowerMTake, (std::array<int, 3>{1, 1, 0}));
    // A scouting success claims nothing.
    Point(92, 100, 0, 0, 0, 0);
    Task(92, ETask_See, {5})->CheckResult();
    EXPECT_EQ(run().PowerMTake[2], 0);
}

TEST_F(TaskTest, WoundsAndExperienceAfterSuccess) {
    struct Case {
        bool ambushed;
        int d;
        int hp;
        int exp;
    };
    // Each member loses half the danger percentage in health, rounded down: 21 costs 10 and 5
    // costs 2. An ambush raises the 10 to 15. Experience is 5 while the danger is above zero; at
    // zero or below there are neither wounds nor experience.
    const Case cases[] = {
        {false, 21, 90, 5}, {true, 21, 85, 5}, {false, 5, 98, 5}, {false, 0, 100, 0}, {false, -30, 100, 0}};
    for (const auto& c : cases) {
        run().HeroDataList.clear();
        MapDataManager::Instance().ClearData();
        Point(40, 100, 0, 0, 0, 0);  // map 4 opens no neighbour
        auto h = Hero(5, 100 - c.d);
        auto t = Task(40, ETask_See, {5});
        t->BAttacked = c.ambushed;
        // Fixing the success in advance skips the roll, which d = 21 would otherwise need.
        t->ResultType = ETaskResult_Success;
        t->CheckResult();
        EXPECT_EQ(h->HP, c.hp) << "d " << c.d << (c.ambushed ? " ambushed" : "");
        EXPECT_EQ(h->Exp, c.exp) << "d " << c.d;
    }
}

TEST_F(TaskTest, ClearingEveryPointOfAMapOpensItsNeighbours) {
    MapDataManager::Instance().MapOpenIDList = {8};
    auto a = Point(801, 100, 0, 0, 0, 1);
    // Point 801 keeps its one item throughout. With BSafeHouse false, that leftover does not hold
    // the map back.
    a->BSafeHouse = false;
    auto b = Point(802, 100, 10, 0, 0, 0);
    Hero(5, 200, 200);
    // Takes the last 10 food of point 802, after which map 9 is opened behind map 8.
    Task(802, ETask_Search, {5})->CheckResult();
    EXPECT_EQ(b->food_num, 0);
    EXPECT_EQ(MapDataManager::Instance().MapOpenIDList, (std::vector<int>{8, 9}));
}

TEST_F(TaskTest, TeamNameIsTheFirstLivingMember) {
    auto h = Hero(6, 10);
    h->NameIndex1 = 3;
    h->NameIndex2 = 4;
    // No hero has id 99, so the search moves on to 6. The name is put together with the NameIndex2
    // part first; if no member is found, it is empty.
    EXPECT_EQ(Task(101, ETask_See, {99, 6})->GetTeamHeroName(), "Second4 First3");
    EXPECT_EQ(Task(101, ETask_See, {99})->GetTeamHeroName(), "");
}

TEST_F(TaskTest, MissingPointIsLoggedAndSkipped) {
    Hero(5, 200);
    auto t = Task(555, ETask_Search, {5});
    // A point that does not exist counts as unscouted, which makes a search three nights long.
    EXPECT_EQ(t->Day, 3);
    // With success preset, CheckResult goes straight to the rewards, where the point lookup fails;
    // it must log that and carry on without loot.
    t->ResultType = ETaskResult_Success;
    t->CheckResult();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetSceneData  notFind id=555"));
    EXPECT_TRUE(t->EquipIdList.empty());
}

}  // namespace
