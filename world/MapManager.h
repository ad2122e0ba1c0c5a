#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "world/MapItemParam.h"

// The world map's node list, a component of the main scene.
class MapManager : public engine::MonoBehaviour {
public:
    MapManager();
    ~MapManager() override;

    // Registers the component by name, with its field "mapItemList".
    static void RegisterComponent();

    // The node list of the running scene; null when none exists.
    static MapManager* Instance;

    std::vector<MapItemParam> mapItemList;

    // Reads the node list from its JSON text: [{"Name": "1", "openList": [2, 3]}, ...].
    // Gives false, logged, when the text is not such a list.
    bool LoadNodes(const std::string& json);
    // Loads "world/MapManager.json" of the content folder.
    bool LoadFromContent();
    // Node ids are the decimal value of their names.
    void ParseIds();
    // A scene that gives no node list takes the shipped one.
    void Awake() override;
    MapItemParam* GetMapItem(int id);
};
