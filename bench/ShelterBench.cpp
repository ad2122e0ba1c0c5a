// A frame of the shelter: four floors of rooms, doors and elevator, forty survivors walking, riding
// and working, headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/AssetManager.h"
#include "core/TimerManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/ViewModule.h"
#include "scene/HeroManager.h"
#include "scene/HouseManager.h"
#include "scene/SceneModule.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"

namespace {

// Steps the engine by exactly 1/32 and then runs the four managers by hand, houses before heroes.
// The warm-up, the timed loop and the closing frame all go through here.
void Frame() {
    engine::Engine::Instance().Step(1.0 / 32.0);
    AssetManager::Instance().Update();
    TimerManager::Instance().OnUpdate();
    HouseManager::Instance().Update();
    HeroManager::Instance().Update();
}

void BM_ShelterFrame(benchmark::State& state) {
    engine::Engine::Instance().Reset();
    // The macro has to be a string literal, since it is joined to "/content" at compile time.
    engine::Resources::SetContentRoot(SHELTER_SOURCE_DIR "/content");
    engine::Resources::SetGeneratedRoot(SHELTER_GENERATED_CONTENT_DIR);
    engine::ViewModule::Init();
    engine::Physics2D::RegisterComponents();
    SceneModule::RegisterComponents();
    SceneModule::InstallWalkers();
    engine::Random::Seed(7);
    auto* root = engine::GameObject::Create("MapRoot_uipkg");
    engine::GameObject::Create("house", root->transform());
    engine::GameObject::Create("heros", root->transform())->SetLayer(engine::LayerMask::NameToLayer("Life"));

    GameData& run = GameData::Instance();
    // Run data and both lists are emptied first, so houses and survivors from an earlier call do
    // not add to the load.
    run.Clear();
    run.HeroDataList.clear();
    run.HouseDataList.clear();
    run.InitHouse();
    for (int f = 2; f <= 4; ++f) run.AddNewFloor();
    // The room types are set after the floors are added, because GetHouseData's result is used
    // straight away and the rooms must exist by then.
    run.GetHouseData(11)->HouseType = EHouseType_kitchen;
    run.GetHouseData(12)->HouseType = EHouseType_Hospital;
    run.GetHouseData(21)->HouseType = EHouseType_recreation;
    const int survivors = static_cast<int>(state.range(0));
    for (int id = 5; id < 5 + survivors; ++id) {
        auto h = std::make_shared<HeroData>(id, 10);
        h->HairIndex = id % 28;
        h->ArmorIndex = id % 28;
        // Of 40 survivors five fall on each remainder, so rooms 11, 12, 21 and 10 get five each
        // and 20 have no room. Id 9 leaves 1 and goes to room 11; id 12 leaves 4 and defends room
        // 10.
        int duty = id % 8;
        int room = duty == 1 ? 11 : duty == 2 ? 12 : duty == 3 ? 21 : duty == 4 ? 10 : 0;
        if (room != 0) {
            // The posting is written on both sides, in the survivor's state and in the room's
            // HeroIDList, and the two must agree.
            h->SetState(room == 10 ? HState_Defence : HState_Oduty, room);
            run.GetHouseData(room)->HeroIDList.push_back(id);
        }
        run.HeroDataList.push_back(h);
    }
    // Both managers are initialised after the data is filled in and before either creates its
    // objects.
    HouseManager::Instance().Init();
    HeroManager::Instance().Init();
    HouseManager::Instance().CreatHouse();
    HeroManager::Instance().CreateHeros();
    // 64 frames of 1/32 are two simulated seconds, run untimed so that start-up work stays out of
    // the figure.
    for (int i = 0; i < 64; ++i) Frame();
    for (auto _ : state) Frame();
    state.SetLabel(std::to_string(survivors) + " survivors, 4 floors, one frame");
    // The managers are cleared before the engine is reset, with one more frame run in between.
    HeroManager::Instance().Clear();
    HouseManager::Instance().Clean();
    Frame();
    engine::Engine::Instance().Reset();
}
BENCHMARK(BM_ShelterFrame)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
