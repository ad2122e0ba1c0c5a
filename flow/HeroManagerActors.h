#pragma once

#include "ui/ShelterActors.h"

// The screens' calls on the shelter's survivor actors, answered by HeroManager.
class HeroManagerActors : public ShelterActors {
public:
    static HeroManagerActors& Instance();

    void ShowStartHeroEffect() override;
};
