/*
 * Passes the screens' request for the start effect to HeroManager, which is looked up on each
 * call.
 */
#include "flow/HeroManagerActors.h"

#include "core/ProcessInstance.h"
#include "scene/HeroManager.h"

HeroManagerActors& HeroManagerActors::Instance() {
    return ProcessInstance<HeroManagerActors>::Get([] { return new HeroManagerActors(); });
}

void HeroManagerActors::ShowStartHeroEffect() {
    HeroManager::Instance().ShowStartHeroEffect();
}
