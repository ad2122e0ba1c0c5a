#pragma once

#include "engine/core/Math.h"

// What the room, door and garage views ask of the survivors' actors (HeroManager and Hero).
// The walkers' manager installs itself; until then each call logs an error naming itself.
class ShelterWalkers {
public:
    virtual ~ShelterWalkers() = default;

    static ShelterWalkers& Get();
    // nullptr goes back to the logging default.
    static void Set(ShelterWalkers* walkers);

    // HeroManager.GetHeorMinDistance(pos): the nearest shown actor whose height is within 5 of pos,
    // 100000 when there is none.
    virtual float GetHeorMinDistance(engine::Vector3 pos);
    // HeroManager.CheckCarAniHeroPos()
    virtual void CheckCarAniHeroPos();
    // Hero.SetLayerNormal() of the survivor's actor, when it exists.
    virtual void SetLayerNormal(int heroId);
    // The garage's return: the actor of a survivor back home is shown at pos, idle for idleTime.
    virtual void ShowReturner(int heroId, engine::Vector3 pos, float idleTime);
};
