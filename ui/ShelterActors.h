#pragma once

// The shelter scene's survivor actors as the screens ask for them; the scene installs the real one
// (Seam<ShelterActors>), the default logs an error naming itself.
class ShelterActors {
public:
    virtual ~ShelterActors() = default;
    // HeroManager.ShowStartHeroEffect: the survivors walk in and the day music starts.
    virtual void ShowStartHeroEffect();
};
