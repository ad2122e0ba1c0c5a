/*
 * Builds the shelter's view from the records in GameData and answers questions about it. Init
 * finds the scene parent, which must be there before the models arrive, as rooms and roof aren't
 * created without it. CreatHouse then fills the lists, CreateNewFloor and BuildHouse change data
 * and view together, and Clean empties everything for the next run. Failed lookups log an error
 * and return a fallback value.
 */
#include "scene/HouseManager.h"

#include <cmath>
#include <string>

#include "core/GlobalFunction.h"
#include "engine/core/Log.h"
#include "scene/Dianti.h"
#include "scene/Door.h"
#include "scene/Garage.h"
#include "scene/House.h"
#include "scene/HouseScreens.h"
#include "scene/ModelLoader.h"
#include "world/GameData.h"

namespace {

constexpr const char* kHousePath = "MapRoot_uipkg/house";
constexpr const char* kRoofModel = "housetop_modelpkg";
constexpr int kMaxFloors = 4;

}  // namespace

// Two floors put the roof at 165 + 180 = 345.
engine::Vector3 HouseManager::RoofPosition(int floors) {
    return {7, 165.0f * static_cast<float>(floors - 1) + 180.0f, 0};
}

void HouseManager::Init() {
    engine::GameObject* go = engine::GameObject::Find(kHousePath);
    HouseTransParent = go ? go->transform() : nullptr;
    if (go == nullptr) engine::Log::Error("HouseManager.Init: no " + std::string(kHousePath));
}

// Appends to the lists without emptying them, so Clean has to come between two runs.
void HouseManager::CreatHouse() {
    GameData& data = GameData::Instance();
    garage = Garage::Make(House_Width * 3, 0);
    for (const auto& record : data.HouseDataList) {
        HouseList.push_back(House::Make(record->HouseType, record->ID, record->floor));
    }
    const int generation = generation_;
    ModelLoader::Request(kRoofModel, [this, generation] {
        // The HouseTop test keeps a second load in the same run from adding another roof.
        if (generation != generation_ || HouseTop) return;
        engine::Transform* parent = HouseTransParent.get();
        if (parent == nullptr) return;
        HouseTop = ModelLoader::TryCreate(kRoofModel, parent);
        // Placed for the floors there are now: a floor may have been added while the roof loaded.
        PlaceRoof();
    });
    for (int f = 1; f <= data.HouseFloor; ++f) DiantiList.push_back(Dianti::Make(f));
}

void HouseManager::PlaceRoof() {
    if (engine::GameObject* roof = HouseTop.get())
        roof->transform()->SetLocalPosition(RoofPosition(GameData::Instance().HouseFloor));
}

// Goes from three floors to four at most. HouseFloor is read again after AddNewFloor, so the loop
// picks the new top floor's records; without that filter the lower rooms would get second views.
void HouseManager::CreateNewFloor() {
    GameData& data = GameData::Instance();
    if (data.HouseFloor > kMaxFloors - 1) return;
    data.AddNewFloor();
    for (const auto& record : data.HouseDataList) {
        if (record->floor == data.HouseFloor)
            HouseList.push_back(House::Make(record->HouseType, record->ID, record->floor));
    }
    PlaceRoof();
    DiantiList.push_back(Dianti::Make(data.HouseFloor));
}

// The record changes at once, even if no view is found, while the view swaps its model only after
// the build effect has covered it.
void HouseManager::BuildHouse(int id, int type) {
    std::shared_ptr<House> view = GetHouse(id);
    if (auto record = GameData::Instance().GetHouseData(id)) record->HouseType = type;
    if (view) view->ShowBuildEffect(type);
}

// Returns null for an unknown id, so callers must test the result as BuildHouse does.
std::shared_ptr<House> HouseManager::GetHouse(int id) const {
    for (const auto& house : HouseList)
        if (house->ID == id) return house;
    engine::Log::Error("GetHouse house not find id=" + std::to_string(id));
    return nullptr;
}

std::shared_ptr<House> HouseManager::GetDefenceHouse() const {
    for (const auto& house : HouseList)
        if (house->houseType == 7) return house;
    engine::Log::Error("defence house not find");
    return nullptr;
}

void HouseManager::Update() {
    // A door's step never adds doors, but index by position all the same.
    for (size_t i = 0; i < DoorList.size(); ++i) DoorList[i]->Update();
}

// The generation is raised first, so that a roof still loading is refused. Dropping the lists
// releases the views, whose pending callbacks then find nothing to lock. The views don't destroy
// their engine objects, so the children of the room parent and of the button layer are cleared
// separately.
void HouseManager::Clean() {
    ++generation_;
    DiantiList.clear();
    Init();
    DoorList.clear();
    HouseList.clear();
    garage.reset();
    HouseTop = nullptr;
    if (engine::Transform* parent = HouseTransParent.get()) GlobalFunction::ClearChild(parent);
    if (engine::Transform* buttons = HouseScreens::Get().GetActionParent())
        GlobalFunction::ClearChild(buttons);
}

engine::Vector3 HouseManager::GetDiantiFloorPosition(int f) const {
    for (const auto& segment : DiantiList)
        if (segment->floor == f) return segment->GetPosition();
    engine::Log::Error("GetDiantiFloorPosition error f=" + std::to_string(f));
    return {0, 0, 0};
}

// Matches by height alone, with less than 5 units of difference: 4.9 above a segment still counts,
// 5 doesn't.
engine::Vector3 HouseManager::GetDiantiFloorPosition(engine::Vector3 pos) const {
    for (const auto& segment : DiantiList) {
        engine::Vector3 p = segment->GetPosition();
        if (std::fabs(p.y - pos.y) < 5.0f) return p;
    }
    engine::Log::Error("GetDiantiFloorPosition error pos");
    return {0, 0, 0};
}

// Uses the same height test, but falls back to floor 1.
int HouseManager::GetCurrentFloor(engine::Vector3 pos) const {
    for (const auto& segment : DiantiList) {
        if (std::fabs(segment->GetPosition().y - pos.y) < 5.0f) return segment->floor;
    }
    engine::Log::Error("GetCurrentFloor error pos");
    return 1;
}

void HouseManager::PlayCarAni() {
    if (garage) garage->PlayCarAni();
}

void HouseManager::PlayCarBackAni() {
    if (garage) garage->PlayCarBackAni();
}
