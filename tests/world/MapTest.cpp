/*
 * Checks the points of the world map: their stock rolls, their danger, how maps open, and the
 * shelter chosen for a new game. MapDataManager holds the open maps and rolled points, while the
 * fixture supplies the nodes, tables and scripted draws. Danger depends on the share of open maps
 * and the day, so those tests set both directly and avoid rolling points.
 */
#include <gtest/gtest.h>

#include "engine/io/Settings.h"
#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"

namespace {

class MapTest : public WorldTest {
protected:
    MapDataManager& map() { return MapDataManager::Instance(); }
    // Opens `n` distinct maps without rolling their points.
    void OpenMaps(int n) {
        // The open share counts the entries of this list, so calls add up: 5 and then 2 more give
        // 7 entries, or 35 % with 21 nodes.
        for (int i = 0; i < n; ++i) map().MapOpenIDList.push_back(1000 + i);
    }
};

struct StockCase {
    const char* name;
    int point;
    std::vector<int> script;
    // The expected ranges, which also prove that no draw was made beyond those listed.
    std::vector<std::string> draws;
    int food, metal, items, people;
};

TEST_F(MapTest, StockRollsByPointKind) {
    // A people roll of exactly 1 asks for one more draw: 0 makes that person leave and 4 lets them
    // stay. At the rich point food and metal grow by half with the fraction dropped, so 25 becomes
    // 37 and 33 becomes 49.
    const StockCase cases[] = {
        {"type 0", 101, {22, 41, 1, 0}, {"20,30", "20,50", "0,2", "0,2"}, 22, 41, 1, 0},
        {"type 1", 102, {30, 40, 2, 3}, {"25,45", "30,55", "1,4", "1,4"}, 30, 40, 2, 3},
        {"one person may leave",
         102,
         {30, 40, 2, 1, 0},
         {"25,45", "30,55", "1,4", "1,4", "0,10"},
         30,
         40,
         2,
         0},
        {"one person stays", 102, {30, 40, 2, 1, 4}, {"25,45", "30,55", "1,4", "1,4", "0,10"}, 30, 40, 2, 1},
        {"rich point",
         104,
         {25, 33, 2, 2, 4, 5},
         {"25,45", "30,55", "1,4", "1,4", "3,5", "3,6"},
         37,
         49,
         5,
         5},
        {"no stock below 0", 802, {}, {}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapSceneData s(c.point);
        // Set beforehand to show that InitData hides the point again.
        s.BSee = true;
        Script(c.script);
        s.InitData();
        EXPECT_EQ(Draws(), c.draws);
        EXPECT_FALSE(s.BSee);
        EXPECT_EQ(s.food_num, c.food);
        EXPECT_EQ(s.metal_num, c.metal);
        EXPECT_EQ(s.item_num, c.items);
        EXPECT_EQ(s.people_num, c.people);
    }
}

TEST_F(MapTest, BaseDangerByKind) {
    // 101 type 0, 102 type 1, 103 type 2, 104 type 2 rich, 40 type 2 danger 2, 802 type -1.
    const std::pair<int, int> cases[] = {{101, 60}, {102, 80}, {103, 90}, {104, 116}, {40, 116}, {802, 60}};
    for (auto [id, danger] : cases) {
        MapSceneData s(id);
        EXPECT_EQ(s.DangerValue, danger) << id;
    }
    // A point made without an id keeps its field defaults. Its type is 1, yet its danger is 60 and
    // not the 80 of point 102, because that is worked out from an id.
    MapSceneData blank;
    EXPECT_EQ(blank.Type, 1);
    EXPECT_EQ(blank.DangerValue, 60);
}

TEST_F(MapTest, OpenShareAndLeaderFourUnlock) {
    // 11 nodes: each open map is 10 %.
    OpenMaps(5);
    EXPECT_EQ(map().GetOpenPct(), 50);
    EXPECT_EQ(views_.calls.size(), 0u);
    OpenMaps(6);
    EXPECT_EQ(map().GetOpenPct(), 100);
    // The unlock is stored in the settings, which keeps the message from appearing again on later
    // calls.
    EXPECT_EQ(engine::Settings::GetInt("lader_4"), 1);
    EXPECT_EQ(views_.calls, (std::vector<std::string>{"PopWordUI.Pop green " + TestText(62)}));
    OpenMaps(1);
    EXPECT_EQ(map().GetOpenPct(), 100);  // 110 before the cap; the unlock is not shown again
    EXPECT_EQ(views_.calls.size(), 1u);
}

TEST_F(MapTest, OpenShareNeedsTwoNodes) {
    // The share is taken of the node count less one, so a single node would mean dividing by zero.
    // The result is 0 with an error in the log, and 0 again when there is no node manager.
    nodes_->mapItemList.resize(1);
    OpenMaps(1);
    EXPECT_EQ(map().GetOpenPct(), 0);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetOpenPct"));
    nodes_.reset();
    EXPECT_EQ(map().GetOpenPct(), 0);
}

TEST_F(MapTest, OpenShareTruncatesInSinglePrecision) {
    // 21 nodes and 5 open maps: 500 / 20 = 25.
    for (int i = 12; i <= 21; ++i) nodes_->mapItemList.push_back({std::to_string(100 + i), 100 + i, {}});
    ASSERT_EQ(nodes_->mapItemList.size(), 21u);
    OpenMaps(5);
    EXPECT_EQ(map().GetOpenPct(), 25);
    OpenMaps(2);  // 700 / 20 = 35
    EXPECT_EQ(map().GetOpenPct(), 35);
}

struct DangerCase {
    int danger;
    int openMaps;  // 10 % each
    int day;
    int want;
};

TEST_F(MapTest, PointDangerFormula) {
    // The wanted values fit danger * (1 + 0.08 * open %) with the fraction dropped, less 35 up to
    // day 10, 20 up to day 17 and 10 from day 18. Danger 80 with 10 % open on day 12 gives 144 -
    // 20 = 124. Danger 116 with everything open on day 20 gives 1034, is softened to 917 and is
    // then held at 900.
    const DangerCase cases[] = {
        {60, 0, 5, 25},
        {60, 0, 10, 25},
        {60, 0, 11, 40},
        {60, 0, 17, 40},
        {60, 0, 18, 50},
        {80, 1, 12, 124},
        {116, 5, 20, 570},
        {116, 10, 20, 900},
        {104, 6, 30, 593},
        {90, 10, 1, 775},
        {104, 10, 18, 863},  // 926: half the excess over 800
        // 0.01f is a little below 0.01: the factor lands just under 2.6 and 3.4.
        {90, 2, 18, 223},
        {60, 3, 20, 193},
    };
    for (const auto& c : cases) {
        map().ClearData();
        OpenMaps(c.openMaps);
        // Built without an id so that the danger of the case is used as it stands, with no
        // adjustment by kind.
        auto s = std::make_shared<MapSceneData>();
        s->ID = 500;
        s->DangerValue = c.danger;
        map().MapSceneDataList.push_back(s);
        GameData::Instance().day = c.day;
        EXPECT_EQ(map().GetSceneDangerValue(500), c.want)
            << "danger " << c.danger << " open " << c.openMaps * 10 << " day " << c.day;
    }
}

TEST_F(MapTest, SceneLookups) {
    auto a = std::make_shared<MapSceneData>(101);
    auto b = std::make_shared<MapSceneData>(102);
    auto c = std::make_shared<MapSceneData>(101);
    map().MapSceneDataList = {a, b};
    EXPECT_EQ(map().GetSceneData(102), b);
    EXPECT_EQ(map().GetSceneData(999), nullptr);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetSceneData  notFind id=999"));
    map().MapSceneDataList.push_back(c);
    // Two points with one id make the lookup fail with null and an error, instead of returning the
    // first. The lookup by map below still lists both.
    EXPECT_EQ(map().GetSceneData(101), nullptr);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetSceneData   Find  num >1  id=101"));
    EXPECT_EQ(map().GetSceneDataListByMapId(1), (std::vector<std::shared_ptr<MapSceneData>>{a, b, c}));
    EXPECT_TRUE(map().GetSceneDataListByMapId(77).empty());
    EXPECT_EQ(b->GetName(), "Point102");
    SetLanguage(2);
    EXPECT_EQ(b->GetName(), "點102");
}

TEST_F(MapTest, OpenMapRollsOnceAndNeighboursSkipNonPositive) {
    map().OpenMap(3);  // 301, 73, 55
    ASSERT_EQ(map().MapSceneDataList.size(), 3u);
    EXPECT_EQ(map().MapSceneDataList[1]->ID, 73);
    random_->ClearRequests();
    map().OpenMap(3);
    EXPECT_EQ(map().MapSceneDataList.size(), 3u);
    // Opening an open map again draws nothing, so its stock cannot be refilled that way.
    EXPECT_TRUE(Draws().empty());
    map().OpenMapNeighbour(3);  // {4, 0, -1}
    EXPECT_EQ(map().MapOpenIDList, (std::vector<int>{3, 4}));
    map().OpenMapNeighbour(77);  // no node: logged, nothing
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetMapItem not find id=77"));
    EXPECT_EQ(map().MapOpenIDList, (std::vector<int>{3, 4}));
    map().OpenMap(5);  // a map without points opens with none
    EXPECT_TRUE(map().bMapOpen(5));
    // Three points from map 3 and one from its neighbour 4; map 5 adds none.
    EXPECT_EQ(map().MapSceneDataList.size(), 4u);
}

TEST_F(MapTest, ClearedMeansNoFoodMetalOrPeople) {
    MapSceneData s(102);
    // Items left behind do not stop a point from counting as cleared. A shelter counts as cleared
    // even with people in it.
    s.item_num = 2;
    EXPECT_TRUE(s.BClear());
    s.people_num = 1;
    EXPECT_FALSE(s.BClear());
    s.BSafeHouse = true;
    EXPECT_TRUE(s.BClear());
}

struct StartCase {
    int startIndex;
    // Position of the shelter among the points of the start map, counted from 0: on map 1 a pick
    // of 2 gives 103.
    int pick;
    std::vector<int> maps;
    int safe;
    std::vector<int> seen;
};

TEST_F(MapTest, NewGameShelterAndKnownPoints) {
    // The known points are the shelter and the first two others of the start map: with shelter 104
    // these are 101 and 102, while 103 stays hidden. Map 2 has two points, so both are known.
    const StartCase cases[] = {
        {0, 2, {1, 2, 3}, 103, {101, 102, 103}}, {0, 0, {1, 2, 3}, 101, {101, 102, 103}},
        {0, 3, {1, 2, 3}, 104, {101, 102, 104}}, {1, 1, {2, 1}, 202, {201, 202}},
        {3, 2, {6, 3}, 601, {601, 602, 603}},  // the last point of map 6 becomes the first
        {3, 1, {6, 3}, 602, {601, 602, 603}},    {2, 1, {8, 9}, 801, {801, 802}},  // on map 8 too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.safe);
        // A first pass finds the draws of the stock rolls (each answered with its minimum).
        map().ClearData();
        random_->ClearRequests();
        Script({static_cast<double>(c.startIndex)});
        map().InitNewGame();
        auto requests = random_->requests();
        ASSERT_GE(requests.size(), 2u);
        map().ClearData();
        random_->ClearRequests();
        Script({static_cast<double>(c.startIndex)});
        // Replays the minimum for each draw between the first, which picks the start map, and the
        // last, which picks the shelter. The scripted pick then lands on the shelter draw, however
        // many stock rolls come before it.
        for (size_t i = 1; i + 1 < requests.size(); ++i) Script({requests[i].min});
        Script({static_cast<double>(c.pick)});
        map().InitNewGame();
        // Equal upper bounds show that the second pass ended on the same shelter draw as the
        // first.
        EXPECT_EQ(random_->requests().back().max, requests.back().max);
        EXPECT_EQ(map().MapOpenIDList, c.maps);
        EXPECT_EQ(map().SafeHouseID, c.safe);
        std::vector<int> seen;
        for (const auto& s : map().MapSceneDataList) {
            if (s->BSee) seen.push_back(s->ID);
            EXPECT_EQ(s->BSafeHouse, s->ID == c.safe);
        }
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(map().GetSafeHouseData()->ID, c.safe);
    }
}

}  // namespace
