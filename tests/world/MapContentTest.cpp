/*
 * Checks the shipped map graph against the shipped point table: ids are unique, each map with
 * points has a node, and the graph can be walked from each start map. Other tests feed node lists
 * as text or as scene fields to show what is refused and which source a manager uses.
 * MapManager::Instance is shared between the tests and follows the manager set up last.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "world/MapManager.h"

namespace {

// A file that cannot be opened gives an empty string and no error, so callers have to check that
// something came back.
std::string ReadText(const std::string& relative) {
    std::ifstream in(std::string(SHELTER_CONTENT_DIR) + "/" + relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The map ids of the shipped map-point table.
std::set<int> PointMaps() {
    std::istringstream in(ReadText("tables/SceneConfig.tsv"));
    std::string line;
    // Stays negative until the header is found. If no header names map_id, each line is taken for
    // a header and the set stays empty, which the caller asserts against.
    int column = -1;
    std::set<int> maps;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream row(line);
        std::string cell;
        while (std::getline(row, cell, '\t')) cells.push_back(cell);
        if (column < 0) {
            for (size_t i = 0; i < cells.size(); ++i) {
                if (cells[i] == "map_id") column = static_cast<int>(i);
            }
            continue;
        }
        // Rows that end before the column are skipped.
        if (static_cast<size_t>(column) < cells.size())
            maps.insert(std::stoi(cells[static_cast<size_t>(column)]));
    }
    return maps;
}

TEST(MapContentTest, NodeListMatchesThePointTable) {
    MapManager nodes;
    ASSERT_TRUE(nodes.LoadFromContent());
    std::set<int> ids;
    for (const auto& n : nodes.mapItemList) {
        // insert reports false in second when the id is already there, which exposes a duplicate
        // node.
        EXPECT_TRUE(ids.insert(n.ID).second) << "node " << n.ID << " twice";
        EXPECT_EQ(std::to_string(n.ID), n.Name);
    }
    auto maps = PointMaps();
    ASSERT_FALSE(maps.empty());
    for (int m : maps) EXPECT_TRUE(ids.count(m)) << "map " << m << " of the point table has no node";
    for (int m : {1, 2, 6, 8, 31, 32}) EXPECT_TRUE(ids.count(m)) << "map " << m;
    for (const auto& n : nodes.mapItemList) {
        for (int e : n.openList) {
            // Zero and negative entries are fillers in the list and name no map.
            if (e <= 0) continue;
            EXPECT_TRUE(ids.count(e)) << "node " << n.ID << " opens missing map " << e;
            EXPECT_NE(e, 32) << "map 32 opens only by the final rescue";
        }
    }
}

TEST(MapContentTest, EveryMapIsReachableFromEachStart) {
    MapManager nodes;
    ASSERT_TRUE(nodes.LoadFromContent());
    for (int start : {1, 2, 6, 8}) {
        // Walks the graph from one start. A map joins the work list only when it is first inserted
        // into seen, so loops between maps cannot keep the walk going.
        std::set<int> seen = {start};
        std::vector<int> todo = {start};
        while (!todo.empty()) {
            int m = todo.back();
            todo.pop_back();
            auto* n = nodes.GetMapItem(m);
            ASSERT_NE(n, nullptr);
            for (int e : n->openList) {
                if (e > 0 && seen.insert(e).second) todo.push_back(e);
            }
        }
        EXPECT_EQ(seen.size(), nodes.mapItemList.size() - 1) << "from map " << start;  // all but 32
    }
}

TEST(MapContentTest, BadNodeListsAreRefused) {
    MapManager nodes;
    // Refused in turn: an object instead of a list, a node without a name, text that is not JSON,
    // and a number too large for an int. The last one follows a valid entry, and still no part of
    // the node is kept.
    EXPECT_FALSE(nodes.LoadNodes("{}"));
    EXPECT_FALSE(nodes.LoadNodes("[{\"openList\": [1]}]"));
    EXPECT_FALSE(nodes.LoadNodes("not json"));
    EXPECT_FALSE(nodes.LoadNodes("[{\"Name\": \"4\", \"openList\": [2, 1e20]}]"));
    EXPECT_TRUE(nodes.mapItemList.empty());
    // The list of neighbours may be left out, and the id is read from the name.
    EXPECT_TRUE(nodes.LoadNodes("[{\"Name\": \"4\"}]"));
    EXPECT_EQ(nodes.mapItemList.at(0).ID, 4);
    EXPECT_EQ(MapManager::Instance, &nodes);
}

}  // namespace

namespace {

TEST(MapContentTest, SceneComponentTakesItsFieldsOrTheShippedList) {
    // Registration comes first, because the registry has to know the component before SetFields
    // can fill it.
    MapManager::RegisterComponent();
    MapManager fromScene;
    auto fields = nlohmann::json::parse(R"({"mapItemList": [{"Name": "7", "openList": [8, 0]}]})");
    ASSERT_TRUE(engine::ComponentRegistry::Instance().SetFields(fromScene, fields));
    // Awake runs after the fields are set: it keeps the nodes from the scene and derives their
    // ids. The manager below has no fields, so its Awake loads the shipped list instead.
    fromScene.Awake();
    ASSERT_EQ(fromScene.mapItemList.size(), 1u);
    EXPECT_EQ(fromScene.mapItemList[0].ID, 7);
    EXPECT_EQ(fromScene.mapItemList[0].openList, (std::vector<int>{8, 0}));
    EXPECT_EQ(MapManager::Instance, &fromScene);

    MapManager shipped;
    shipped.Awake();
    EXPECT_EQ(shipped.mapItemList.size(), 32u);
    EXPECT_EQ(MapManager::Instance, &shipped);
}

}  // namespace
