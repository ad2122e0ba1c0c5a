#pragma once

#include "scene/ShelterWalkers.h"

// The room, door and garage views' calls served by the survivors' roster.
class HeroWalkers : public ShelterWalkers {
public:
    float GetHeorMinDistance(engine::Vector3 pos) override;
    void CheckCarAniHeroPos() override;
    void SetLayerNormal(int heroId) override;
    void ShowReturner(int heroId, engine::Vector3 pos, float idleTime) override;
};
