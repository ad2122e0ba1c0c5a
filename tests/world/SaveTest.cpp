/*
 * Checks how a run is written to its slot, read back and refused when damaged. Most tests take one
 * path: PlayedRun fills the singletons, Serialize or Save makes the bytes, ToInts and Walk find a
 * value to change, ToBytes packs the list again, and Deserialize or Load reads it. The singletons
 * outlive each step, so ClearAll stands between writing and reading, or old state could hide a
 * value that was not loaded. Damage before the trap list refuses the whole slot and leaves the run
 * in memory as it was; damage inside the list costs only traps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/AtomicFile.h"
#include "engine/io/Settings.h"
#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/SaveReader.h"
#include "world/SaveWriter.h"
#include "world/SlotHeader.h"
#include "world/TaskData.h"
#include "world/TrapManager.h"
#include "world/WorldTypes.h"

namespace {

// Builds each value from its bytes, lowest first, so the result does not depend on the machine's
// byte order: 2C 01 00 00 gives 44 + 256 = 300. One to three bytes left over at the end are
// dropped.
std::vector<int32_t> ToInts(const std::vector<uint8_t>& b) {
    std::vector<int32_t> out(b.size() / 4);
    for (size_t i = 0; i < out.size(); ++i) {
        uint32_t u = 0;
        for (int k = 0; k < 4; ++k) u |= static_cast<uint32_t>(b[i * 4 + k]) << (8 * k);
        out[i] = static_cast<int32_t>(u);
    }
    return out;
}

// The inverse of ToInts. Going through the unsigned type gives negative values a defined bit
// pattern: -2 becomes FE FF FF FF.
std::vector<uint8_t> ToBytes(const std::vector<int32_t>& v) {
    std::vector<uint8_t> out;
    for (int32_t x : v) {
        auto u = static_cast<uint32_t>(x);
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(u >> (8 * k)));
    }
    return out;
}

// A file that cannot be opened gives an empty vector, not an error, so a caller that needs the
// file has to check for that.
std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Positions of the parts of a save file, found by walking its counts.
struct Layout {
    // Indices into the list from ToInts, not byte offsets; multiply by 4 for a place in the file.
    // For a list, the index is that of its count, and the first record starts one further.
    size_t heroes, equips, floor, rooms, tasks, claims, map, points, events, traps, end;
};

// Reads counts without checking them against the list's size, so it must be given an intact save.
// Tests walk the good save first and damage it afterwards.
Layout Walk(const std::vector<int32_t>& v) {
    Layout l{};
    // Eight single values come first: leader, day, happiness, metal, food, power capacity, power
    // use and days without food.
    size_t i = 8;
    l.heroes = i;
    // A survivor takes 24 values. With the six of a new game the equipment count lies at 8 + 1 + 6
    // * 24 = 153.
    i += 1 + 24 * static_cast<size_t>(v[i]);
    l.equips = i;
    i += 1 + 2 * static_cast<size_t>(v[i]);
    l.floor = i++;
    l.rooms = i;
    size_t r = static_cast<size_t>(v[i++]);
    // A room is floor, id, type and worker count, then that many ids, so its length varies: three
    // workers make 7 values.
    for (size_t k = 0; k < r; ++k) i += 4 + static_cast<size_t>(v[i + 3]);
    l.tasks = i;
    size_t t = static_cast<size_t>(v[i++]);
    // An expedition has the same shape: point, type, days and team size, then the team's ids.
    for (size_t k = 0; k < t; ++k) i += 4 + static_cast<size_t>(v[i + 3]);
    l.claims = i;
    // Three power claims and the hospital claim, with no count before them.
    i += 4;
    l.map = i;
    // The shelter's point id stands alone, before the counted list of open maps.
    i += 1;
    i += 1 + static_cast<size_t>(v[i]);
    l.points = i;
    i += 1 + 7 * static_cast<size_t>(v[i]);
    l.events = i;
    // Help, robber and trader chances and the broadcast day, again without a count.
    i += 4;
    l.traps = i;
    i += 1 + 2 * static_cast<size_t>(v[i]);
    l.end = i;
    return l;
}

class SaveTest : public WorldTest {
protected:
    GameData& run() { return GameData::Instance(); }

    // A new game under `leader`, then a day's worth of changes in every saved part.
    void PlayedRun(int leader) {
        run().LaderIndex = leader;
        if (leader == 0) Script({30, 31});
        run().InitANewGameData();
        auto& r = run();
        r.day = 9;
        r.noFoodDayNum = 1;
        // The first survivor's id is 5, so index 1 is survivor 6, whom the round trip looks up by
        // id.
        r.HeroDataList[1]->Level = 3;
        r.HeroDataList[1]->Exp = 15;
        r.HeroDataList[2]->HP = 37;
        r.HeroDataList[3]->AP = 99;
        r.HeroDataList[4]->SetState(HState_Oduty, 11);
        r.GetHouseData(11)->HouseType = EHouseType_kitchen;
        r.GetHouseData(11)->HeroIDList = {9, 5};
        r.GetDefenceHouseData()->HeroIDList = {6};
        r.AddNewFloor();
        auto t = std::make_shared<TaskData>();
        t->SceneID = 102;
        t->TaskType = ETask_Search;
        t->Day = 2;
        t->HeroIDList = {7, 8};
        // The recruits, equipment, stock, result and flags set from here on are not part of the
        // save. They get values so that the round trip can show them coming back empty.
        t->CallHeroIDList = {44};
        t->EquipIdList = {3};
        t->food_num = 5;
        t->ResultType = ETaskResult_Fail;
        t->BAttacked = t->BSendRecude = t->BBattleSuccess = true;
        r.TaskDataList.push_back(t);
        r.PowerMTake = {1, 0, 1};
        r.HospitalTake = 1;
        GameEventManager::Instance().HelpPct = 4;
        GameEventManager::Instance().RobberPct = 6;
        GameEventManager::Instance().BusinessmanPct = 15;
        GameEventManager::Instance().TianyinghaoGuangboDay = 3;
        TrapManager::Instance().AddTrap(2);
        // Has to come before the next AddTrap, after which back() is another trap. The two traps
        // then differ in days as well as in kind.
        TrapManager::Instance().TrapList.back().Day = 1;
        TrapManager::Instance().AddTrap(4);
        MapDataManager::Instance().MapSceneDataList[1]->metal_num = 3;
    }
    // Forgets the run as the main scene step does before loading.
    void ClearAll() {
        run().Clear();
        MapDataManager::Instance().ClearData();
        GameEventManager::Instance().InitGame();
    }
};

TEST_F(SaveTest, RoundTripForEveryLeader) {
    for (int leader = 0; leader <= 5; ++leader) {
        SCOPED_TRACE(leader);
        PlayedRun(leader);
        ASSERT_TRUE(run().Save());
        auto before = run().Serialize();
        ClearAll();
        // No leader has index 9, so the right index afterwards can only come from the file.
        run().LaderIndex = 9;
        ASSERT_TRUE(run().Load());
        EXPECT_EQ(run().Serialize(), before);
        EXPECT_EQ(run().LaderIndex, leader);
        EXPECT_EQ(run().GetHeroDataByID(6)->Level, 3);
        EXPECT_EQ(run().EquipItemList[3]->type, 2);
        // The slot holds ids, not pointers; loading has to look the table rows up again, for items
        // here and for map points below.
        ASSERT_NE(run().EquipItemList[3]->itemConfig, nullptr);
        const auto& t = run().TaskDataList.at(0);
        EXPECT_EQ(t->HeroIDList, (std::vector<int>{7, 8}));
        EXPECT_TRUE(t->CallHeroIDList.empty());
        EXPECT_TRUE(t->EquipIdList.empty());
        EXPECT_EQ(t->food_num + t->metal_num + t->ResultType, 0);
        EXPECT_FALSE(t->BAttacked || t->BSendRecude || t->BBattleSuccess);
        auto& map = MapDataManager::Instance();
        EXPECT_EQ(map.GetSafeHouseData()->ID, map.SafeHouseID);
        EXPECT_NE(map.MapSceneDataList[0]->sceneConfig, nullptr);
        EXPECT_EQ(GameEventManager::Instance().BusinessmanPct, 15);
        ASSERT_EQ(TrapManager::Instance().TrapList.size(), 2u);
        EXPECT_EQ(TrapManager::Instance().TrapList[0].ID, 2);
        EXPECT_EQ(TrapManager::Instance().TrapList[0].Day, 1);
        // Loading must also make one object for each trap, not just fill the list of data.
        EXPECT_EQ(TrapManager::Instance().TrapGameObjList.size(), 2u);
        EXPECT_EQ(engine::Settings::GetInt("day1"), 9);
        ClearAll();
    }
}

TEST_F(SaveTest, NewGameSizeAndFields) {
    run().LaderIndex = 2;
    run().InitANewGameData();
    auto bytes = ReadAll(SavePath());
    auto& map = MapDataManager::Instance();
    size_t o = map.MapOpenIDList.size();
    size_t p = map.MapSceneDataList.size();
    // The walk gives 195 values besides the open maps and points: 8 for the head, 145 for
    // survivors, 15 for equipment, 1 for the floor, 13 for rooms, 1 for tasks, 4 for claims, 2 for
    // the shelter and open count, 1 for the point count, 4 for the director and 1 for traps. That
    // is 780 bytes, plus 4 for each open map and 28 for each point.
    EXPECT_EQ(bytes.size(), 780 + 4 * o + 28 * p);
    auto v = ToInts(bytes);
    EXPECT_EQ((std::vector<int32_t>(v.begin(), v.begin() + 9)),
              (std::vector<int32_t>{2, 1, 90, 90, 40, 50, 0, 0, 6}));
    EXPECT_EQ(v[9], 5);  // first survivor's id, then its body
    EXPECT_EQ(v[10], 10);
    auto l = Walk(v);
    // The trap list is the last part, so the walk has to end exactly at the end of the file.
    EXPECT_EQ(l.end, v.size());
    EXPECT_EQ(v[l.equips], 7);
    EXPECT_EQ((std::vector<int32_t>(v.begin() + l.equips + 1, v.begin() + l.equips + 15)),
              (std::vector<int32_t>{1, 0, 2, 0, 3, 0, 20, 6, 60, 7, 20, 8, 60, 0}));
    // One floor, then three rooms of four values each: 1 10 7 0, 1 11 0 0 and 1 12 0 0. The range
    // runs one past the start of the tasks to take in their count, 0.
    EXPECT_EQ((std::vector<int32_t>(v.begin() + l.floor, v.begin() + l.tasks + 1)),
              (std::vector<int32_t>{1, 3, 1, 10, 7, 0, 1, 11, 0, 0, 1, 12, 0, 0, 0}));
    EXPECT_EQ(v[l.map], map.SafeHouseID);
    EXPECT_EQ(v[l.traps], 0);
}

TEST_F(SaveTest, GoldenNewGame) {
    // Leader 3, every draw answered with the lowest value of its range except the survivors' rolls.
    run().LaderIndex = 3;
    for (int k = 0; k < 6; ++k) {
        // Thirteen draws for each of six survivors, in the order the game makes them. One draw
        // added, dropped or moved shifts the values after it and changes the golden bytes.
        Script({200.0 + k, 50.0 + k, 40.0 + k, 60.0 - k, 10.0 + k, 90.0 - k, k % 6 * 1.0, k * 2.0, k * 3.0,
                k * 2.0, k * 4.0, k * 4.0, k * 1.0});
    }
    run().InitANewGameData();
    auto bytes = ReadAll(SavePath());
    auto goldenPath = std::filesystem::path(SHELTER_TEST_DATA) / "world" / "GameData_new_leader3.byte";
    // With the variable set, the stored file is rewritten and the test skipped, so such a run
    // compares nothing.
    if (std::getenv("SHELTER_UPDATE_GOLDEN")) {
        std::ofstream(goldenPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        GTEST_SKIP() << "golden written";
    }
    auto golden = ReadAll(goldenPath);
    // An unreadable golden file would come back empty; this tells that apart from a real
    // difference.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(bytes, golden);
}

TEST_F(SaveTest, ShorterSaveReplacesTheWholeFile) {
    PlayedRun(0);
    ASSERT_TRUE(run().Save());
    auto longSize = std::filesystem::file_size(SavePath());
    run().HeroDataList.resize(5);
    ASSERT_TRUE(run().Save());
    // Leader 0 starts with eight survivors. Cutting them to five removes three records of 24 * 4 =
    // 96 bytes, and no other part may change its length.
    EXPECT_EQ(std::filesystem::file_size(SavePath()), longSize - 3 * 96);
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TempPath(SavePath())));
    ClearAll();
    ASSERT_TRUE(run().Load());
    EXPECT_EQ(run().GetHeroTotleNum(), 5);
    EXPECT_EQ(TrapManager::Instance().GetAllTrapNum(), 2);
}

TEST_F(SaveTest, FailedWriteIsReportedAndLeavesTheDaySetting) {
    PlayedRun(1);
    ASSERT_TRUE(run().Save());
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(engine::AtomicFile::TempPath(SavePath()));
    run().day = 10;
    log_->Clear();
    EXPECT_FALSE(run().Save());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GameData.Save failed"));
    // The setting still names day 9: it may move on only after the slot has been written, or it
    // would announce a day that the file does not hold.
    EXPECT_EQ(engine::Settings::GetInt("day1"), 9);
    std::filesystem::remove_all(engine::AtomicFile::TempPath(SavePath()));
    ClearAll();
    ASSERT_TRUE(run().Load());
    EXPECT_EQ(run().day, 9);
}

TEST_F(SaveTest, RecordsFieldByField) {
    // Distinct values in every field, so a swap of two fields shows.
    std::vector<int32_t> heroRow = {61, 10, 3,  15, 11, 1,  47, 52, 60, 33, 100, 64,
                                    99, 22, 13, 40, 20, 17, 4,  19, 12, 14, 21,  9};
    HeroData h;
    h.ID = 61;
    h.BodyID = 10;
    h.Level = 3;
    h.Exp = 15;
    h.HouseID = 11;
    h.State = 1;
    h.Att = {47, 52, 60, 33};
    h.MaxHp = 100;
    h.HP = 64;
    h.AP = 99;
    h.NameIndex1 = 22;
    h.NameIndex2 = 13;
    h.EquipID1 = 40;
    h.EquipID2 = 20;
    h.HairIndex = 17;
    h.HeadIndex = 4;
    h.EyesIndex = 19;
    h.EyebrowsIndex = 12;
    h.MouseIndex = 14;
    h.ArmorIndex = 21;
    h.HairColorIndex = 9;

    MapSceneData s;
    s.ID = 104;
    s.BSafeHouse = false;
    s.BSee = true;
    s.food_num = 37;
    s.metal_num = 45;
    s.people_num = 4;
    s.item_num = 5;

    TaskData t;
    t.SceneID = 102;
    t.TaskType = ETask_Call;
    t.Day = 2;
    t.HeroIDList = {8, 6};
    t.CallHeroIDList = {44};

    HouseData room(2, 21);
    room.HouseType = EHouseType_kitchen;
    room.HeroIDList = {9, 5, 7};

    auto& ev = GameEventManager::Instance();
    ev.HelpPct = 4;
    ev.RobberPct = 6;
    ev.BusinessmanPct = 15;
    ev.TianyinghaoGuangboDay = 3;
    TrapManager::Instance().AddTrap(2);
    TrapManager::Instance().AddTrap(4);
    TrapManager::Instance().TrapList[0].Day = 1;

    SaveWriter w;
    h.Save(w);
    s.Save(w);
    t.Save(w);
    room.Save(w);
    ev.Save(w);
    TrapManager::Instance().Save(w);
    std::vector<int32_t> want = heroRow;
    for (int32_t x : {104, 0, 1, 37, 45, 4, 5}) want.push_back(x);  // point
    for (int32_t x : {102, 3, 2, 2, 8, 6}) want.push_back(x);       // expedition, recruits not saved
    for (int32_t x : {2, 21, 3, 3, 9, 5, 7}) want.push_back(x);     // room
    for (int32_t x : {4, 6, 15, 3}) want.push_back(x);              // director
    // Two traps as kind and days: trap 2 with the 1 set above, trap 4 with the 3 that AddTrap gave
    // it.
    for (int32_t x : {2, 2, 1, 4, 3}) want.push_back(x);            // traps
    EXPECT_EQ(ToInts(w.Bytes()), want);

    // And back: the reader takes every value from its place.
    auto bytes = ToBytes(want);
    // The bytes carry no tags, so the records have to be read in the order in which they were
    // written.
    SaveReader r(bytes);
    HeroData h2;
    h2.Load(r);
    MapSceneData s2;
    s2.Load(r);
    TaskData t2;
    t2.Load(r);
    HouseData room2;
    room2.Load(r);
    SaveWriter again;
    h2.Save(again);
    s2.Save(again);
    t2.Save(again);
    room2.Save(again);
    auto back = ToInts(again.Bytes());
    // Only the first four records were written again: 24 + 7 + 6 + 7 = 44 of the 53 values. The
    // director and the traps are left out.
    EXPECT_EQ(back,
              std::vector<int32_t>(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(back.size())));
    EXPECT_EQ(h2.HairIndex, 17);
    EXPECT_EQ(h2.HeadIndex, 4);
    EXPECT_EQ(h2.HairColorIndex, 9);
    // The map id is not in the slot; loading finds it through the point's id, 104.
    EXPECT_EQ(s2.MapID, 1);  // from the point's row
    EXPECT_TRUE(s2.BSee);
    EXPECT_EQ(t2.TaskType, ETask_Call);
    EXPECT_EQ(room2.floor, 2);
}

TEST_F(SaveTest, UnsafeFileNameIsRefused) {
    PlayedRun(1);
    run().FileName = "../GameData1.byte";
    EXPECT_FALSE(run().Save());
    EXPECT_FALSE(run().Load());
    // Slots lie in the android folder inside dataDir_, so the two dots would have put the file
    // here.
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "GameData1.byte"));
}

TEST_F(SaveTest, MissingTrapListLoadsWithoutTraps) {
    PlayedRun(2);
    auto v = ToInts(run().Serialize());
    auto l = Walk(v);
    v.resize(l.traps);
    ClearAll();
    // One trap is in memory before loading, so a count of 0 shows that the load emptied the list
    // rather than found it empty.
    TrapManager::Instance().AddTrap(1);
    log_->Clear();
    ASSERT_TRUE(run().Deserialize(ToBytes(v)));
    EXPECT_EQ(TrapManager::Instance().GetAllTrapNum(), 0);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(run().GetHeroTotleNum(), 6);
}

TEST_F(SaveTest, ScoutedFlagIsExactlyOne) {
    PlayedRun(2);
    auto v = ToInts(run().Serialize());
    auto l = Walk(v);
    // Skips the count. A point is seven values: id, shelter flag, scouted flag, food, metal,
    // people and items, so the second point starts 7 further on.
    size_t first = l.points + 1;
    v[first + 2] = 1;      // BSee of the first point
    // Flags are compared with 1. Another value such as 2 or 5 loads as false and does not refuse
    // the slot.
    v[first + 7 + 2] = 2;  // of the second
    v[first + 7 + 1] = 5;  // BSafeHouse of the second
    ClearAll();
    ASSERT_TRUE(run().Deserialize(ToBytes(v)));
    auto& pts = MapDataManager::Instance().MapSceneDataList;
    EXPECT_TRUE(pts[0]->BSee);
    EXPECT_FALSE(pts[1]->BSee);
    EXPECT_FALSE(pts[1]->BSafeHouse);
}

TEST_F(SaveTest, EveryCutLoadsAsAnErrorWithoutTouchingTheRun) {
    PlayedRun(1);
    auto full = run().Serialize();
    auto l = Walk(ToInts(full));
    // The run in memory is another one.
    ClearAll();
    PlayedRun(3);
    run().day = 77;
    auto current = run().Serialize();
    // Cuts at every byte, so most cuts fall inside a value. The full length is left out, as that
    // would be an intact save.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        bool ok = run().Deserialize(part);
        if (cut < l.traps * 4) {
            ASSERT_FALSE(ok) << "cut " << cut;
            ASSERT_EQ(run().Serialize(), current) << "cut " << cut;
        } else {
            // Inside the trap list: the run loads with the traps read before the cut.
            ASSERT_TRUE(ok) << "cut " << cut;
            // A trap counts only when both its values are there: 11 bytes after the count hold two
            // whole values, hence one trap. The first branch covers a cut inside the count, where
            // the unsigned subtraction would wrap below 0.
            size_t whole = cut < (l.traps + 1) * 4 ? 0 : (cut / 4 - l.traps - 1) / 2;
            ASSERT_EQ(TrapManager::Instance().TrapList.size(), whole) << "cut " << cut;
            // The load succeeded and replaced the run, so another one is set up before the next
            // cut.
            ClearAll();
            PlayedRun(3);
            run().day = 77;
        }
    }
}

TEST_F(SaveTest, DamagedValuesAreRefused) {
    PlayedRun(1);
    const auto good = ToInts(run().Serialize());
    const auto l = Walk(good);
    struct Case {
        const char* name;
        size_t index;
        int32_t value;
    };
    // Each row changes one value of an intact save. Several lie just past a limit: leader 6 after
    // 5, or five floors where four are allowed. The broadcast day 10 is refused because the saved
    // run is on day 9. The smallest int is written as -2147483647 - 1, since 2147483648 does not
    // fit an int literal.
    const Case cases[] = {
        {"leader", 0, 6},
        {"negative leader", 0, -1},
        {"survivor count", l.heroes, 1 << 30},
        {"negative survivor count", l.heroes, -2},
        {"hair index", l.heroes + 1 + 17, 28},
        {"hair colour index", l.heroes + 1 + 23, 10},
        {"armour index", l.heroes + 1 + 22, -1},
        {"equipment count", l.equips, 100000},
        {"item id", l.equips + 1, 555},
        {"floor count", l.floor, 5},
        {"zero floors", l.floor, 0},
        {"room count", l.rooms, 0x7fffffff},
        {"room floor", l.rooms + 1, 9},
        {"room type", l.rooms + 3, 12},
        {"room worker count", l.rooms + 4, 1000000},
        {"task count", l.tasks, 50000},
        {"task point", l.tasks + 1, 555},
        {"task type", l.tasks + 2, 4},
        {"shelter point", l.map, 555},
        {"open map count", l.map + 1, -5},
        {"point count", l.points, 1 << 28},
        {"point id", l.points + 1, 555},
        {"day", 1, -1},
        {"far day", 1, 0x7fffffff},
        {"happiness", 2, -1},
        {"metal", 3, 0x7fffffff},
        {"food", 4, -7},
        {"power capacity", 5, -1},
        {"power use", 6, 0x7ffffff0},
        {"days without food", 7, -3},
        {"level", l.heroes + 1 + 2, 2147483646},
        {"negative level", l.heroes + 1 + 2, -1},
        {"experience", l.heroes + 1 + 3, -5},
        {"survivor state", l.heroes + 1 + 5, 9},
        {"attribute", l.heroes + 1 + 6, 1 << 30},
        {"negative attribute", l.heroes + 1 + 9, -1},
        {"zero health cap", l.heroes + 1 + 10, 0},
        {"health", l.heroes + 1 + 11, -2147483647 - 1},
        {"health over its cap", l.heroes + 1 + 11, 1 << 30},
        {"task type 0", l.tasks + 2, 0},
        {"task days", l.tasks + 3, -2147483647 - 1},
        {"power claim", l.claims, 2},
        {"hospital claim", l.claims + 3, -1},
        {"help chance", l.events, -1},
        {"trader chance", l.events + 2, 0x7fffffff},
        {"broadcast day", l.events + 3, -2147483647 - 1},
        {"broadcast after the day", l.events + 3, 10},
        {"point food", l.points + 1 + 3, -1},
        {"point metal", l.points + 1 + 4, 0x7fffffff},
        {"point people", l.points + 1 + 5, -9},
        {"point items", l.points + 1 + 6, 1 << 30},
    };
    for (const auto& c : cases) {
        ClearAll();
        // The run in memory has leader 4 and the damaged save leader 1, so a load that stored some
        // values before refusing would show in the comparison.
        PlayedRun(4);
        auto current = run().Serialize();
        auto bad = good;
        bad[c.index] = c.value;
        log_->Clear();
        EXPECT_FALSE(run().Deserialize(ToBytes(bad))) << c.name;
        EXPECT_EQ(run().Serialize(), current) << c.name;
        EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GameData.Load")) << c.name;
    }
}

// The far ends of what the rules produce still load.
TEST_F(SaveTest, ReachableExtremesLoad) {
    PlayedRun(2);
    auto& r = run();
    r.day = 5000;
    r.happy = 0;
    r.metal = r.GetMaxGoodsNum();
    r.food = 0;
    r.noFoodDayNum = 2;
    auto& h = *r.HeroDataList[0];
    h.Level = 6;
    h.Exp = 5 * 5000 + 99998;
    // Health below 0 is a state the game reaches, so the loader has to take it, while the table
    // above has the smallest int refused.
    h.HP = -400;
    h.State = HState_Task_Call;
    auto& g = *r.HeroDataList[1];
    g.Level = 0;
    g.Exp = 0;
    g.HP = g.MaxHp;
    // This is 25000, far over 100, so the loader must not hold the trader chance to a percentage's
    // range.
    GameEventManager::Instance().BusinessmanPct = 5 * 5000;
    // Equal to the current day is the latest broadcast day that loads; one day later is refused.
    GameEventManager::Instance().TianyinghaoGuangboDay = 5000;
    r.TaskDataList.back()->Day = 0;
    const auto saved = r.Serialize();
    ClearAll();
    ASSERT_TRUE(run().Deserialize(saved));
    EXPECT_EQ(run().Serialize(), saved);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

// Values a long run pushes far stay defined: they stop at the largest int instead of wrapping.
TEST_F(SaveTest, LongRunArithmeticStopsAtTheEnds) {
    PlayedRun(1);
    auto& r = run();
    // This is 15 below the largest int, so adding 100 in plain int arithmetic would overflow,
    // which is undefined for signed values.
    r.happy = 0x7ffffff0;
    r.ChangeHappy(100);
    EXPECT_EQ(r.happy, 0x7fffffff);
    r.metal = 0x7ffffff0;
    r.ChangeMetal(0x7fffffff);
    EXPECT_EQ(r.metal, 0x7fffffff);
    r.food = 3;
    // The largest possible loss against a stock of 3: food stops at 0 and does not go negative.
    r.Changefood(-2147483647 - 1);
    EXPECT_EQ(r.food, 0);
    auto& h = *r.HeroDataList[0];
    h.Level = 6;
    h.Exp = 0x7ffffffe;
    h.AddExp();
    EXPECT_EQ(h.Exp, 0x7fffffff);
    // Level 6 stays 6 however much experience is gathered.
    EXPECT_EQ(h.Level, 6);
    h.HP = -2147483647;
    h.DecHP(1000);
    EXPECT_EQ(h.HP, -2147483647 - 1);
    h.HP = 50;
    // Healing stops at the survivor's own cap, not at the largest int: 50 plus any large amount
    // gives MaxHp.
    h.IncHp(0x7fffffff);
    EXPECT_EQ(h.HP, h.MaxHp);
}

// The run itself stops at four floors, so every save it writes loads again.
TEST_F(SaveTest, FifthFloorIsRefusedAndFourFloorsLoad) {
    PlayedRun(1);
    // PlayedRun has already added one floor to the first, so two more calls reach the limit and
    // the one after them is refused.
    ASSERT_EQ(run().HouseFloor, 2);
    run().AddNewFloor();
    run().AddNewFloor();
    ASSERT_EQ(run().HouseFloor, 4);
    const size_t rooms = run().HouseDataList.size();
    log_->Clear();
    run().AddNewFloor();
    EXPECT_EQ(run().HouseFloor, 4);
    EXPECT_EQ(run().HouseDataList.size(), rooms);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "AddNewFloor"));
    log_->Clear();
    const auto saved = run().Serialize();
    ClearAll();
    ASSERT_TRUE(run().Deserialize(saved));
    EXPECT_EQ(run().HouseFloor, 4);
    EXPECT_EQ(run().HouseDataList.size(), rooms);
}

TEST_F(SaveTest, BadSecondTrapKeepsTheTrapsBeforeIt) {
    struct Case {
        const char* name;
        // 0 is the count, 1 and 2 the first trap, 3 and 4 the kind and days of the second.
        size_t offset;  // from the trap count
        int32_t value;
        const char* logged;
    };
    const Case cases[] = {
        {"kind", 3, 7, "trap type 7"},
        {"days", 4, -2147483647 - 1, "trap days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAll();
        PlayedRun(1);
        auto v = ToInts(run().Serialize());
        auto l = Walk(v);
        v[l.traps + c.offset] = c.value;
        ClearAll();
        log_->Clear();
        // Succeeds in spite of the bad value: reading the traps stops there and keeps trap 2, read
        // before it.
        ASSERT_TRUE(run().Deserialize(ToBytes(v)));
        ASSERT_EQ(TrapManager::Instance().TrapList.size(), 1u);
        EXPECT_EQ(TrapManager::Instance().TrapList[0].ID, 2);
        EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST_F(SaveTest, DamagedFileIsKeptAndReported) {
    PlayedRun(1);
    ASSERT_TRUE(run().Save());
    auto bytes = ReadAll(SavePath());
    // 50 bytes end inside the first survivor, whose record starts at byte 36, after the eight head
    // values and the count.
    bytes.resize(50);
    {
        // The block closes the stream, so the bytes are in the file before Load opens it.
        std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ClearAll();
    log_->Clear();
    EXPECT_FALSE(run().Load());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "slot 1 is damaged"));
    // A refused slot stays on disk byte for byte; loading neither deletes nor rewrites it.
    EXPECT_EQ(ReadAll(SavePath()), bytes);

    std::filesystem::remove(SavePath());
    EXPECT_FALSE(run().Load());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GameData.Load cannot read"));
}

TEST_F(SaveTest, SlotFilesAreSeparate) {
    PlayedRun(1);
    // The two are set together: the index picks the setting, day2, and the name picks the file.
    run().LoadIndex = 2;
    run().FileName = "GameData2.byte";
    ASSERT_TRUE(run().Save());
    EXPECT_TRUE(std::filesystem::exists(dataDir_ / "android" / "GameData2.byte"));
    EXPECT_EQ(engine::Settings::GetInt("day2"), 9);
}

}  // namespace

TEST_F(SaveTest, ASlotLargerThanAnyRunWritesIsDamagedAndNeverReadWhole) {
    PlayedRun(1);
    ASSERT_TRUE(run().Save());
    // Bytes past the end of a run are ignored; a file this long was not written by any run.
    std::filesystem::resize_file(SavePath(), SlotHeader::kMaxSlotBytes);
    ClearAll();
    ASSERT_TRUE(run().Load());
    // 300 << 20 is 314572800 bytes, counted in the wide unsigned type that file sizes use.
    std::filesystem::resize_file(SavePath(), std::uintmax_t{300} << 20);
    ClearAll();
    log_->Clear();
    EXPECT_FALSE(run().Load());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "larger than any run writes"));
    EXPECT_EQ(std::filesystem::file_size(SavePath()), std::uintmax_t{300} << 20);
    // Reading just the header applies the size limit too and gives no value for such a file.
    EXPECT_FALSE(SlotHeader::Read(SavePath()).has_value());
}
