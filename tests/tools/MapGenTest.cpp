// The world map tool, run as the build runs it, and the layout it wrote for the shipped content.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/SceneConfig.h"
#include "tables/TableText.h"
#include "tests/tools/ToolFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = SHELTER_CONTENT_DIR;
// The first two tests read this file as the build left it. The last test writes to a folder of its
// own and never touches it.
const fs::path kLayout = fs::path(SHELTER_GENERATED_CONTENT_DIR) / "BuildResData/ResUI/UIPKG/MapUI_uipkg.json";

// Looks at direct children only and returns the first with that name, or null when the node has no
// children at all. The pointer leads into the given node, so the parsed layout must outlive it.
const json* ChildOf(const json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const json& k : node["children"]) {
        if (k.value("name", std::string()) == name) return &k;
    }
    return nullptr;
}

// Follows a path one name at a time: "ph/p/0" looks for ph under the root, p under ph, then 0
// under p. The first name not found turns the result to null and ends the loop, so callers test
// one pointer for the whole path.
const json* At(const json& root, const std::string& path) {
    const json* at = &root;
    std::stringstream parts(path);
    std::string name;
    while (at != nullptr && std::getline(parts, name, '/')) at = ChildOf(*at, name);
    return at;
}

// The node must hold a position of at least two numbers, because indexing a const json by a key it
// lacks is undefined. Callers therefore check the node for null first.
std::pair<double, double> Position(const json& node) {
    return {node["position"][0].get<double>(), node["position"][1].get<double>()};
}

// Map id -> point ids in table order.
std::map<int, std::vector<int>> PointsByMap(const std::string& table) {
    std::map<int, std::vector<int>> out;
    // Appending row by row keeps the table's order within a map, and the layout test relies on
    // that: entry j of the vector belongs to the object named j + 1.
    for (const json& row : TableText::ParseRows(SceneConfig::Schema(), table))
        out[row["map_id"].get<int>()].push_back(row["id"].get<int>());
    return out;
}

// Runs the tool on copies of the shipped inputs, so that a test can spoil one of them and leave
// the content itself alone.
class MapGen : public ToolFixture {
protected:
    MapGen() : ToolFixture("mapgen") {}

    // The initialisers read the files anew for each object, so an edit made for one case cannot
    // reach the next.
    struct Inputs {
        std::string panel = ReadAll(kContent / "world/MapUI_panel.json");
        std::string table = ReadAll(kContent / "tables/SceneConfig.tsv");
        std::string nodes = ReadAll(kContent / "world/MapManager.json");
        std::string plan = ReadAll(kContent / "world/WorldMap.json");
    };

    // The tool takes its arguments by position: panel, table, nodes, plan, output. The file names
    // count too, since two broken cases expect SceneConfig.tsv and nodes.json in the error text.
    // The quotes keep a path with spaces in one piece.
    Run Generate(const Inputs& in, const fs::path& out) {
        const fs::path panel = Write("panel.json", in.panel);
        const fs::path table = Write("SceneConfig.tsv", in.table);
        const fs::path nodes = Write("nodes.json", in.nodes);
        const fs::path plan = Write("plan.json", in.plan);
        return Exec("'" + panel.string() + "' '" + table.string() + "' '" + nodes.string() + "' '" + plan.string() +
                    "' '" + out.string() + "'");
    }
};

// Changes the first match only. When there is no match the test is marked as failed but runs on
// with the text unchanged, so a pattern that no longer fits the shipped content is reported by
// name.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << "no " << from;
    else text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST_F(MapGen, TheShippedLayoutHoldsAGroupPerMapWithItsPointsInTableOrder) {
    ASSERT_TRUE(fs::exists(kLayout)) << "the build did not write " << kLayout;
    const json layout = json::parse(ReadAll(kLayout));
    const json* info = At(layout, "map/info");
    ASSERT_NE(info, nullptr);
    const auto points = PointsByMap(ReadAll(kContent / "tables/SceneConfig.tsv"));
    // Together with the lookups of 1 to 32 below, which throw for a missing map, this proves that
    // the table uses exactly those map ids.
    ASSERT_EQ(points.size(), 32u);
    // Point id to its place in the coordinates of map/info, gathered in the loop for the marker
    // check at the end.
    std::map<int, std::pair<double, double>> where;
    for (int m = 1; m <= 32; ++m) {
        SCOPED_TRACE("map " + std::to_string(m));
        const json* group = ChildOf(*info, std::to_string(m));
        ASSERT_NE(group, nullptr);
        const auto [gx, gy] = Position(*group);
        EXPECT_GE(gx, -270);
        EXPECT_LE(gx, 245);
        EXPECT_GE(gy, -300);
        EXPECT_LE(gy, 275);
        const auto& ids = points.at(m);
        for (size_t j = 0; j < ids.size(); ++j) {
            // Objects are named by their place within the map, counted from 1, not by point id:
            // the first id of a map is object "1".
            const json* point = ChildOf(*group, std::to_string(j + 1));
            ASSERT_NE(point, nullptr) << "point object " << j + 1;
            EXPECT_NE(At(*point, "type"), nullptr);
            EXPECT_NE(At(*point, "type/x"), nullptr);
            // The flag may sit at any depth in the point's subtree, so the whole of it is searched
            // as text. By default dump writes no spaces, which is why the pattern has none after
            // the colon.
            EXPECT_TRUE(point->dump().find("\"hitArea\":true") != std::string::npos) << "the point takes touch";
            // A point's position is relative to its group, so the two are added: a group at (100,
            // 50) with a point at (-20, 10) gives (80, 60).
            const auto [px, py] = Position(*point);
            where[ids[j]] = {gx + px, gy + py};
        }
        EXPECT_EQ(ChildOf(*group, std::to_string(ids.size() + 1)), nullptr) << "no object beyond the map's points";
    }
    EXPECT_EQ(ChildOf(*info, "33"), nullptr);

    // Each marker stands just above its point.
    const std::vector<std::pair<std::string, int>> markers = {{"ph/h", 73}, {"ph/p/0", 55}, {"ph/p/1", 40}, {"ph/p/2", 92}};
    // Each path is paired with the id of the point below it. The markers hang directly under
    // map/info, so their positions compare with the sums in where. Larger y is higher: over a
    // point at y 60 a marker must lie between 60 and 100, both excluded, with exactly the same x.
    for (const auto& [path, id] : markers) {
        const json* marker = At(*info, path);
        ASSERT_NE(marker, nullptr) << path;
        const auto [mx, my] = Position(*marker);
        EXPECT_EQ(mx, where.at(id).first) << path;
        EXPECT_GT(my, where.at(id).second) << path;
        EXPECT_LT(my, where.at(id).second + 40) << path;
    }
}

TEST_F(MapGen, EveryPairOfNeighboursHasOneRoadOfTheirDistance) {
    ASSERT_TRUE(fs::exists(kLayout)) << "the build did not write " << kLayout;
    const json layout = json::parse(ReadAll(kLayout));
    const json* info = At(layout, "map/info");
    ASSERT_NE(info, nullptr);
    // Stored with the smaller id first, so that 2 listed under 1 and 1 listed under 2 give the
    // single pair (1, 2).
    std::set<std::pair<int, int>> pairs;
    for (const json& node : json::parse(ReadAll(kContent / "world/MapManager.json"))) {
        const int a = std::stoi(node["Name"].get<std::string>());
        for (int b : node["openList"]) pairs.insert({std::min(a, b), std::max(a, b)});
    }
    // With no pairs the loop below would check nothing and still pass.
    ASSERT_FALSE(pairs.empty());
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
        // A road belongs to the group of the smaller id and is named after the larger: the pair 3
        // and 7 is looked up as "3/road7".
        const json* road = At(*info, std::to_string(a) + "/road" + std::to_string(b));
        ASSERT_NE(road, nullptr);
        const auto [ax, ay] = Position(*ChildOf(*info, std::to_string(a)));
        const auto [bx, by] = Position(*ChildOf(*info, std::to_string(b)));
        const int length = (*road)["components"][0]["width"].get<int>();
        // The width is a whole number while the distance seldom is, hence the tolerance of one:
        // for 141.42 both 141 and 142 pass.
        EXPECT_NEAR(length, std::hypot(bx - ax, by - ay), 1.0);
        EXPECT_EQ(At(*info, std::to_string(b) + "/road" + std::to_string(a)), nullptr) << "drawn once";
    }
}

TEST_F(MapGen, BrokenInputsFailWithAMessageAndWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(Inputs&)> breakIt;
        const char* message;
    };
    // The tabs and newlines in the patterns pin them to whole cells. "\n2\t" meets only a row
    // whose first cell is 2, not 12 or 20, and "\t1\t0\t1\t" starts at the map cell, the third in
    // a row.
    const std::vector<Case> cases = {
        {"a point on map 33", [](Inputs& in) { in.table = Replace(in.table, "\t1\t0\t1\t", "\t33\t0\t1\t"); },
         "not 1 to 32"},
        {"a point id twice", [](Inputs& in) { in.table = Replace(in.table, "\n2\t", "\n1\t"); }, "appears twice"},
        {"a map without points",
         [](Inputs& in) {
             // A map may have several rows, so one replacement would not empty it. Each line is
             // copied unless its third cell is 32; lines with fewer cells leave map empty and are
             // kept.
             std::stringstream lines(in.table);
             std::string line, kept;
             while (std::getline(lines, line)) {
                 std::stringstream row(line);
                 std::string id, name, map;
                 std::getline(row, id, '\t');
                 std::getline(row, name, '\t');
                 std::getline(row, map, '\t');
                 if (map != "32") kept += line + "\n";
             }
             in.table = kept;
         },
         "map 32 has no points"},
        {"a cell that is no number", [](Inputs& in) { in.table = Replace(in.table, "\t1\t0\t1\t", "\tone\t0\t1\t"); },
         "SceneConfig.tsv"},
        {"the hospital's point missing", [](Inputs& in) { in.table = Replace(in.table, "\n73\t", "\n173\t"); },
         "point 73"},
        {"a map placed outside the bounds",
         [](Inputs& in) { in.plan = Replace(in.plan, "\"at\": [0, 270]", "\"at\": [0, 290]"); }, "outside the bounds"},
        {"a map without a place", [](Inputs& in) { in.plan = Replace(in.plan, "\"32\":", "\"33\":"); }, "map \"33\""},
        {"an unknown terrain", [](Inputs& in) { in.plan = Replace(in.plan, "\"airfield\"", "\"lava\""); }, "terrain"},
        {"a neighbour that is no map", [](Inputs& in) { in.nodes = Replace(in.nodes, "[2, 3]", "[2, 40]"); },
         "opens map 40"},
        {"a panel without the map layer", [](Inputs& in) { in.panel = Replace(in.panel, "\"name\": \"info\"", "\"name\": \"inf\""); },
         "map/info"},
        {"a node list that is no JSON", [](Inputs& in) { in.nodes = "[{"; }, "nodes.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Inputs in;
        c.breakIt(in);
        const fs::path out = dir_ / "out" / "MapUI_uipkg.json";
        const Run run = Generate(in, out);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The cases share this output path, so a file left behind by one of them would show up
        // here at once.
        EXPECT_FALSE(fs::exists(out));
    }
    // The same inputs without an edit must succeed, which shows that the failures above come from
    // the edits and not from the way the tool is called.
    Inputs fine;
    const fs::path out = dir_ / "out" / "MapUI_uipkg.json";
    const Run run = Generate(fine, out);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(out));
}
