/*
 * Carries the world's calls over to scene objects. Hero and house calls are passed to their
 * managers, looked up by id. Traps are tracked here in a map keyed by the record's address:
 * TrapShow adds an entry and requests the model, the delivery fills it in, and TrapDestroy removes
 * both object and entry.
 */
#include "scene/ShelterSceneViews.h"

#include <string>

#include "core/ProcessInstance.h"
#include "engine/core/Transform.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "scene/ModelLoader.h"
#include "world/Trap.h"

ShelterSceneViews& ShelterSceneViews::Instance() {
    return ProcessInstance<ShelterSceneViews>::Get([] { return new ShelterSceneViews(); });
}

void ShelterSceneViews::HeroManagerAddAHero(int id) {
    HeroManager::Instance().AddAHero(id);
}

void ShelterSceneViews::HeroManagerRemoveHero(int id) {
    HeroManager::Instance().RemoveHero(id);
}

void ShelterSceneViews::HeroManagerHideHero(int id) {
    Hero* hero = HeroManager::Instance().GetHeroByID(id);
    if (hero == nullptr) return;
    // An actor without a root node has nothing to deactivate, but BShow is still cleared.
    if (engine::Transform* root = hero->RootTrans()) root->gameObject()->SetActive(false);
    hero->BShow = false;
}

void ShelterSceneViews::HouseXiaohuiConfimBack(int houseId) {
    if (auto house = HouseManager::Instance().GetHouse(houseId)) house->XiaohuiConfimBack(true);
}

void ShelterSceneViews::TrapShow(const Trap& trap) {
    // The entry must exist before the request, because the delivery callback takes a missing entry
    // to mean the trap was destroyed.
    traps_[&trap] = nullptr;
    const Trap* key = &trap;
    // Model name and place are copied so that the callback never reads the trap record, which may
    // be gone by then; its address serves only as a key.
    const std::string model = trap.model;
    const engine::Vector3 place{static_cast<float>(trap.x), static_cast<float>(trap.y), 0};
    ModelLoader::Request(model, [this, key, model, place] {
        auto it = traps_.find(key);
        if (it == traps_.end() || it->second) return;  // destroyed before its model came
        engine::Transform* parent = HouseManager::Instance().HouseTransParent.get();
        if (parent == nullptr) return;
        engine::GameObject* go = ModelLoader::Create(model, parent);
        if (go == nullptr) return;
        // Create puts the copy at the origin, so the trap's place has to be set after it.
        go->transform()->SetLocalPosition(place);
        it->second = go;
    });
}

void ShelterSceneViews::TrapDestroy(const Trap& trap) {
    auto it = traps_.find(&trap);
    if (it == traps_.end()) return;
    if (engine::GameObject* go = it->second.get()) engine::Destroy(go);
    traps_.erase(it);
}

engine::GameObject* ShelterSceneViews::TrapObj(const Trap& trap) const {
    auto it = traps_.find(&trap);
    return it == traps_.end() ? nullptr : it->second.get();
}
