/*
 * Exercises the change of day and the shelter danger figure of GameData. A test fills the one
 * shared GameData with survivors, rooms, tasks and stores, calls NextDay, and reads back the
 * stores, the survivors, the view calls, the log and the save. The expected values also pin the
 * order inside a day: level gains come before room output, the dead leave before rooms work and
 * meals are counted, stores are cut to their cap after cooking and eating, and the save comes
 * last. Loops over cases clear GameData first, or one case's roster would count in the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Settings.h"
#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/TaskData.h"
#include "world/TrapManager.h"
#include "world/WorldTypes.h"

namespace {

// Starts each test on day 5 with 100 food and an empty set of expectations; the helpers below add
// survivors, rooms, guards and opened map nodes straight into the shared data.
class DayTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        run().InitHouse();
        run().LaderIndex = 2;  // no leader effect on the change of day
        run().day = 5;
        run().food = 100;
    }
    GameData& run() { return GameData::Instance(); }
    // Adds a level 1 survivor. The first attribute is stored doubled because the fighting value is
    // half of it, so `attack` is the number that the danger tests see. The fourth attribute, `a4`,
    // is what a kitchen or recreation worker contributes.
    std::shared_ptr<HeroData> Hero(int id, int a4 = 40, int attack = 10) {
        auto h = std::make_shared<HeroData>(id, 10);
        h->Level = 1;
        h->Att = {attack * 2, 30, 30, a4};
        run().HeroDataList.push_back(h);
        return h;
    }
    // Changes the room in place if InitHouse already made it, so that no second entry with the
    // same id appears. The worker list is replaced, not extended.
    std::shared_ptr<HouseData> Room(int id, int type, std::vector<int> workers = {}) {
        auto h = run().GetHouseData(id);
        if (!h) {
            h = std::make_shared<HouseData>(id / 10, id);
            run().HouseDataList.push_back(h);
        }
        h->HouseType = type;
        h->HeroIDList = std::move(workers);
        return h;
    }
    void Defenders(std::vector<int> ids) { run().GetDefenceHouseData()->HeroIDList = std::move(ids); }
    // Only the number of opened ids matters to the danger figure, so the ids are simply distinct
    // made-up ones. The list is emptied first because the manager is shared between cases.
    void OpenPct(int tenths) {
        MapDataManager::Instance().MapOpenIDList.clear();
        for (int i = 0; i < tenths; ++i) MapDataManager::Instance().MapOpenIDList.push_back(1000 + i);
    }
};

// A task is over when its Day is 0 or less, so a and c end while b stays out. The returning ids
// are listed task by task, the called survivors after the team, which gives 5, 6, 9 and then 8,
// 42.
TEST_F(DayTest, ExpeditionsComeHomeInOrder) {
    for (int id : {5, 6, 7, 8, 9, 10}) Hero(id)->State = HState_Task_Search;
    auto a = std::make_shared<TaskData>();
    a->Day = 0;
    a->HeroIDList = {5, 6};
    a->CallHeroIDList = {9};
    auto b = std::make_shared<TaskData>();
    b->Day = 1;
    b->HeroIDList = {7};
    auto c = std::make_shared<TaskData>();
    c->Day = -100;
    // No survivor 42 exists. The id is still reported as back, and the failed lookup is only
    // logged.
    c->HeroIDList = {8, 42};
    run().TaskDataList = {a, b, c};
    EXPECT_TRUE(run().RemoveEndTask());
    EXPECT_EQ(run().TaskBackHeroIDList, (std::vector<int>{5, 6, 9, 8, 42}));
    EXPECT_EQ(run().TaskDataList, (std::vector<std::shared_ptr<TaskData>>{b}));
    EXPECT_EQ(run().GetHeroDataByID(5)->State, HState_null);
    EXPECT_EQ(run().GetHeroDataByID(7)->State, HState_Task_Search);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetHeroDataByID not find herodata id=42"));
    // With nothing more to end, the call returns false and also empties the list of the call
    // before.
    EXPECT_FALSE(run().RemoveEndTask());
    EXPECT_TRUE(run().TaskBackHeroIDList.empty());
}

// Output is the sum of the workers' attributes over 10, rounded down: 47 + 52 = 99 gives 9. Leader
// 5 doubles the kitchen and leader 3 the recreation room, and the doubling comes before the
// division: 198 / 10 is 19, where doubling the result would give 18.
TEST_F(DayTest, KitchenAndRecreationOutput) {
    struct Case {
        int leader;
        int type;
        int food, happy;
    };
    const Case cases[] = {
        {1, EHouseType_kitchen, 9, 0},    {5, EHouseType_kitchen, 19, 0},    {3, EHouseType_kitchen, 9, 0},
        {1, EHouseType_recreation, 0, 9}, {3, EHouseType_recreation, 0, 19}, {5, EHouseType_recreation, 0, 9},
    };
    for (const auto& c : cases) {
        run().Clear();
        run().InitHouse();
        run().LaderIndex = c.leader;
        run().food = 100;
        run().happy = 0;
        // Attribute 4 of 39 and 44 is 47 and 52 after the day's experience lifts both to level 2.
        Hero(5, 39)->Exp = 15;
        Hero(6, 44)->Exp = 15;
        // Four idle survivors bring the roster to six, and each eats one food, hence the 6 taken
        // off below.
        for (int i = 0; i < 4; ++i) Hero(20 + i);
        Room(11, c.type, {5, 6});
        run().NextDay();
        EXPECT_EQ(run().GetHeroDataByID(5)->Level, 2);
        EXPECT_EQ(run().food, 100 + c.food - 6) << "leader " << c.leader << " type " << c.type;
        EXPECT_EQ(run().happy, c.happy) << "leader " << c.leader << " type " << c.type;
    }
}

TEST_F(DayTest, StaleWorkerCountsThirtyAndIsDropped) {
    Hero(5, 50);
    auto k = Room(11, EHouseType_kitchen, {5, 77});
    run().NextDay();
    EXPECT_EQ(k->HeroIDList, std::vector<int>{5});
    // The unknown worker 77 still counts 30 on the day its id is dropped: 80 / 10 = 8 cooked and 1
    // eaten leaves 107.
    EXPECT_EQ(run().food, 100 + (50 + 30) / 10 - 1);
}

// Everybody in the hospital is back at full health and off duty after one day, and the room's list
// is emptied, the unknown id 99 included. Survivor 6 is hurt but not in the room, so a night alone
// heals nothing under leader 2.
TEST_F(DayTest, HospitalHealsAndEmpties) {
    auto h = Hero(5);
    h->HP = 20;
    h->SetState(HState_Oduty, 12);
    Hero(6)->HP = 1;
    auto room = Room(12, EHouseType_Hospital, {5, 99});
    run().NextDay();
    EXPECT_EQ(h->HP, 100);
    EXPECT_EQ(h->State, HState_null);
    EXPECT_EQ(h->HouseID, 0);
    EXPECT_TRUE(room->HeroIDList.empty());
    EXPECT_EQ(run().GetHeroDataByID(6)->HP, 1);
}

// Health of 0 or below means dead. Such a survivor has to vanish from every place that refers to
// the id: the roster, the guards, the actors in the view, the worn equipment and the room lists.
TEST_F(DayTest, DeathsLeaveRosterDefenceActorsAndGear) {
    auto a = Hero(5);
    auto b = Hero(6);
    auto c = Hero(7);
    auto d = Hero(8);
    b->HP = 0;
    c->HP = -9900;
    run().AddEquipItem(20);
    run().WearEquip(6, 20);
    Defenders({6, 5, 7});
    auto k = Room(11, EHouseType_recreation, {6, 8});
    run().NextDay();
    EXPECT_EQ(run().HeroDataList, (std::vector<std::shared_ptr<HeroData>>{a, d}));
    EXPECT_EQ(run().GetDefenceHouseData()->HeroIDList, std::vector<int>{5});
    EXPECT_EQ(views_.Count("HeroManager.RemoveHero 6"), 1);
    EXPECT_EQ(views_.Count("HeroManager.RemoveHero 7"), 1);
    // The dead survivor's weapon is free again, for the bag and for anyone.
    EXPECT_EQ(run().EquipItemList[0]->HeroID, 0);
    EXPECT_EQ(run().GetNotWearEquipItem(20), run().EquipItemList[0]);
    // The recreation room drops the dead worker's id and counts it 30.
    EXPECT_EQ(k->HeroIDList, std::vector<int>{8});
    // The dead worker's own attribute is 40 and would have made 8; counting 30 makes 7, which
    // shows that the dead leave before the rooms work.
    EXPECT_EQ(run().happy, (30 + 40) / 10);
}

// Ids come back: a recruit who gets a dead survivor's id starts with nothing worn, also when an
// older save still marks a piece with that id.
TEST_F(DayTest, ARecruitWithADeadSurvivorsIdWearsNothing) {
    Hero(5);
    auto dead = Hero(15);
    // Two pieces that go into different slots, so both equipment ids of the recruit are checked
    // below.
    run().AddEquipItem(20);
    run().AddEquipItem(1);
    run().WearEquip(15, 20);
    run().WearEquip(15, 1);
    dead->HP = 0;
    run().NextDay();
    // The id draw starts from the number of survivors, so this count has to hold before the
    // scripted value means anything.
    ASSERT_EQ(run().GetHeroTotleNum(), 1);
    Script({14});  // the id draw: one survivor + 14 = the dead survivor's 15
    ASSERT_EQ(run().AddAHero(), 15);
    for (const auto& e : run().EquipItemList) EXPECT_EQ(e->HeroID, 0) << e->ID;
    EXPECT_EQ(run().GetHeroDataByID(15)->EquipID1, 0);
    EXPECT_EQ(run().GetHeroDataByID(15)->EquipID2, 0);

    // A piece a save kept marked with an id nobody holds is not the next recruit's either.
    run().EquipItemList[1]->HeroID = 40;
    // Two survivors now, and 2 + 38 = 40, the id the piece was marked with.
    Script({38});
    ASSERT_EQ(run().AddAHero(), 40);
    EXPECT_EQ(run().EquipItemList[1]->HeroID, 0);
}

// A day counts as hungry when the food is below the number of survivors less 5. With eight
// survivors 2 is too little and 3 is enough, and one sufficient day sets the counter back to 0.
// The third hungry day in a row loses the run.
TEST_F(DayTest, HungerCounterAndLoss) {
    for (int i = 0; i < 8; ++i) Hero(5 + i);
    run().food = 2;
    run().NextDay();
    EXPECT_EQ(run().noFoodDayNum, 1);
    EXPECT_EQ(views_.calls, std::vector<std::string>{"PopWordUI.Pop red " + TestText(306)});
    // Eight survivors eat from a store of 2, and the store stops at 0 instead of going negative.
    EXPECT_EQ(run().food, 0);
    EXPECT_EQ(engine::Settings::GetInt("day1"), 6);

    run().food = 3;
    run().NextDay();
    EXPECT_EQ(run().noFoodDayNum, 0);

    run().food = 0;
    run().NextDay();
    run().NextDay();
    EXPECT_EQ(run().noFoodDayNum, 2);
    EXPECT_EQ(engine::Settings::GetInt("day1"), 9);
    // Drops the warnings of the earlier days, so the comparison below shows that the losing day
    // opens the game over view without another warning.
    views_.calls.clear();
    run().NextDay();
    EXPECT_EQ(run().noFoodDayNum, 3);
    EXPECT_EQ(run().day, 10);
    EXPECT_EQ(views_.calls, std::vector<std::string>{"GameOverUI.Open"});
    // The day itself went on to 10, but the stored value stays at that of the last day survived.
    EXPECT_EQ(engine::Settings::GetInt("day1"), 9);  // not saved
}

TEST_F(DayTest, EmptyShelterIsLost) {
    Hero(5)->HP = 0;
    // Any earlier save is removed first, so a file found afterwards could only come from the lost
    // day.
    std::filesystem::remove(SavePath());
    run().NextDay();
    EXPECT_EQ(views_.calls, (std::vector<std::string>{"HeroManager.RemoveHero 5", "GameOverUI.Open"}));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

// The two dead must be gone before hunger is judged. With all six counted the limit would be 6 - 5
// = 1 and a store of 0 would be a hungry day; with four it is -1.
TEST_F(DayTest, FailedTeamComingHomeDeadIsNotFed) {
    for (int i = 0; i < 6; ++i) Hero(5 + i);
    auto t = std::make_shared<TaskData>();
    t->Day = 0;
    t->HeroIDList = {9, 10};
    run().TaskDataList = {t};
    run().GetHeroDataByID(9)->HP = -9900;
    run().GetHeroDataByID(10)->HP = -9900;
    run().food = 0;
    // The team has to be brought home before the day changes, as the caller's first step.
    run().RemoveEndTask();
    run().NextDay();
    EXPECT_EQ(run().GetHeroTotleNum(), 4);
    EXPECT_EQ(run().noFoodDayNum, 0);  // 0 food is not below 4 - 5
}

// Two store rooms raise the cap from 150 to 350, 100 for each. Food is 400 - 4 eaten = 396 and is
// cut to 350, happiness loses 1, and metal stays below the cap. Leader 1 gives 6 health, so 50
// becomes 56 and 96 stops at 100.
TEST_F(DayTest, EatingCapsAndLeaderOneHealing) {
    for (int i = 0; i < 4; ++i) Hero(5 + i);
    run().LaderIndex = 1;
    run().GetHeroDataByID(5)->HP = 96;
    run().GetHeroDataByID(6)->HP = 50;
    run().food = 400;
    run().metal = 200;
    run().happy = 351;
    Room(11, EHouseType_WearHouse);
    Room(12, EHouseType_WearHouse);
    run().NextDay();
    EXPECT_EQ(run().food, 350);
    EXPECT_EQ(run().metal, 200);
    EXPECT_EQ(run().happy, 350);
    EXPECT_EQ(run().GetHeroDataByID(5)->HP, 100);
    EXPECT_EQ(run().GetHeroDataByID(6)->HP, 56);
    for (const auto& h : run().HeroDataList) EXPECT_EQ(h->AP, 0);
}

// The unlock is stored in the settings when day 100 is reached, and the following day must not
// announce it again.
TEST_F(DayTest, DayHundredUnlocksLeaderThreeOnce) {
    Hero(5);
    run().day = 99;
    run().NextDay();
    EXPECT_EQ(engine::Settings::GetInt("lader_3"), 1);
    EXPECT_EQ(views_.Count("PopWordUI.Pop green " + TestText(62)), 1);
    run().NextDay();
    EXPECT_EQ(views_.Count("PopWordUI.Pop green " + TestText(62)), 1);
}

TEST_F(DayTest, WorkBusyMarksAreCleared) {
    auto h = Hero(5);
    h->AP = 100;
    run().NextDay();
    EXPECT_EQ(h->AP, 0);
}

// One row of the danger table. `want` is the percentage, and the q in the row notes is the
// strength of the threat that the fighting values and traps are held against.
struct DangerCase {
    int day;
    int open;                    // tens of percent
    std::vector<int> defenders;  // fighting values
    std::vector<int> traps;
    int want;
};

// The result is the uncovered part of the threat in percent, rounded down and not below 0. For q =
// 330 against 100 that is 230 / 330, or 69. Without guards, or with guards worth nothing, it is
// 100 whatever the traps would add.
TEST_F(DayTest, ShelterDangerFormula) {
    const DangerCase cases[] = {
        {1, 0, {1}, {}, 50},               // 1.05f * 60 is just below 63: q = 2, not 3
        {1, 0, {50}, {}, 0},               // q = 2
        {1, 2, {50}, {}, 49},              // q = 99
        {12, 3, {100}, {}, 69},            // q = 330
        {24, 6, {150}, {}, 78},            // q = 700
        {36, 10, {150, 150}, {4, 4}, 64},  // q = 1168, traps 120
        {5, 0, {}, {4}, 100},              // nobody guards
        {5, 0, {0, 0}, {4, 4}, 100},       // guards without fighting value
        {17, 0, {10}, {}, 90},             // q = 111
        {18, 0, {10}, {}, 93},             // q = 154
    };
    for (const auto& c : cases) {
        // Clearing also removes the traps of the row before. The later rows with a single weak
        // guard rely on it: left-over traps worth 120 would outweigh their q of 111.
        run().Clear();
        run().InitHouse();
        run().day = c.day;
        OpenPct(c.open);
        std::vector<int> ids;
        for (size_t i = 0; i < c.defenders.size(); ++i) {
            Hero(static_cast<int>(5 + i), 40, c.defenders[i]);
            ids.push_back(static_cast<int>(5 + i));
        }
        Defenders(ids);
        // Each trap of type 4 adds 60, so the row with two of them reaches 150 + 150 + 120 = 420,
        // the attack value looked for in the log below.
        for (int t : c.traps) TrapManager::Instance().AddTrap(t);
        EXPECT_EQ(run().GetSafeHouseDangerPct(), c.want) << "day " << c.day << " open " << c.open * 10;
    }
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "dangelvalue=1168  attackvalue=420"));
}

// Unlike a missing worker, a missing guard adds nothing: q is 99 against 50, which gives 49, the
// same as for the lone guard in the table above.
TEST_F(DayTest, ShelterDangerWithAMissingDefender) {
    Hero(5, 40, 50);
    Defenders({5, 77});
    run().day = 1;
    OpenPct(2);
    EXPECT_EQ(run().GetSafeHouseDangerPct(), 49);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetHeroDataByID not find herodata id=77"));
}

TEST_F(DayTest, ShelterDangerInSinglePrecision) {
    // Open shares off the tens: exact arithmetic gives q one higher in each case.
    struct Case {
        int nodes, open, day, defender, wantQ, want;
    };
    const Case cases[] = {
        {26, 3, 6, 61, 110, 44},   // o 12: float(60) * 0.01f * 60 is just below 36
        {26, 4, 6, 61, 141, 56},   // o 16: just below 48
        {11, 2, 12, 61, 251, 75},  // o 20: x is just below 4.2
        {11, 1, 1, 10, 50, 80},    // o 10: x is just below 1.85
    };
    for (const auto& c : cases) {
        // The open share is taken over the nodes less one: 3 opened of 26 is 3 / 25 = 12 percent,
        // and 2 of 11 is 20.
        nodes_->mapItemList.resize(static_cast<size_t>(c.nodes));
        // Without this a line logged by an earlier case could satisfy the check at the end of the
        // loop.
        log_->Clear();
        run().Clear();
        run().InitHouse();
        run().day = c.day;
        OpenPct(c.open);
        Hero(5, 40, c.defender);
        Defenders({5});
        EXPECT_EQ(run().GetSafeHouseDangerPct(), c.want) << "day " << c.day << " open " << c.open;
        // The percentage alone does not always tell q from its neighbour: against 61, both 251 and
        // 252 give 75. The logged value does.
        EXPECT_TRUE(log_->Contains(
            engine::LogLevel::Error,
            "dangelvalue=" + std::to_string(c.wantQ) + "  attackvalue=" + std::to_string(c.defender)))
            << "day " << c.day << " open " << c.open;
    }
}

// Horde days fall on multiples of six in the days tried here.
TEST_F(DayTest, HordeDays) {
    for (int d : {6, 12, 18, 24}) {
        run().day = d;
        EXPECT_TRUE(run().BHaveMoreZombie());
    }
    run().day = 7;
    EXPECT_FALSE(run().BHaveMoreZombie());
}

}  // namespace

namespace {

// Reads the file as raw bytes. If it cannot be opened the result is empty, so a missing save shows
// up as a difference in the comparison.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(DayTest, SaveComesLastAndHoldsTheNewDay) {
    auto h = std::make_shared<HeroData>(5, 10);
    h->Level = 1;
    h->Att = {10, 10, 10, 60};
    GameData::Instance().HeroDataList.push_back(h);
    GameData::Instance().GetHouseData(11)->HouseType = EHouseType_kitchen;
    GameData::Instance().GetHouseData(11)->HeroIDList = {5};
    GameData::Instance().food = 1000;
    GameData::Instance().NextDay();
    auto saved = FileBytes(SavePath());
    // Equality means that nothing serialized changed after the file was written.
    EXPECT_EQ(saved, GameData::Instance().Serialize());
    // Day 6, food cut to the cap of 150 after cooking 6 and eating 1.
    EXPECT_EQ(saved[4], 6);
    EXPECT_EQ(GameData::Instance().food, 150);
    // The day's experience is in place too, and 5 is not yet enough to leave level 1.
    EXPECT_EQ(h->Exp, 5);
}

}  // namespace
