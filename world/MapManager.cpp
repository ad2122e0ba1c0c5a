/*
 * Holds the world map's nodes and finds them by id. The nodes come from the scene's registered
 * field or, when that is empty, from a content file. Both paths end in ParseIds because the JSON
 * carries no id, so GetMapItem is useful only after that pass.
 */
#include "world/MapManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "world/WorldServices.h"

MapManager* MapManager::Instance = nullptr;

MapManager::MapManager() {
    Instance = this;
}

MapManager::~MapManager() {
    // Another instance may have taken over the pointer, so only its current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void MapManager::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<MapManager>("MapManager")
        .Field("mapItemList", &MapManager::mapItemList);
}

void MapManager::Awake() {
    Instance = this;
    if (mapItemList.empty()) {
        LoadFromContent();
        return;
    }
    ParseIds();
}

bool MapManager::LoadNodes(const std::string& json) {
    std::vector<MapItemParam> nodes;
    try {
        auto doc = nlohmann::json::parse(json);
        if (!doc.is_array()) throw std::runtime_error("not a list");
        for (const auto& n : doc) nodes.push_back(n.get<MapItemParam>());
    } catch (const std::exception& e) {
        WorldServices::LogError(std::string("map node list unreadable: ") + e.what());
        return false;
    }
    // Reached only once every node has converted, so a bad node leaves the previous list
    // untouched.
    mapItemList = std::move(nodes);
    ParseIds();
    return true;
}

bool MapManager::LoadFromContent() {
    std::string text;
    if (!WorldServices::ReadContentText("world/MapManager.json", text)) {
        WorldServices::LogError("map node list missing: world/MapManager.json");
        return false;
    }
    return LoadNodes(text);
}

void MapManager::ParseIds() {
    for (auto& n : mapItemList) {
        try {
            n.ID = std::stoi(n.Name);
        } catch (const std::exception&) {
            WorldServices::LogError("map node name is not a number: " + n.Name);
            n.ID = 0;
        }
    }
}

// The pointer leads into mapItemList and dangles once the list is replaced. Of several nodes with
// the same id, the first wins.
MapItemParam* MapManager::GetMapItem(int id) {
    for (auto& n : mapItemList) {
        if (n.ID == id) return &n;
    }
    WorldServices::LogError("GetMapItem not find id=" + std::to_string(id));
    return nullptr;
}
