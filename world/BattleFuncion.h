#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/MersenneTwister.h"

// The real-time combat toolbox: its own MT19937 random source, hit-area tests on the XZ plane, a pool of
// timed effect objects, and searches for a component in a subtree.
class BattleFuncion {
public:
    // The random source: seeded from the clock on first use until SetRandomSeed replaces it.
    static MersenneTwister& seedRandom();
    static void SetRandomSeed(int Seed);
    // Both ends included, in either order. The width is computed in unsigned arithmetic, so no range
    // overflows; min == max returns max without a draw.
    static int GetRandom(int min, int max);
    // 0 to 100 inclusive.
    static int GetRandomPCT();

    static void InitializeTransform(engine::Transform* trans);

    // Within r (XZ distance) of startPos and less than angel / 2 degrees off dirPos.
    static bool chenkInSector(engine::Vector3 startPos, engine::Vector3 dirPos, float angel, float r,
                              engine::Vector3 checkpos);
    // A rectangle from rcStartPos along dir (not normalised) for rcLength, width wide across it.
    static bool checkInRectange(engine::Vector3 check, engine::Vector3 rcStartPos, engine::Vector3 dir,
                                float rcLength, float width);
    // A rectangle centred on rcStartPos, rcLength along x and width along z, turned by the Euler angles dir.
    static bool checkInRectange_Center(engine::Vector3 check, engine::Vector3 rcStartPos, engine::Vector3 dir,
                                       float rcLength, float width);
    // Even-odd crossing test of the polygon in the XZ plane.
    static bool checkPointInRect(const std::vector<engine::Vector3>& points, engine::Vector3 Checkpoint);
    static bool CheckInRange(engine::Vector3 vSrcPos, engine::Vector3 vTargetPos, float fRange);

    // Effect pool. Effects are instances of loaded resources, named after them (or after the key).
    static void CreateEffectObj(const std::string& effectRes, engine::Vector3 pos, engine::Vector3 ros,
                                const std::string& key, bool active);
    static void ShowEffect(const std::string& effectname, engine::Transform* parent, bool isSpecial,
                           float time);
    static void ShowEffect(const std::string& effectname, engine::Vector3 pos, bool isSpecial, float time);
    // A parked effect of that name; drops entries whose objects are gone.
    static engine::GameObject* GetEffectObj(const std::string& key);
    // Deactivates obj and parks it under EffectParent.
    static void HideObj(engine::GameObject* obj);
    static void DestroyEffect(const std::string& key);
    static void RemoveAllEffect();
    // Every effect made by the pool, shown or parked.
    static const std::vector<engine::Ref<engine::GameObject>>& EffectObjList();
    // The inactive holder of parked effects; absent until first needed.
    static engine::GameObject* EffectParent();

    // Whether tans or anything below it carries a T.
    template <class T>
    static bool ChildsIsHaveComponent(engine::Transform* tans);
    // tans when it carries a T, else its first child whose subtree does, else nullptr.
    template <class T>
    static engine::Transform* GetTransChildsIsHaveComponent(engine::Transform* tans);

private:
    struct Placement;
    static void MakeEffect(const std::string& effectname, const Placement& place, bool isSpecial, float time);
    static void PlaceEffect(engine::GameObject* effect, const Placement& place, bool isSpecial);
    static void HideAfter(engine::GameObject* effect, float time);
};

template <class T>
bool BattleFuncion::ChildsIsHaveComponent(engine::Transform* tans) {
    if (tans == nullptr) return false;
    if (tans->gameObject()->GetComponent<T>() != nullptr) return true;
    for (engine::Transform* child : tans->children())
        if (ChildsIsHaveComponent<T>(child)) return true;
    return false;
}

template <class T>
engine::Transform* BattleFuncion::GetTransChildsIsHaveComponent(engine::Transform* tans) {
    if (tans == nullptr) return nullptr;
    if (tans->gameObject()->GetComponent<T>() != nullptr) return tans;
    for (engine::Transform* child : tans->children())
        if (ChildsIsHaveComponent<T>(child)) return child;
    return nullptr;
}
