#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Writes the world map into the map screen's panel: one group per map below "map/info", placed
// by the map plan and drawn on its ground, with a point object per map-point row (in table order),
// the roads between neighbouring maps and the hospital and power-station markers over their points.
class WorldMapLayout {
public:
    static constexpr int kMaps = 32;
    static constexpr int kMaxPoints = 6;
    // Map ids of the points the markers stand over.
    static constexpr int kHospitalPoint = 73;
    static constexpr int kPowerPoints[3] = {55, 40, 92};
    // The map sprites' atlas.
    static constexpr const char* kAtlas = "BuildResData/ResUI/Atlas/map_atlaspkg";

    // `panel` is the screen's layout without the map, `sceneTable` the readable map-point table,
    // `nodes` the map node list ([{"Name": "1", "openList": [2, 3]}, ...]) and `plan` the map plan
    // ({"bounds": {"x": [lo, hi], "y": [lo, hi]}, "maps": {"1": {"at": [x, y], "terrain": t}}}).
    // Throws std::runtime_error (or std::invalid_argument for a table cell) naming what is wrong.
    static nlohmann::ordered_json Build(const nlohmann::ordered_json& panel, std::string_view sceneTable,
                                        const nlohmann::json& nodes, const nlohmann::json& plan);

    // Where point `index` of `count` sits in its map group; `id` varies the height a little.
    static void PointOffset(int index, int count, int id, int& x, int& y);
};
