#pragma once

#include <string>

class SceneConfig;
class SaveReader;
class SaveWriter;

// The state of one map point in the run.
class MapSceneData {
public:
    MapSceneData() = default;
    explicit MapSceneData(int id);

    int ID = 0;
    const SceneConfig* sceneConfig = nullptr;
    int MapID = 0;
    bool BSafeHouse = false;
    int food_num = 0;
    int metal_num = 0;
    int people_num = 0;
    bool BSee = false;
    int Type = 1;
    int DangerValue = 60;
    int item_num = 0;

    void InitData();
    void initDanger();
    bool BClear() const;
    std::string GetName() const;

    void Save(SaveWriter& w) const;
    // Reads the state; a point id without a row in the map-point table is refused.
    void Load(SaveReader& r);

private:
    void BindRow();
};
