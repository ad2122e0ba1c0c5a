/*
 * Owns the survivors' actors: creates and removes them, steps them each frame and answers where
 * they stand. Init looks up the parent node that new actors are hung under, so it has to run
 * before they are built. Make lists an actor before its model has loaded, so code that goes
 * through the list must allow for one without a root.
 */
#include "scene/HeroManager.h"

#include <algorithm>
#include <cmath>

#include "core/AudioTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/WorldTypes.h"

namespace {
constexpr float kFloorHeight = 165;
}

void HeroManager::Init() {
    auto* parent = engine::GameObject::Find("MapRoot_uipkg/heros");
    HeroTransParent = parent != nullptr ? parent->transform() : nullptr;
    if (parent == nullptr) engine::Log::Error("HeroManager.Init: no MapRoot_uipkg/heros in the scene");
}

void HeroManager::Make(const std::shared_ptr<HeroData>& data) {
    if (!data) return;
    auto hero = std::make_unique<Hero>(data);
    Hero* raw = hero.get();
    // Survivors away on an expedition of a loaded run are not at home.
    if (data->State >= HState_Task_See && data->State <= HState_Task_Call) raw->BShow = false;
    // Moving the unique_ptr does not move the Hero, so raw still points at the actor that the list
    // now owns.
    HeroList.push_back(std::move(hero));
    raw->LoadInstanceResrouces([raw](const std::shared_ptr<void>&) {
        raw->Instance();
        // Instance builds the root, so an absent survivor can be hidden only afterwards; if
        // building failed there is no root to hide.
        if (!raw->BShow && raw->RootTrans() != nullptr) raw->RootTrans()->gameObject()->SetActive(false);
    }, nullptr);
}

void HeroManager::CreateHeros() {
    // Adds without looking for duplicates: a second call without Clear would list the same
    // survivors twice.
    for (const auto& data : GameData::Instance().HeroDataList) Make(data);
}

void HeroManager::AddAHero(int id) { Make(GameData::Instance().GetHeroDataByID(id)); }

void HeroManager::RemoveHero(int id) {
    for (auto it = HeroList.begin(); it != HeroList.end(); ++it) {
        if ((*it)->UID() == id) {
            (*it)->ReleaseResource(true);
            HeroList.erase(it);
            // Leaves at once, because erase has made the iterator invalid.
            return;
        }
    }
}

void HeroManager::Clear() {
    Init();
    for (auto& hero : HeroList) hero->ReleaseResource(true);
    HeroList.clear();
}

void HeroManager::Update() {
    if (!BUpdate) return;
    for (auto& hero : HeroList) hero->Update();
}

// The pointer stays owned by the list and ends with RemoveHero or Clear; null means that no actor
// has this id.
Hero* HeroManager::GetHeroByID(int UID) const {
    for (const auto& hero : HeroList)
        if (hero->UID() == UID) return hero.get();
    return nullptr;
}

engine::Vector3 HeroManager::GetHeroBornPos(const HeroData& herodata) const {
    if (herodata.State == HState_Defence) return {static_cast<float>(engine::Random::Range(-160, 160)), 0, 0};
    float x = static_cast<float>(engine::Random::Range(-150, 1550));
    int floors = GameData::Instance().HouseFloor;
    if (floors < 2) return {x, 0, 0};
    int f = engine::Random::Range(1, floors + 1);
    // Floors count from 1 upwards, so floor 3 lies at 165 * 2 = 330.
    return {x, kFloorHeight * static_cast<float>(f - 1), 0};
}

float HeroManager::GetHeorMinDistance(engine::Vector3 pos) const {
    // Also the answer when nobody stands at that height.
    float best = 100000;
    for (const auto& hero : HeroList) {
        // Hidden or unbuilt actors stand nowhere.
        if (!hero->BShow || hero->RootTrans() == nullptr) continue;
        engine::Vector3 p = hero->Position();
        // Heights may differ by at most 5, so a worker lifted by 15 is not counted for a point on
        // its floor.
        if (std::fabs(p.y - pos.y) > 5) continue;
        best = std::min(best, engine::Vector3::Distance(p, pos));
    }
    return best;
}

void HeroManager::CheckCarAniHeroPos() {
    for (auto& hero : HeroList) {
        engine::Vector3 p = hero->Position();
        // Clears the ground floor beyond x 1425 for the car; an actor at exactly 1425 stays.
        if (p.y == 0 && p.x > 1425) hero->SetPosition({static_cast<float>(engine::Random::Range(200, 1425)), 0, 0});
    }
}

void HeroManager::ShowStartHeroEffect() {
    for (size_t k = 0; k < HeroList.size(); ++k) {
        Hero& hero = *HeroList[k];
        // The actors queue to the left at -400, -450, -500 and so on, then each walks in to a
        // random spot on the ground floor.
        hero.SetPosition({-400.0f - 50.0f * static_cast<float>(k), 0, 0});
        float x = static_cast<float>(engine::Random::Range(-150, 1550));
        hero.StartMove(std::make_shared<std::vector<engine::Vector3>>(1, engine::Vector3{x, 0, 0}), nullptr);
    }
    AudioTools::PlayMusic("bg1_soundpkg", 1, true);
}
