/*
 * Checks the trap rules against the TrapManager singleton: the limit per type, summed attack and
 * power, where each trap's view stands, wear after an attack, clearing, and the traps' part in the
 * power use that GameData reports. A test adds traps by type number, then compares totals, the
 * trap list, the view list and the calls recorded by the fixture's views_. The exact counts hold
 * only if a test starts with an empty trap list.
 */
#include <gtest/gtest.h>

#include "core/Seam.h"
#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/TrapManager.h"

namespace {

class TrapTest : public WorldTest {
protected:
    TrapManager& traps() { return TrapManager::Instance(); }
    // Flattens each view to "type:slot@x,y" in list order, so one comparison covers order, slot
    // and position together.
    std::vector<std::string> Views() {
        std::vector<std::string> out;
        for (const auto& v : traps().TrapGameObjList) {
            out.push_back(std::to_string(v->ID) + ":" + std::to_string(v->Num) + "@" + std::to_string(v->x) +
                          "," + std::to_string(v->y));
        }
        return out;
    }
};

TEST_F(TrapTest, SixPerTypeAndBadTypesRefused) {
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(traps().AddTrap(2));
    EXPECT_FALSE(traps().AddTrap(2));
    EXPECT_TRUE(traps().AddTrap(3));
    // Six of type 2 plus one of type 3 make 7: the limit counts per type, not over all traps.
    EXPECT_EQ(traps().GetAllTrapNum(), 7);
    for (int bad : {0, 5, -1}) {
        EXPECT_FALSE(traps().AddTrap(bad));
        EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "AddTrap bad type id=" + std::to_string(bad)));
    }
    EXPECT_EQ(traps().GetAllTrapNum(), 7);
}

TEST_F(TrapTest, AttackPowerAndLife) {
    traps().AddTrap(1);
    traps().AddTrap(1);
    traps().AddTrap(4);
    EXPECT_EQ(traps().GetTrapAttack(), 90);
    // A type-4 trap uses 30 by itself, so the two type-1 traps add nothing. Type 3 then adds its
    // 20 for a total of 50, which leaves 0 for type 2.
    EXPECT_EQ(traps().GetTrapPower(), 30);
    traps().AddTrap(3);
    traps().AddTrap(2);
    EXPECT_EQ(traps().GetTrapAttack(), 165);
    EXPECT_EQ(traps().GetTrapPower(), 50);
    std::vector<int> life;
    for (const auto& t : traps().TrapList) life.push_back(t.Day);
    // In the order added (1, 1, 4, 3, 2), type 1 starts with a life of 2 and the others with 3.
    EXPECT_EQ(life, (std::vector<int>{2, 2, 3, 3, 3}));
}

TEST_F(TrapTest, ViewSlotsByType) {
    for (int i = 0; i < 4; ++i) traps().AddTrap(1);
    traps().AddTrap(2);
    traps().AddTrap(2);
    traps().AddTrap(3);
    traps().AddTrap(4);
    traps().AddTrap(4);
    // Slots count from 0 within a type. Type 1 fills three columns 65 apart, so its fourth trap
    // returns to x -140 with y 27.
    EXPECT_EQ(Views(),
              (std::vector<std::string>{"1:0@-140,0", "1:1@-75,0", "1:2@-10,0", "1:3@-140,27", "2:0@-300,0",
                                        "2:1@-396,0", "3:0@-145,140", "4:0@-205,0", "4:1@-180,0"}));
    EXPECT_EQ(traps().TrapGameObjList[0]->model, "Trap_1_modelpkg");
    EXPECT_EQ(views_.Count("Trap 1 3 -140,27"), 1);
}

TEST_F(TrapTest, WearOnlyAfterAnAttack) {
    traps().AddTrap(1);
    traps().AddTrap(3);
    traps().AddTrap(1);
    GameEventManager::Instance().bSafeHouseAttacked = false;
    traps().BattleCheck();
    EXPECT_EQ(traps().TrapList[0].Day, 2);

    GameEventManager::Instance().bSafeHouseAttacked = true;
    traps().BattleCheck();
    EXPECT_EQ(traps().TrapList.size(), 3u);
    EXPECT_EQ(traps().TrapList[0].Day, 1);
    // The flag is not set again, so this second round of wear relies on BattleCheck leaving it
    // set. Type 1 goes from 1 to 0 and breaks, while type 3 has gone from 3 to 1.
    traps().BattleCheck();
    // Both type-1 traps are gone; the type-3 view keeps its slot.
    ASSERT_EQ(traps().TrapList.size(), 1u);
    EXPECT_EQ(traps().TrapList[0].ID, 3);
    EXPECT_EQ(Views(), std::vector<std::string>{"3:0@-145,140"});
    EXPECT_EQ(views_.Count("Trap destroyed 1 1"), 2);
}

TEST_F(TrapTest, RemainingViewsMoveUp) {
    traps().AddTrap(1);
    traps().TrapList[0].Day = 1;  // the first one is about to break
    traps().AddTrap(1);
    GameEventManager::Instance().bSafeHouseAttacked = true;
    traps().BattleCheck();
    // The broken trap frees slot 0, and the survivor's view moves there from slot 1 at x -75.
    EXPECT_EQ(Views(), std::vector<std::string>{"1:0@-140,0"});
}

TEST_F(TrapTest, ClearLeavesNothing) {
    traps().AddTrap(3);
    traps().AddTrap(4);
    traps().TrapClear();
    EXPECT_EQ(traps().GetAllTrapNum(), 0);
    EXPECT_EQ(traps().GetTrapAttack(), 0);
    EXPECT_EQ(traps().GetTrapPower(), 0);
    EXPECT_TRUE(traps().TrapGameObjList.empty());
    EXPECT_EQ(traps().t1N + traps().t2N + traps().t3N + traps().t4N, 0);
    EXPECT_EQ(views_.Count("Trap destroyed 3 0"), 1);
}

TEST_F(TrapTest, TrapsAddToPowerUse) {
    auto& run = GameData::Instance();
    run.InitHouse();
    run.GetHouseData(11)->HouseType = 4;  // power room
    run.GetHouseData(12)->HouseType = 1;  // workshop
    run.AddNewFloor();
    run.GetHouseData(20)->HouseType = 3;  // kitchen
    run.GetHouseData(21)->HouseType = 6;  // hospital
    run.GetHouseData(22)->HouseType = 2;  // recreation room
    EXPECT_EQ(run.GetPowerMax(), 100);
    // Each room counts its type's row of the installed table.
    const int rooms = TestRoomPower::kPower[4] + TestRoomPower::kPower[1] + TestRoomPower::kPower[3] +
                      TestRoomPower::kPower[6] + TestRoomPower::kPower[2];
    // The rooms add up to 44 + 11 + 33 + 66 + 22 = 176, and the type-4 trap raises that to 206.
    EXPECT_EQ(run.GetPowerUse(), rooms);
    traps().AddTrap(4);
    EXPECT_EQ(run.GetPowerUse(), rooms + 30);
}

TEST_F(TrapTest, PowerUseWithoutATableLogsAndCountsTheTrapsOnly) {
    auto& run = GameData::Instance();
    run.InitHouse();
    run.GetHouseData(11)->HouseType = 2;
    traps().AddTrap(3);
    // With the table the type-2 room would add 22; without it the room counts 0 and only the
    // trap's 20 remains. The next SetUp installs the table again.
    Seam<RoomPowerTable>::Set(nullptr);
    EXPECT_EQ(run.GetPowerUse(), 20);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "RoomPowerTable.PowerUse 2: no table installed"));
}

}  // namespace
