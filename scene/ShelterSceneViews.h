#pragma once

#include "world/ShelterViews.h"

// The world rules' calls into the shelter's actors: recruits, deaths and departures of survivors.
// The trap views keep the logging default until they are built.
class ShelterSceneViews : public ShelterViews {
public:
    static ShelterSceneViews& Instance();

    void HeroManagerAddAHero(int id) override;
    void HeroManagerRemoveHero(int id) override;
    void HeroManagerHideHero(int id) override;
};
