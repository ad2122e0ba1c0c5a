/*
 * Passes walker requests on to HeroManager, looking the actor up by id where a single one is
 * meant.
 */
#include "scene/HeroWalkers.h"

#include "scene/HeroManager.h"

float HeroWalkers::GetHeorMinDistance(engine::Vector3 pos) {
    return HeroManager::Instance().GetHeorMinDistance(pos);
}

void HeroWalkers::CheckCarAniHeroPos() {
    HeroManager::Instance().CheckCarAniHeroPos();
}

void HeroWalkers::SetLayerNormal(int heroId) {
    if (Hero* hero = HeroManager::Instance().GetHeroByID(heroId)) hero->SetLayerNormal();
}

void HeroWalkers::ShowReturner(int heroId, engine::Vector3 pos, float idleTime) {
    Hero* hero = HeroManager::Instance().GetHeroByID(heroId);
    // An id without an actor is skipped, so the other returners still appear.
    if (hero != nullptr) hero->ComeHome(pos, idleTime);
}
