#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Dianti;
class Door;
class Garage;
class House;

// The shelter's view: garage, rooms, roof and elevator of the current run.
class HouseManager : public Singleton<HouseManager> {
public:
    int House_Width = 468;
    int House_Height = 165;
    engine::Ref<engine::Transform> HouseTransParent;
    engine::Ref<engine::GameObject> HouseTopObj;
    std::vector<std::shared_ptr<House>> HouseList;
    std::vector<std::shared_ptr<Door>> DoorList;
    engine::Ref<engine::GameObject> HouseTop;
    std::shared_ptr<Garage> garage;
    std::vector<std::shared_ptr<Dianti>> DiantiList;

    void Init();
    void CreatHouse();
    void CreateNewFloor();
    void BuildHouse(int id, int type);
    std::shared_ptr<House> GetHouse(int id) const;
    std::shared_ptr<House> GetDefenceHouse() const;
    void Update();
    void Clean();
    engine::Vector3 GetDiantiFloorPosition(int f) const;
    engine::Vector3 GetDiantiFloorPosition(engine::Vector3 pos) const;
    int GetCurrentFloor(engine::Vector3 pos) const;

    // The garage's car sequences, when the garage view exists.
    void PlayCarAni();
    void PlayCarBackAni();

    // The roof's place for a number of floors.
    static engine::Vector3 RoofPosition(int floors);

private:
    friend class Singleton<HouseManager>;
    HouseManager() = default;
    void PlaceRoof();
    // Bumped by Clean: a roof arriving for an earlier run is dropped.
    int generation_ = 0;
};
