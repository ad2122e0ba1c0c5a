/*
 * Sets up a small shelter for tests of the survivors, with real managers and walkers but room and
 * elevator views that have no models. A test adds survivor records, calls BuildShelter once the
 * records are as it wants them, and then steps frames until the actors exist. The run's data and
 * the managers are shared between tests, so both ends of a test empty them.
 */
#include "tests/scene/ShelterFixture.h"

#include "core/AssetManager.h"
#include "core/TimerManager.h"
#include "engine/io/Resources.h"
#include "scene/Dianti.h"
#include "scene/HeroManager.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "scene/SceneModule.h"
#include "tables/DataManager.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"

namespace {

constexpr const char* kScene = R"({"objects": [
  {"name": "MapRoot_uipkg", "children": [{"name": "house"}, {"name": "heros", "layer": "Life"}]}
]})";

}  // namespace

void ShelterFixture::SetUp() {
    driver.BootJson(kScene);
    SceneModule::RegisterComponents();
    SceneModule::InstallWalkers();
    // The shipped item table, for the gear the survivors wear.
    auto items = engine::Resources::LoadBytes("ResTxt/ItemConfig_txtpkg.bytes");
    // Stops before the empty optional would be dereferenced below; a fatal failure in SetUp also
    // keeps the test body from running.
    ASSERT_TRUE(items.has_value()) << "the item table was not built";
    // Parses this one table directly, so no frames have to be stepped for loading.
    DataManager::Instance().GetDataBase(ETXT_NAME::ItemConfig)->ParseData(&*items);
    GameData& run = GameData::Instance();
    run.Clear();
    run.HeroDataList.clear();
    run.HouseDataList.clear();
    // Fills in the starting rooms, so it has to follow the clearing of the old records.
    run.InitHouse();
    HeroManager::Instance().Init();
    HouseManager::Instance().Init();
    HeroManager::Instance().BUpdate = true;
}

// Actors and views are dropped before the records they were made from, and the last frame runs
// with the lists already empty.
void ShelterFixture::TearDown() {
    HeroManager::Instance().Clear();
    HouseManager::Instance().HouseList.clear();
    HouseManager::Instance().DiantiList.clear();
    GameData::Instance().HeroDataList.clear();
    GameData::Instance().HouseDataList.clear();
    Frames(1);
}

std::shared_ptr<HeroData> ShelterFixture::AddSurvivor(int id, int state, int houseId) {
    auto data = std::make_shared<HeroData>(id, 10);
    data->State = state;
    data->HouseID = houseId;
    // The remainders keep each index below its divisor and make a survivor's look depend on the id
    // alone: id 30 gets hair 2, eyes 5 and head 0.
    data->HairIndex = id % 28;
    data->ArmorIndex = id % 28;
    data->EyesIndex = id % 25;
    data->MouseIndex = id % 15;
    data->EyebrowsIndex = id % 13;
    data->HeadIndex = id % 6;
    data->HairColorIndex = id % 10;
    GameData::Instance().HeroDataList.push_back(data);
    // 0 means no room. Otherwise the id also goes into the room's own list, so that hero and room
    // agree about the assignment.
    if (houseId > 0) {
        if (auto room = GameData::Instance().GetHouseData(houseId)) room->HeroIDList.push_back(id);
    }
    return data;
}

void ShelterFixture::BuildShelter() {
    // Room and elevator views at their layout places, without their models.
    HouseManager& shelter = HouseManager::Instance();
    // Type, id and floor are read once here, so later changes to a record do not pass through this
    // step. The views are appended, so a second call would add them again.
    for (const auto& record : GameData::Instance().HouseDataList)
        shelter.HouseList.push_back(std::make_shared<House>(record->HouseType, record->ID, record->floor));
    // Floors count from 1, with one elevator segment for each.
    for (int f = 1; f <= GameData::Instance().HouseFloor; ++f) shelter.DiantiList.push_back(std::make_shared<Dianti>(f));
}

// Walkers are updated last, after deliveries, timers and doors, so they act on the state those
// left in the same frame.
void ShelterFixture::Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
        driver.Step();
        AssetManager::Instance().Update();
        TimerManager::Instance().OnUpdate();
        HouseManager::Instance().Update();
        HeroManager::Instance().Update();
    }
}

void ShelterFixture::UntilBuilt() {
    for (int i = 0; i < 20; ++i) {
        bool built = true;
        // An empty roster counts as built, and a finished one returns before any frame is stepped.
        for (const auto& hero : HeroManager::Instance().HeroList) built = built && hero->RootTrans() != nullptr;
        if (built) return;
        Frames(1);
    }
    // Records a failure without leaving the test, so the caller's remaining lines still run.
    ADD_FAILURE() << "the survivors' actors were not built within 20 frames";
}
