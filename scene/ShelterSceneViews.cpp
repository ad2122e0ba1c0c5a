#include "scene/ShelterSceneViews.h"

#include "core/ProcessInstance.h"
#include "scene/HeroManager.h"

ShelterSceneViews& ShelterSceneViews::Instance() {
    return ProcessInstance<ShelterSceneViews>::Get([] { return new ShelterSceneViews(); });
}

void ShelterSceneViews::HeroManagerAddAHero(int id) { HeroManager::Instance().AddAHero(id); }

void ShelterSceneViews::HeroManagerRemoveHero(int id) { HeroManager::Instance().RemoveHero(id); }

void ShelterSceneViews::HeroManagerHideHero(int id) {
    Hero* hero = HeroManager::Instance().GetHeroByID(id);
    if (hero == nullptr) return;
    if (engine::Transform* root = hero->RootTrans()) root->gameObject()->SetActive(false);
    hero->BShow = false;
}
