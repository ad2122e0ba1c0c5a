/*
 * Builds the map screen's layout by adding one group per map to the panel's map/info node.
 * ReadPlan, ReadPoints and ReadRoads first check their inputs and turn them into tables keyed by
 * map id, so Build can look maps up without further checks. Build then makes the ground, roads and
 * points of each group, remembers where every point landed, and uses that to place the panel's
 * markers. Bad input ends in an exception, and the caller's panel is left alone because the work
 * is done on a copy.
 */
#include "tools/mapgen/WorldMapLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tables/SceneConfig.h"
#include "tables/TableText.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kGroundWidth = 140;
constexpr int kGroundHeight = 58;
// Markers sit a little above the point they stand for.
constexpr int kMarkerLift = 20;

// Build forms the ground sprite's name from these, such as ground_city, so each kind must match a
// sprite of that name.
const std::set<std::string>& Terrains() {
    static const std::set<std::string> kinds = {"airfield", "city", "field", "forest", "industry", "river", "suburb"};
    return kinds;
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

// A value written as 3.0 is a floating-point number to the JSON library and is refused, even
// though it has no fraction.
int IntOf(const json& j, const std::string& what) {
    if (!j.is_number_integer()) Fail(what + " is not a whole number");
    return j.get<int>();
}

ordered_json Sprite(const std::string& sprite, int width, int height, int depth, bool hit = false) {
    ordered_json c;
    c["type"] = "UISprite";
    c["atlas"] = WorldMapLayout::kAtlas;
    c["spriteName"] = sprite;
    c["width"] = width;
    c["height"] = height;
    c["depth"] = depth;
    // The key is left out rather than written as false; only the point sprites ask for it.
    if (hit) c["hitArea"] = true;
    return c;
}

ordered_json Object(const std::string& name, double x, double y, ordered_json components = ordered_json::array()) {
    ordered_json o;
    o["name"] = name;
    o["position"] = {x, y, 0};
    o["layer"] = "UI";
    o["components"] = std::move(components);
    return o;
}

// Gives the first child of that name, or null when there is none or the node has no child array.
// The pointer leads into that array, so adding or removing children makes it stale.
ordered_json* Child(ordered_json& node, const std::string& name) {
    auto kids = node.find("children");
    if (kids == node.end() || !kids->is_array()) return nullptr;
    for (auto& k : *kids) {
        if (k.is_object() && k.value("name", std::string()) == name) return &k;
    }
    return nullptr;
}

// Walks the path one name at a time: "map/info" looks for map, then for info among map's children.
// The error gives the whole path, not the part that was missing.
ordered_json& Need(ordered_json& node, const std::string& path) {
    ordered_json* at = &node;
    std::string rest = path;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string name = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        at = Child(*at, name);
        if (at == nullptr) Fail("the panel has no " + path);
    }
    return *at;
}

struct Point {
    int id;
    int x;
    int y;
};

struct Plan {
    int x = 0;
    int y = 0;
    std::string terrain;
};

// Returns a place for every map from 1 to kMaps or throws, so callers may use at() freely.
std::map<int, Plan> ReadPlan(const json& plan) {
    if (!plan.is_object() || !plan.contains("bounds") || !plan.contains("maps"))
        Fail("the map plan needs \"bounds\" and \"maps\"");
    const json& b = plan["bounds"];
    auto range = [&](const char* axis, int& lo, int& hi) {
        // contains is false for anything but an object and must come first, since [] on a const
        // value needs the key to exist.
        if (!b.contains(axis) || !b[axis].is_array() || b[axis].size() != 2)
            Fail(std::string("the map plan's bounds need ") + axis + ": [lo, hi]");
        lo = IntOf(b[axis][0], std::string("bound ") + axis);
        hi = IntOf(b[axis][1], std::string("bound ") + axis);
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    range("x", x0, x1);
    range("y", y0, y1);
    std::map<int, Plan> out;
    for (const auto& [key, entry] : plan["maps"].items()) {
        int m = 0;
        try {
            size_t used = 0;
            m = std::stoi(key, &used);
            // stoi stops at the first character it cannot use, so "7a" gives 7 with used = 1.
            // Comparing with the key's length turns that into 0, which the range check below
            // refuses.
            if (used != key.size()) m = 0;
        } catch (const std::exception&) {
            m = 0;
        }
        if (m < 1 || m > WorldMapLayout::kMaps) Fail("the map plan names map \"" + key + "\", not 1 to 32");
        if (!entry.contains("at") || !entry["at"].is_array() || entry["at"].size() != 2)
            Fail("map " + key + " of the plan needs \"at\": [x, y]");
        Plan p;
        p.x = IntOf(entry["at"][0], "map " + key + "'s x");
        p.y = IntOf(entry["at"][1], "map " + key + "'s y");
        // Both ends of each bound belong to the allowed area.
        if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1)
            Fail("map " + key + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") lies outside the bounds");
        // A missing terrain becomes an empty string, which is not in the set and fails on the next
        // line.
        p.terrain = entry.value("terrain", std::string());
        if (Terrains().count(p.terrain) == 0) Fail("map " + key + " has no known terrain (\"" + p.terrain + "\")");
        out[m] = p;
    }
    for (int m = 1; m <= WorldMapLayout::kMaps; ++m) {
        if (out.count(m) == 0) Fail("the map plan has no place for map " + std::to_string(m));
    }
    return out;
}

// The map-point rows by map, in table order.
std::map<int, std::vector<Point>> ReadPoints(std::string_view table) {
    const auto rows = TableText::ParseRows(SceneConfig::Schema(), table);
    std::map<int, std::vector<Point>> maps;
    std::set<int> ids;
    for (const json& row : rows) {
        if (!row.contains("id") || !row.contains("map_id")) Fail("a map-point row has no id or map_id");
        const int id = row["id"].get<int>();
        const int m = row["map_id"].get<int>();
        // Ids must be unique over all maps, because Build keeps a single position per id for the
        // markers.
        if (!ids.insert(id).second) Fail("map point " + std::to_string(id) + " appears twice");
        if (m < 1 || m > WorldMapLayout::kMaps)
            Fail("map point " + std::to_string(id) + " is on map " + std::to_string(m) + ", not 1 to 32");
        // The offsets stay 0 for now: they depend on how many points the map has, known only after
        // the last row.
        maps[m].push_back({id, 0, 0});
    }
    for (int m = 1; m <= WorldMapLayout::kMaps; ++m) {
        // Indexing creates an empty list for a map that no row mentions, which the check for zero
        // points then reports.
        auto& points = maps[m];
        const int n = static_cast<int>(points.size());
        if (n == 0) Fail("map " + std::to_string(m) + " has no points");
        if (n > WorldMapLayout::kMaxPoints)
            Fail("map " + std::to_string(m) + " has " + std::to_string(n) + " points, more than " +
                 std::to_string(WorldMapLayout::kMaxPoints));
        for (int j = 0; j < n; ++j) WorldMapLayout::PointOffset(j, n, points[j].id, points[j].x, points[j].y);
    }
    return maps;
}

// Each pair of neighbours once, the smaller map id first.
std::set<std::pair<int, int>> ReadRoads(const json& nodes) {
    if (!nodes.is_array()) Fail("the map node list is not a list");
    std::set<std::pair<int, int>> roads;
    for (const json& node : nodes) {
        if (!node.is_object() || !node.contains("Name") || !node["Name"].is_string())
            Fail("a map node has no \"Name\"");
        const std::string name = node["Name"].get<std::string>();
        int a = 0;
        try {
            a = std::stoi(name);
        } catch (const std::exception&) {
            a = 0;
        }
        if (a < 1 || a > WorldMapLayout::kMaps) Fail("map node \"" + name + "\" is not a map 1 to 32");
        // A node without openList simply has no neighbours of its own to add.
        for (const json& e : node.value("openList", json::array())) {
            const int b = IntOf(e, "a neighbour of map node " + name);
            if (b < 1 || b > WorldMapLayout::kMaps)
                Fail("map node " + name + " opens map " + std::to_string(b) + ", not 1 to 32");
            // Ordering the pair lets the set merge both directions: map 3 opening 1 and map 1
            // opening 3 both give {1, 3}. A map that opens itself gets no road.
            if (b != a) roads.insert({std::min(a, b), std::max(a, b)});
        }
    }
    return roads;
}

}  // namespace

// Spreads a map's points from left to right in a zigzag. The result depends only on the arguments,
// so the same table gives the same layout each time.
void WorldMapLayout::PointOffset(int index, int count, int id, int& x, int& y) {
    constexpr int kHalfWidth = 50;
    // A lone point sits in the middle, which also avoids dividing by zero. Five points get -50,
    // -25, 0, 25 and 50; four get -50, -17, 16 and 50, as the division drops the fraction.
    x = count <= 1 ? 0 : -kHalfWidth + 2 * kHalfWidth * index / (count - 1);
    // Adding 9 before the second remainder keeps negative ids in range, so jitter is always -4 to
    // 4. Id 10 gives 370 % 9 = 1 and a jitter of -3.
    const int jitter = ((id * 37) % 9 + 9) % 9 - 4;
    // Even indexes land between 5 and 13, odd ones between -15 and -7, so the two rows stay apart
    // whatever the jitter. With id 10, y is 6 or -14.
    y = (index % 2 == 0 ? 9 : -11) + jitter;
}

ordered_json WorldMapLayout::Build(const ordered_json& panel, std::string_view sceneTable, const json& nodes,
                                   const json& plan) {
    const auto places = ReadPlan(plan);
    const auto points = ReadPoints(sceneTable);
    const auto roads = ReadRoads(nodes);

    ordered_json out = panel;
    ordered_json& info = Need(out, "map/info");
    for (int m = 1; m <= kMaps; ++m) {
        // Child finds only the first of several nodes with one name, so a second group of the same
        // number would be out of reach by path.
        if (Child(info, std::to_string(m)) != nullptr) Fail("the panel already holds map group " + std::to_string(m));
    }

    std::map<int, std::pair<int, int>> where;  // point id -> position below map/info
    ordered_json groups = ordered_json::array();
    for (int m = 1; m <= kMaps; ++m) {
        const Plan& p = places.at(m);
        ordered_json group = Object(std::to_string(m), p.x, p.y);
        group["active"] = false;
        ordered_json kids = ordered_json::array();
        kids.push_back(Object("ground", 0, 0, {Sprite("ground_" + p.terrain, kGroundWidth, kGroundHeight, 1)}));
        for (const auto& [a, b] : roads) {
            // A road belongs to the group of its smaller map id, so it is drawn once and its
            // coordinates are relative to that map.
            if (a != m) continue;
            const Plan& q = places.at(b);
            const double dx = q.x - p.x;
            const double dy = q.y - p.y;
            // For dx = 30 and dy = 40 the road is 50 long, centred at (15, 20) and turned by 53.1
            // degrees, rounded to a tenth.
            const int length = static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy)));
            ordered_json road = Object("road" + std::to_string(b), dx / 2, dy / 2, {Sprite("road", length, 8, 3)});
            road["components"][0]["spriteType"] = "Sliced";
            road["rotation"] = {0, 0, std::round(std::atan2(dy, dx) * 180.0 / kPi * 10) / 10};
            kids.push_back(std::move(road));
        }
        const auto& list = points.at(m);
        for (size_t j = 0; j < list.size(); ++j) {
            const Point& pt = list[j];
            // Points are named 1, 2, 3 by their order in the table, not by id; the id survives
            // only in where.
            ordered_json point = Object(std::to_string(j + 1), pt.x, pt.y, {Sprite("spot", 22, 22, 5, true)});
            ordered_json type = Object("type", 0, 8, {Sprite("green", 16, 20, 6)});
            type["children"] = ordered_json::array({Object("x", 7, 6, {Sprite("unknown", 11, 11, 7)})});
            point["children"] = ordered_json::array({std::move(type)});
            kids.push_back(std::move(point));
            where[pt.id] = {p.x + pt.x, p.y + pt.y};
        }
        group["children"] = std::move(kids);
        groups.push_back(std::move(group));
    }

    // Moves an existing marker to its point. A point at (-50, 6) on a map at (100, 50) is stored
    // as (50, 56), and the marker goes to (50, 76).
    auto place = [&](const std::string& path, int pointId) {
        auto it = where.find(pointId);
        if (it == where.end()) Fail("the marker " + path + " stands over point " + std::to_string(pointId) + ", which no row has");
        Need(out, "map/info/ph/" + path)["position"] = {it->second.first, it->second.second + kMarkerLift, 0};
    };
    // The positions in where are relative to map/info, so ph, and p below it, must sit at the
    // origin or their markers would be shifted.
    Need(out, "map/info/ph")["position"] = {0, 0, 0};
    place("h", kHospitalPoint);
    Need(out, "map/info/ph/p")["position"] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) place("p/" + std::to_string(i), kPowerPoints[i]);

    // The panel's own children follow the new groups. This has to come after the markers are
    // placed, because moving the children out leaves nothing for Need to find under map/info.
    for (auto& c : info["children"]) groups.push_back(std::move(c));
    info["children"] = std::move(groups);
    return out;
}
