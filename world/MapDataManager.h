#pragma once

#include <memory>
#include <vector>
#include "core/Singleton.h"

#include "world/MapSceneData.h"

class SaveReader;
class SaveWriter;

// The open maps and the map-point states of the run.
class MapDataManager : public Singleton<MapDataManager> {
public:
    // The map part of a save file, read but not yet taken into the run.
    struct Saved {
        int SafeHouseID = 0;
        std::vector<int> MapOpenIDList;
        std::vector<std::shared_ptr<MapSceneData>> MapSceneDataList;
    };

    std::vector<int> MapOpenIDList;
    std::vector<std::shared_ptr<MapSceneData>> MapSceneDataList;
    int SafeHouseID = 0;

    void InitNewGame();
    void OpenMap(int id);
    void OpenMapNeighbour(int mapid);
    bool bMapOpen(int id) const;
    std::vector<std::shared_ptr<MapSceneData>> GetSceneDataListByMapId(int mapid) const;
    std::shared_ptr<MapSceneData> GetSceneData(int sceneid) const;
    std::shared_ptr<MapSceneData> GetSafeHouseData();
    int GetOpenPct();
    int GetSceneDangerValue(int sceneid);
    void ClearData();

    void Save(SaveWriter& w) const;
    // Reads the map part into `out`; throws SaveFormatError on a damaged part.
    static void Load(SaveReader& r, Saved& out);
    void Apply(Saved&& saved);

private:
    friend class Singleton<MapDataManager>;
    MapDataManager() = default;
    std::shared_ptr<MapSceneData> safeHouseData;
};
