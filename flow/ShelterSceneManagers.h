#pragma once

#include "flow/ShelterScene.h"

// The main step's calls into the shelter's scene managers and the game camera.
class ShelterSceneManagers : public ShelterScene {
public:
    static ShelterSceneManagers& Instance();

    // HouseManager.Init, HeroManager.Init, HouseManager.CreatHouse, HeroManager.CreateHeros.
    void BuildShelter() override;
    // HouseManager.Clean, HeroManager.Clear.
    void CleanShelter() override;
    // HouseManager.Update (the doors), then HeroManager.Update (the walkers).
    void UpdateShelter() override;
    // The survivor a tap hits through the game camera (SurvivorPicker), or -1.
    int PickSurvivor(float x, float y) override;
    void AddCameraMove(engine::GameObject& target) override;
    void AimCamera(engine::GameObject& target, float distance, bool immediate) override;
};
