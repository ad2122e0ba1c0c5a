/*
 * Keeps one map point's stocks, flags and danger, tied by ID to its configuration row.
 * Construction and Load both go through BindRow, which takes MapID and Type from the row and
 * derives DangerValue, so none of these three is saved. InitData rolls fresh stocks from Type and
 * the row's danger, while Load restores them in exactly the order Save wrote them.
 */
#include "world/MapSceneData.h"

#include "world/GameData.h"
#include "world/SaveReader.h"
#include "world/SaveWriter.h"
#include "world/WorldServices.h"

MapSceneData::MapSceneData(int id) : ID(id) {
    BindRow();
}

void MapSceneData::BindRow() {
    sceneConfig = WorldServices::GetSceneConfig(ID);
    if (sceneConfig == nullptr) {
        WorldServices::LogError("sceneConfig==null id=" + std::to_string(ID));
        return;
    }
    MapID = WorldServices::SceneMapId(sceneConfig);
    Type = WorldServices::SceneType(sceneConfig);
    // Must follow the Type assignment, since initDanger branches on it. Without a row, all three
    // members keep their earlier values.
    initDanger();
}

void MapSceneData::InitData() {
    BSee = false;
    int danger = sceneConfig ? WorldServices::SceneDanger(sceneConfig) : 0;
    if (Type == 0) {
        food_num = WorldServices::Range(20, 30);
        metal_num = WorldServices::Range(20, 50);
        item_num = WorldServices::Range(0, 2);
        people_num = WorldServices::Range(0, 2);
    } else if (Type > 0) {
        food_num = WorldServices::Range(25, 45);
        metal_num = WorldServices::Range(30, 55);
        item_num = WorldServices::Range(1, 4);
        people_num = WorldServices::Range(1, 4);
        if (people_num == 1 && WorldServices::Range(0, 10) == 0) people_num = 0;
        if (danger == 1) {
            // The cast drops the fraction: 25 food becomes 37, not 37.5. Items and people are
            // rolled again instead of scaled.
            food_num = static_cast<int>(static_cast<float>(food_num) * 1.5f);
            metal_num = static_cast<int>(static_cast<float>(metal_num) * 1.5f);
            item_num = WorldServices::Range(3, 5);
            people_num = WorldServices::Range(3, 6);
        }
    }
    if (sceneConfig && WorldServices::SceneMaxWeapon(sceneConfig) == 2) item_num += 1;
}

void MapSceneData::initDanger() {
    bool danger = sceneConfig && WorldServices::SceneDanger(sceneConfig) > 0;
    if (Type == 1) {
        DangerValue = danger ? 104 : 80;
    } else if (Type == 2) {
        DangerValue = danger ? 116 : 90;
    } else {
        DangerValue = danger ? 78 : 60;
    }
}

bool MapSceneData::BClear() const {
    // item_num plays no part here, and the safe house counts as clear whatever its stocks.
    return BSafeHouse || (food_num == 0 && metal_num == 0 && people_num == 0);
}

std::string MapSceneData::GetName() const {
    if (!sceneConfig) return std::string();
    return WorldServices::SceneName(sceneConfig, WorldServices::LanguageType());
}

void MapSceneData::Save(SaveWriter& w) const {
    w.Write(ID);
    w.WriteBool(BSafeHouse);
    w.WriteBool(BSee);
    w.Write(food_num);
    w.Write(metal_num);
    w.Write(people_num);
    w.Write(item_num);
}

void MapSceneData::Load(SaveReader& r) {
    ID = r.Read();
    BSafeHouse = r.ReadBool();
    BSee = r.ReadBool();
    food_num = r.ReadInRange(0, GameData::kMaxAmount, "point food");
    metal_num = r.ReadInRange(0, GameData::kMaxAmount, "point metal");
    people_num = r.ReadInRange(0, GameData::kMaxAmount, "point people");
    item_num = r.ReadInRange(0, GameData::kMaxAmount, "point items");
    BindRow();
    // The members are already overwritten at this point, so after the throw the object holds the
    // refused state.
    if (sceneConfig == nullptr)
        throw SaveFormatError("point id " + std::to_string(ID) + " has no map-point row");
}
