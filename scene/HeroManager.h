/*
 * Declares the one owner of the survivors' actors, reached through Singleton, which is a friend so
 * that it can use the private constructor.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "scene/Hero.h"

class HeroData;

// The roster of survivors' actors: one per survivor of the run, stepped once per frame.
class HeroManager : public Singleton<HeroManager> {
public:
    void Init();
    void CreateHeros();
    void AddAHero(int id);
    void RemoveHero(int id);
    void Clear();
    void Update();
    Hero* GetHeroByID(int UID) const;
    engine::Vector3 GetHeroBornPos(const HeroData& herodata) const;
    float GetHeorMinDistance(engine::Vector3 pos) const;
    void CheckCarAniHeroPos();
    void ShowStartHeroEffect();

    engine::Ref<engine::Transform> HeroTransParent;
    // While false, Update steps no actor.
    bool BUpdate = true;
    // Held by pointer so that a Hero keeps its address when the list grows, which the load
    // callback in Make relies on.
    std::vector<std::unique_ptr<Hero>> HeroList;

private:
    friend class Singleton<HeroManager>;
    HeroManager() = default;
    void Make(const std::shared_ptr<HeroData>& data);
};
