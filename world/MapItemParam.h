#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One node of the world map: a map id and the maps that open with it.
struct MapItemParam {
    std::string Name;
    int ID = 0;
    std::vector<int> openList;
};

// Scene and content files give a node as {"Name": "12", "openList": [13, 14]}; the id follows the name.
void to_json(nlohmann::json& j, const MapItemParam& p);
void from_json(const nlohmann::json& j, MapItemParam& p);
