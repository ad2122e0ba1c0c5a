/*
 * Checks where the shelter's rooms, garage, roof, elevator segments and doors end up, on a new
 * run, after added floors and after an early clean. HouseManager creates the views and their
 * models arrive over later frames, so positions are read after a few steps. BuildShelter does both
 * in one call, while the tests about late arrivals call CreatHouse themselves and act before the
 * first step. A lookup that is meant to miss is announced to the log first, because the fixture's
 * teardown fails on unexpected lines.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"
#include "scene/Dianti.h"
#include "scene/Door.h"
#include "scene/Garage.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "tests/scene/SceneFixture.h"
#include "world/GameData.h"

namespace {

// Compares doors by place and not by their order in DoorList; two doors at one place merge into
// one entry.
std::set<std::pair<int, int>> DoorPlaces() {
    std::set<std::pair<int, int>> out;
    for (const auto& door : HouseManager::Instance().DoorList) out.insert({door->x, door->y});
    return out;
}

// A null view answers -9999 on each axis, which no layout expectation uses, so a missing view
// shows up as a failed comparison and not as a crash.
engine::Vector3 Local(const engine::Ref<engine::GameObject>& go) {
    return go ? go->transform()->localPosition() : engine::Vector3{-9999, -9999, -9999};
}

}  // namespace

using LayoutTest = SceneTest;

TEST_F(LayoutTest, ANewRunShowsGarageThreeRoomsOneSegmentAndTheRoof) {
    BuildShelter();
    HouseManager& hm = HouseManager::Instance();
    ASSERT_EQ(hm.HouseList.size(), 3u);
    const float xs[] = {0, 468, 1106};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hm.HouseList[i]->ID, 10 + static_cast<int>(i));
        EXPECT_EQ(Local(hm.HouseList[i]->BaseTrans).x, xs[i]);
        EXPECT_EQ(Local(hm.HouseList[i]->BaseTrans).y, 0);
    }
    EXPECT_EQ(hm.HouseList[0]->modelName, "house_defense_modelpkg");
    EXPECT_EQ(Local(hm.garage->GarageTrans).x, 1571);
    EXPECT_EQ(Local(hm.HouseTop).x, 7);
    EXPECT_EQ(Local(hm.HouseTop).y, 180);
    ASSERT_EQ(hm.DiantiList.size(), 1u);
    EXPECT_EQ(Local(hm.DiantiList[0]->DiantiTrans).x, 802);
    EXPECT_FALSE(hm.DiantiList[0]->DiantiTrans->transform()->Find("bottom")->gameObject()->activeSelf());
    // The doors at -233, 235 and 873 stand 233 left of the rooms at 0, 468 and 1106.
    std::set<std::pair<int, int>> expected = {{-233, 0}, {235, 0}, {873, 0}, {1341, 0}, {1807, -1}, {706, 0}};
    EXPECT_EQ(DoorPlaces(), expected);
}

TEST_F(LayoutTest, FloorsTwoToFourRaiseTheRoofAndAFifthIsRefused) {
    BuildShelter();
    HouseManager& hm = HouseManager::Instance();
    // The roof starts at 180 and rises 165 per added floor: 180 + 165 = 345, then 510 and 675.
    const float roofY[] = {345, 510, 675};
    for (int f = 2; f <= 4; ++f) {
        hm.CreateNewFloor();
        Frame(3);
        EXPECT_EQ(Local(hm.HouseTop).y, roofY[f - 2]) << f;
        EXPECT_EQ(hm.GetDiantiFloorPosition(f).y, 165.0f * (f - 1));
    }
    // Counted just before the refused call, so a record added for a fifth floor would show.
    const size_t records = GameData::Instance().HouseDataList.size();
    hm.CreateNewFloor();
    Frame(3);
    EXPECT_EQ(GameData::Instance().HouseDataList.size(), records);
    EXPECT_EQ(GameData::Instance().HouseFloor, 4);
    // Three rooms on the ground floor and four on each of the three floors above: 3 + 3 * 4 = 15.
    EXPECT_EQ(hm.HouseList.size(), 15u);
    EXPECT_EQ(hm.DiantiList.size(), 4u);

    // Floor 3: no door for slot 0, doors left of slots 1 to 3; edges by slot.
    auto doors = DoorPlaces();
    // Floor 3 lies at 165 * 2 = 330, the height shared by its doors and rooms.
    EXPECT_FALSE(doors.count({0 - 233, 330}));
    for (int x : {235, 873, 1341}) EXPECT_TRUE(doors.count({x, 330})) << x;
    auto room30 = hm.GetHouse(30);
    auto room33 = hm.GetHouse(33);
    ASSERT_TRUE(room30 && room30->BaseTrans && room33 && room33->BaseTrans);
    EXPECT_EQ(Local(room30->BaseTrans).y, 330);
    EXPECT_TRUE(room30->BaseTrans->transform()->Find("left")->gameObject()->activeSelf());
    EXPECT_FALSE(room30->BaseTrans->transform()->Find("right")->gameObject()->activeSelf());
    EXPECT_TRUE(room33->BaseTrans->transform()->Find("right")->gameObject()->activeSelf());
    EXPECT_EQ(
        room33->BaseTrans->transform()->Find("bottom")->gameObject()->GetComponent<engine::UIWidget>()->width,
        498);
    // 333 is 3 above the floor's own height, so the lookup has to accept a small offset.
    EXPECT_EQ(hm.GetCurrentFloor({100, 333, 0}), 3);
}

TEST_F(LayoutTest, AFloorAddedBeforeTheRoofArrivesStillGetsItsSegmentAndTheRoofEndsOnTop) {
    HouseManager& hm = HouseManager::Instance();
    hm.CreatHouse();
    hm.CreateNewFloor();  // nothing has arrived yet
    EXPECT_EQ(hm.GetDiantiFloorPosition(2).x, 802) << "a segment not built yet answers with its layout place";
    Frame(3);
    // The roof was requested while the shelter had one floor, yet it must land at the height for
    // two.
    EXPECT_EQ(Local(hm.HouseTop).y, 345);
    EXPECT_EQ(hm.DiantiList.size(), 2u);
}

TEST_F(LayoutTest, LookupsWithoutAMatchLogAndAnswerTheirDefaults) {
    BuildShelter();
    HouseManager& hm = HouseManager::Instance();
    log.Expect("GetDiantiFloorPosition error f=2");
    log.Expect("GetDiantiFloorPosition error pos");
    log.Expect("GetCurrentFloor error pos");
    log.Expect("GetHouse house not find id=99");
    EXPECT_EQ(hm.GetDiantiFloorPosition(2).x, 0);
    // Height 100 lies between floor 1 at 0 and the place of floor 2 at 165, so it matches neither.
    EXPECT_EQ(hm.GetDiantiFloorPosition(engine::Vector3{0, 100, 0}).x, 0);
    EXPECT_EQ(hm.GetCurrentFloor({0, 100, 0}), 1);
    EXPECT_EQ(hm.GetHouse(99), nullptr);
}

TEST_F(LayoutTest, CleanMidLoadLeavesNothingAndLateDeliveriesBuildNothing) {
    HouseManager& hm = HouseManager::Instance();
    hm.CreatHouse();
    // No frame has run since CreatHouse, so the deliveries are still pending; the three frames
    // below give them time to arrive.
    hm.Clean();
    Frame(3);
    EXPECT_EQ(driver.Find("MapRoot_uipkg/house")->transform()->childCount(), 0);
    EXPECT_TRUE(hm.DoorList.empty());
    log.Expect("GetHouse house not find id=10");
    EXPECT_EQ(hm.GetHouse(10), nullptr);
}
