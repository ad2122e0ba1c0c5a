/*
 * Drives the state of one run through new games, rooms, stores, tasks, fresh ids and a day change,
 * and compares the lists and numbers left behind. That state sits in singletons, so a test that
 * loops over cases dirties or clears it before the next pass. Random draws come from the fixture:
 * Script queues answers, a draw with none queued gets its minimum, and Draws returns the requested
 * ranges as "min,max" and empties the record. View calls and log lines are recorded as well, so
 * side effects can be checked in order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Settings.h"
#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

namespace {

class GameDataTest : public WorldTest {
protected:
    GameData& run() { return GameData::Instance(); }
    // Puts a level-1 survivor in the roster and, for a nonzero weapon id, adds the piece to the
    // inventory before wearing it. WearEquip gets bare ids, so both the survivor and the piece
    // have to be in their lists first.
    std::shared_ptr<HeroData> Hero(int id, int weapon = 0) {
        auto h = std::make_shared<HeroData>(id, 10);
        h->Level = 1;
        run().HeroDataList.push_back(h);
        if (weapon) {
            run().AddEquipItem(weapon);
            run().WearEquip(id, weapon);
        }
        return h;
    }
    // Packs each piece as item id * 100 + wearer id, in inventory order: 2506 is item 25 worn by
    // survivor 6, and 2000 is item 20 worn by nobody. The packing stays unambiguous while survivor
    // ids are below 100.
    std::vector<int> Inventory() {
        std::vector<int> out;
        for (const auto& e : run().EquipItemList) out.push_back(e->ID * 100 + e->HeroID);
        return out;
    }
};

TEST_F(GameDataTest, NewGameForEachLeader) {
    for (int leader = 0; leader <= 5; ++leader) {
        SCOPED_TRACE(leader);
        run().LaderIndex = leader;
        // Leftovers of an earlier run are planted here, so the checks below can tell a value that
        // was reset from one that was zero all along.
        run().noFoodDayNum = 2;
        GameEventManager::Instance().HelpPct = 40;
        GameEventManager::Instance().CheckIndex = 6;
        run().PowerMTake = {1, 1, 1};
        run().HospitalTake = 1;
        run().TaskDataList.push_back(std::make_shared<TaskData>());
        run().InitANewGameData();

        std::vector<int> ids;
        for (const auto& h : run().HeroDataList) ids.push_back(h->ID);
        std::vector<int> want = {5, 6, 7, 8, 9, 10};
        if (leader == 0) {
            // Every draw answers its minimum: the extra ids are 6 + 10 and 7 + 10.
            want.push_back(16);
            want.push_back(17);
        }
        EXPECT_EQ(ids, want);
        EXPECT_EQ(run().day, 1);
        EXPECT_EQ(run().happy, 90);
        EXPECT_EQ(run().metal, 90);
        EXPECT_EQ(run().food, 40);
        EXPECT_EQ(run().powerMax, 50);
        EXPECT_EQ(run().poweruse, 0);
        EXPECT_EQ(run().noFoodDayNum, 2);  // a new game keeps it
        EXPECT_EQ(run().HouseFloor, 1);
        ASSERT_EQ(run().HouseDataList.size(), 3u);
        // Room ids are floor * 10 plus the position on the floor, so the first floor holds 10, 11
        // and 12, and its last room starts empty.
        EXPECT_EQ(run().HouseDataList[0]->ID, 10);
        EXPECT_EQ(run().HouseDataList[0]->HouseType, EHouseType_Defense);
        EXPECT_EQ(run().HouseDataList[2]->ID, 12);
        EXPECT_EQ(run().HouseDataList[2]->HouseType, EHouseType_null);
        EXPECT_TRUE(run().TaskDataList.empty());
        EXPECT_EQ(run().PowerMTake, (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(run().HospitalTake, 0);
        EXPECT_EQ(GameEventManager::Instance().HelpPct, 0);
        EXPECT_EQ(GameEventManager::Instance().CheckIndex, 0);
        EXPECT_FALSE(MapDataManager::Instance().MapOpenIDList.empty());
        if (leader == 4) {
            // The same item id can appear several times, one entry per piece: item 25 is worn by
            // survivors 6 and 7, while one item 40 is worn by 8 and a second one lies unused.
            EXPECT_EQ(Inventory(), (std::vector<int>{100, 200, 300, 2000, 6000, 2506, 2507, 4008, 4000}));
            EXPECT_EQ(run().GetHeroDataByID(6)->EquipID2, 25);
            EXPECT_EQ(run().GetHeroDataByID(8)->EquipID1, 40);
        } else {
            // Here item 20 goes to survivors 6 and 8 and item 60 to survivor 7, with a spare 60
            // left over.
            EXPECT_EQ(Inventory(), (std::vector<int>{100, 200, 300, 2006, 6007, 2008, 6000}));
            EXPECT_EQ(run().GetHeroDataByID(7)->EquipID2, 60);
        }
        // Starting a game also saves it at once and mirrors the day in the settings under "day1".
        EXPECT_TRUE(std::filesystem::exists(SavePath()));
        EXPECT_EQ(engine::Settings::GetInt("day1"), 1);
    }
}

TEST_F(GameDataTest, FloorsAndCaps) {
    run().InitHouse();
    EXPECT_EQ(run().GetHouseMaxPeoplenNum(), 25);
    run().AddNewFloor();
    std::vector<int> ids;
    // Packed as floor * 100 + room id: 223 is room 23 on floor 2. The second floor has four rooms
    // where the first has three, and each of the two floors adds 25 places.
    for (const auto& h : run().HouseDataList) ids.push_back(h->floor * 100 + h->ID);
    EXPECT_EQ(ids, (std::vector<int>{110, 111, 112, 220, 221, 222, 223}));
    EXPECT_EQ(run().GetHouseMaxPeoplenNum(), 50);

    run().GetHouseData(21)->HouseType = EHouseType_WearHouse;
    run().GetHouseData(22)->HouseType = EHouseType_WearHouse;
    EXPECT_EQ(run().GetMaxGoodsNum(), 350);
    // One value far above the cap of 350, one below it and one just a single unit above:
    // CheckGoodsValue cuts 400 and 351 to 350 and leaves 200 alone.
    run().food = 400;
    run().metal = 200;
    run().happy = 351;
    run().CheckGoodsValue();
    EXPECT_EQ(run().food, 350);
    EXPECT_EQ(run().metal, 200);
    EXPECT_EQ(run().happy, 350);
    EXPECT_EQ(run().GetHouseTypeNum(EHouseType_WearHouse), 2);
    EXPECT_EQ(run().GetHouseData(99), nullptr);
}

TEST_F(GameDataTest, StoresNeverGoBelowZeroAndIgnoreTheCap) {
    run().metal = 30;
    run().ChangeMetal(-50);
    EXPECT_EQ(run().metal, 0);
    // ChangeMetal guards only the lower end. The upper cap is applied by CheckGoodsValue, so a
    // gain can stand above the cap until that runs.
    run().ChangeMetal(500);
    EXPECT_EQ(run().metal, 500);
    run().Changefood(-1);
    EXPECT_EQ(run().food, 0);
    run().happy = 5;
    run().ChangeHappy(-6);
    EXPECT_EQ(run().happy, 0);
}

TEST_F(GameDataTest, IdleListPutsTheArmedFirst) {
    auto a = Hero(1);
    auto b = Hero(2, 20);
    auto c = Hero(3);
    auto d = Hero(4, 23);
    auto busy = Hero(5);
    // Either a nonzero AP or a task state is enough to drop a survivor from the idle list, even
    // one who carries a weapon, as survivor 6 does.
    busy->AP = 1;
    auto away = Hero(6, 22);
    away->State = HState_Task_See;
    // Within the armed and the unarmed group the roster order is kept: 2 and 4 first, then 1 and
    // 3.
    EXPECT_EQ(run().GetNullTaskHeroList(), (std::vector<std::shared_ptr<HeroData>>{b, d, a, c}));
}

TEST_F(GameDataTest, AddTaskPutsMembersOnTheTask) {
    for (int id : {5, 6, 7}) Hero(id);
    for (int type : {ETask_See, ETask_Search, ETask_Call}) {
        auto t = std::make_shared<TaskData>();
        t->TaskType = type;
        // A different scene id per task lets GetTaskBySceneID tell the three apart, since they
        // stay in the list together.
        t->SceneID = 100 + type;
        t->HeroIDList = {5, 7};
        // The recorder keeps adding calls, so it is emptied before each task to leave just the two
        // hides of this one.
        views_.calls.clear();
        run().AddTask(t);
        // The state is derived from the task type as type + 2. Survivor 6 is not on the task and
        // has to stay at 0.
        EXPECT_EQ(run().GetHeroDataByID(5)->State, type + 2);
        EXPECT_EQ(run().GetHeroDataByID(7)->State, type + 2);
        EXPECT_EQ(run().GetHeroDataByID(6)->State, 0);
        EXPECT_EQ(views_.calls, (std::vector<std::string>{"HeroManager.Hide 5", "HeroManager.Hide 7"}));
        EXPECT_EQ(run().GetTaskBySceneID(100 + type), t);
    }
    EXPECT_EQ(run().TaskDataList.size(), 3u);
    EXPECT_EQ(run().GetTaskBySceneID(5), nullptr);
}

TEST_F(GameDataTest, NewGameDrawOrder) {
    // Every draw answers its minimum: low rolls raise the floor of the next attribute roll.
    const std::vector<std::string> hero = {"190,215", "35,75", "45,75", "55,75", "2,100", "2,100", "0,6",
                                           "0,13",    "0,25",  "0,15",  "0,28",  "0,28",  "0,10"};
    const std::vector<std::string> plain = {"20,30", "20,50", "0,2", "0,2"};
    // The closing "0,10" is drawn because the people roll answers its minimum of 1; a roll of 2 or
    // more would not ask for it.
    const std::vector<std::string> risky = {"25,45", "30,55", "1,4", "1,4", "0,10"};
    const std::vector<std::string> rich = {"3,5", "3,6"};
    for (int leader : {0, 1}) {
        SCOPED_TRACE(leader);
        run().LaderIndex = leader;
        // The points of a map are rolled when it first opens, so the second leader has to start
        // with no map open to see the same draws.
        MapDataManager::Instance().ClearData();
        // Called for its side effect: it discards requests made before the new game.
        Draws();
        run().InitANewGameData();

        std::vector<std::string> want;
        auto add = [&want](const std::vector<std::string>& part) {
            want.insert(want.end(), part.begin(), part.end());
        };
        for (int i = 0; i < 6; ++i) add(hero);
        if (leader == 0) {
            for (int i = 0; i < 2; ++i) {
                // Each extra survivor of leader 0 draws an id first. The six fixed ones have set
                // ids and skip that draw.
                want.push_back("10,100");
                add(hero);
            }
        }
        want.push_back("0,4");                                                        // start map 1
        for (const auto* part : {&plain, &risky, &risky, &risky, &rich}) add(*part);  // points 101..104
        for (const auto* part : {&plain, &risky}) add(*part);                         // map 2
        for (const auto* part : {&plain, &risky, &risky}) add(*part);                 // map 3
        want.push_back("0,4");  // the shelter among map 1's four points
        EXPECT_EQ(Draws(), want);
    }
}

TEST_F(GameDataTest, FreshIdsAndLookups) {
    for (int id : {5, 6, 7}) Hero(id);
    Script({10});  // 3 + 10 = 13 is free
    EXPECT_EQ(run().CreateAID(), 13);
    // This changes two things at once: the count, from which a fresh id is built, grows to 4, and
    // id 14 becomes taken.
    Hero(14);
    random_->ClearRequests();
    Script({10, 11});  // 4 + 10 = 14 is taken, 4 + 11 = 15 is free
    EXPECT_EQ(run().CreateAID(), 15);
    EXPECT_EQ(Draws(), (std::vector<std::string>{"10,100", "10,100"}));
    // A failed lookup returns null and logs an error, so callers have to check the result.
    EXPECT_EQ(run().GetHeroDataByID(999), nullptr);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetHeroDataByID not find herodata id=999"));
    EXPECT_EQ(run().GetDefenceHouseData(), nullptr);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "DefenceHouseData==null"));
}

TEST_F(GameDataTest, CreateAIDGivesUpAndStillFindsAFreeId) {
    // Every draw is answered with 10: 3 + 10 = 13 is taken.
    for (int id : {5, 6, 13}) Hero(id);
    // Far more answers than needed, so that each retry meets the taken id 13 until CreateAID stops
    // drawing. It then logs an error and has to find a free id without the random source.
    Script(std::vector<int>(1000, 10));
    int id = run().CreateAID();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "CreateAID"));
    EXPECT_EQ(id, 14);
    EXPECT_EQ(run().GetHeroDataByID(id), nullptr);
}

TEST_F(GameDataTest, AddAHeroAppendsARolledSurvivor) {
    Hero(5);
    // Just the id draw is scripted; the rolls of the survivor fall back to their minimum.
    Script({40});  // id 1 + 40 = 41
    int id = run().AddAHero();
    EXPECT_EQ(id, 41);
    EXPECT_EQ(run().HeroDataList.back()->ID, 41);
    EXPECT_EQ(run().HeroDataList.back()->BodyID, 10);
}

TEST_F(GameDataTest, ClearKeepsScalarsAndClaims) {
    run().InitHouse();
    Hero(5);
    run().AddEquipItem(1);
    run().day = 12;
    run().HospitalTake = 1;
    run().TaskBackHeroIDList = {5};
    // Clear empties the roster, inventory and rooms but leaves the day, the hospital claim and the
    // returned survivors. Code that begins a new run has to reset those itself, as
    // InitANewGameData does for the day and the claim.
    run().Clear();
    EXPECT_TRUE(run().HeroDataList.empty());
    EXPECT_TRUE(run().EquipItemList.empty());
    EXPECT_TRUE(run().HouseDataList.empty());
    EXPECT_EQ(run().day, 12);
    EXPECT_EQ(run().HospitalTake, 1);
    EXPECT_EQ(run().TaskBackHeroIDList, std::vector<int>{5});
}

TEST_F(GameDataTest, FirstChangeOfDayResetsTheHungerCounter) {
    run().LaderIndex = 2;
    run().noFoodDayNum = 2;
    run().InitANewGameData();
    // The new game leaves the counter at 2, so the 0 below comes from this day change.
    run().NextDay();
    EXPECT_EQ(run().noFoodDayNum, 0);
    EXPECT_EQ(run().day, 2);
}

}  // namespace
